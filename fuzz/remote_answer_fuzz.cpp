// The remote configuration server's answer, served by a local HTTP server and
// fetched as the game fetches it at start-up. The input is the answer: its
// status on the first line (200 unless it is one from 200 to 599), its
// Retry-After header on the second (none when empty), the body after that.
// Whatever the answer, the fetch ends exactly once; a 200 with a JSON object
// succeeds and a status outside 2xx fails, a 429 as throttled; the throttle
// and fetch times can be shown as the log shows them; and what was activated
// reads back the same at the next start.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "fuzz/FuzzDataFolder.h"
#include "fuzz/RemoteConfigChecks.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/ServicesConfig.h"
#include "tests/support/LocalHttpServer.h"

using moonvale::FetchFailureReason;
using moonvale::LastFetchStatus;
using moonvale::RemoteConfigService;

namespace {

struct Answer {
    int status = 200;
    std::string retryAfter, body;
};

Answer Split(const std::string& input) {
    Answer a;
    const size_t first = input.find('\n');
    const std::string statusLine = input.substr(0, first);
    if (statusLine.size() == 3 && std::all_of(statusLine.begin(), statusLine.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int status = std::stoi(statusLine);
        if (status >= 200 && status <= 599) a.status = status;
    }
    if (first == std::string::npos) return a;
    const size_t second = input.find('\n', first + 1);
    a.retryAfter = input.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // One header line of visible text, however the input cut it: a control character
    // makes the whole answer unreadable, which is not what this target is after.
    std::erase_if(a.retryAfter, [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == 0x7f; });
    if (second != std::string::npos) a.body = input.substr(second + 1);
    return a;
}

mvtest::LocalHttpServer& Server() {
    static mvtest::LocalHttpServer server;
    return server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mvfuzz::FuzzDataFolder::Get().Clear();
    const Answer answer = Split(std::string(reinterpret_cast<const char*>(data), size));
    Server().Respond(answer.status, answer.body,
                     answer.retryAfter.empty() ? "" : "Retry-After: " + answer.retryAfter + "\r\n");
    moonvale::ServicesConfig::SetRemoteConfigOverride(Server().url());
    RemoteConfigService::Reset();

    int ended = 0;
    RemoteConfigService::FetchAsync(0, [&ended](moonvale::FetchTaskResult) { ++ended; });
    // The answer comes on the client's worker thread; a fetch that never ends is
    // what the fuzzer's time limit reports.
    while (ended == 0) {
        mv::MainThread::Drain(true);
        if (ended == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    mv::MainThread::Drain(true);
    if (ended != 1) std::abort();

    const auto status = RemoteConfigService::lastFetchStatus();
    if (answer.status < 200 || answer.status > 299) {
        if (status != LastFetchStatus::Failure) std::abort();
        if (answer.status == 429 && RemoteConfigService::lastFailureReason() != FetchFailureReason::Throttled)
            std::abort();
    } else if (answer.status == 200) {
        const auto j = nlohmann::json::parse(answer.body, nullptr, false);
        if ((status == LastFetchStatus::Success) != j.is_object()) std::abort();
    }
    mvfuzz::CheckTimesShownAndValuesKept();
    Server().ClearRequests();
    return 0;
}
