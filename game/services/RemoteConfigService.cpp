#include "game/services/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/OwnFile.h"
#include "engine/platform/HttpClient.h"
#include "game/services/ServicesConfig.h"

namespace moonvale {
namespace {

using Seconds = std::chrono::duration<double>;
const char* const kFile = "remote_config.json";

struct State {
    bool loaded = false;
    // defaults live in memory only; the other two maps are written to the file and restored from
    // it.
    RemoteConfigService::Values defaults, active, fetched;
    double fetchTime = 0;       // Unix seconds of the game clock; 0 never
    double throttledUntil = 0;  // Unix seconds
    LastFetchStatus status = LastFetchStatus::None;
    FetchFailureReason reason = FetchFailureReason::Unknown;
    int requests = 0;
};
State& S() {
    static State s;
    return s;
}

double NowSeconds() { return Seconds(mv::Clock::Now().time_since_epoch()).count(); }
// A stamp read from the file may lie beyond what the clock's type holds: clamped to it.
mv::Clock::TimePoint FromSeconds(double s) {
    using Duration = mv::Clock::TimePoint::duration;
    const double most = std::chrono::duration_cast<Seconds>(Duration::max()).count() / 2;
    return mv::Clock::TimePoint(std::chrono::duration_cast<Duration>(Seconds(std::clamp(s, -most, most))));
}

// A map of texts (missing: none); anything else is a field of the wrong type.
RemoteConfigService::Values ReadValues(const nlohmann::json& j, const char* key) {
    RemoteConfigService::Values out;
    auto map = j.find(key);
    if (map == j.end()) return out;
    if (!map->is_object()) throw mv::JsonFieldError(std::string("\"") + key + "\" is not an object");
    for (auto it = map->begin(); it != map->end(); ++it)
        if (it->is_string()) out[it.key()] = it->get<std::string>();
    return out;
}

// Reads the kept values once; a damaged file is kept aside and the run starts
// without kept values.
void Load() {
    State& s = S();
    if (s.loaded) return;
    s.loaded = true;
    const std::string path = mv::DataFolder::Path(kFile);
    if (path.empty()) return;
    RemoteConfigService::Kept kept;
    std::string problem;
    if (mv::OwnFile::LoadJson(path, mv::OwnFile::IfDamaged::KeepAside,
                              [&](const nlohmann::json& j) { kept = RemoteConfigService::ReadKept(j); }, problem)) {
        s.active = std::move(kept.active);
        s.fetched = std::move(kept.fetched);
        s.fetchTime = kept.fetchTime;
        s.throttledUntil = kept.throttledUntil;
    } else if (!problem.empty()) {
        mv::Debug::LogWarning(problem + "; starting without kept values");
    }
    // A new launch is not held by a throttle longer than any server may ask for now, nor
    // by a fetch stamped a day ahead of the clock (the cache would never expire).
    const double now = NowSeconds();
    if (s.throttledUntil - now > RemoteConfigService::kMaxThrottleSeconds) s.throttledUntil = 0;
    if (s.fetchTime - now > RemoteConfigService::kMaxThrottleSeconds) s.fetchTime = 0;
}

// Written to a side file and renamed over the old one: a crash or a full disk
// leaves the old one whole.
void Save() {
    const std::string path = mv::DataFolder::Path(kFile);
    if (path.empty()) return;
    nlohmann::json j = {{"active", S().active},
                        {"fetched", S().fetched},
                        {"fetchTime", S().fetchTime},
                        {"throttledUntil", S().throttledUntil}};
    std::string why;
    if (!mv::OwnFile::WriteAtomically(path, j.dump(2) + "\n", &why))
        mv::Debug::LogError("remote_config.json could not be written (" + why + "); the file kept is the one before");
}

// A flat JSON object; numbers and booleans are kept as their text. Nesting is
// refused past a small depth: nested values are written back out as text, which
// recurses once per level.
bool ParseValues(const std::string& body, RemoteConfigService::Values& out) {
    auto j = mv::ParseBoundedJson(body, nullptr, RemoteConfigService::kMaxAnswerDepth);
    if (!j || !j->is_object()) return false;
    out.clear();
    for (auto it = j->begin(); it != j->end(); ++it)
        out[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    return true;
}

void Finish(std::function<void(FetchTaskResult)>& done, bool ok) {
    // Only failure is recorded here; callers that succeed set the status themselves before they
    // call.
    if (!ok) S().status = LastFetchStatus::Failure;
    if (done) done(FetchTaskResult{false, !ok});
}

void Fail(FetchFailureReason reason, std::function<void(FetchTaskResult)> done) {
    // The reason has to be in place before Finish runs the callback, which may ask for it.
    S().reason = reason;
    Finish(done, false);
}

// Retry-After in seconds, at most a day; a date or anything unreadable gets the usual hour.
double RetryAfterSeconds(const std::string& header) {
    const char* first = header.data();
    const char* end = first + header.size();
    if (first != end && *first == '+') ++first;
    unsigned long long v = 0;
    auto [p, ec] = std::from_chars(first, end, v);
    if (p != end || header.empty()) return RemoteConfigService::kThrottleSeconds;
    if (ec == std::errc::result_out_of_range) return RemoteConfigService::kMaxThrottleSeconds;
    if (ec != std::errc() || v == 0) return RemoteConfigService::kThrottleSeconds;
    return std::min(static_cast<double>(v), RemoteConfigService::kMaxThrottleSeconds);
}

void OnAnswer(const mv::HttpResponse& r, std::function<void(FetchTaskResult)> done) {
    State& s = S();
    FetchAnswer answer = RemoteConfigService::ReadAnswer(r);
    switch (answer.kind) {
        case FetchAnswer::Kind::Throttled:
            s.throttledUntil = NowSeconds() + answer.retryAfterSeconds;
            Save();
            return Fail(FetchFailureReason::Throttled, std::move(done));
        case FetchAnswer::Kind::Error:
            mv::Debug::LogWarning("Remote configuration fetch failed: " + answer.error);
            return Fail(FetchFailureReason::Error, std::move(done));
        case FetchAnswer::Kind::Values:
            break;
    }
    s.fetched = std::move(answer.values);
    s.fetchTime = NowSeconds();
    s.status = LastFetchStatus::Success;
    Save();
    Finish(done, true);
}

}  // namespace

void RemoteConfigService::SetDefaultsAsync(Values defaults, std::function<void()> done) {
    Load();
    S().defaults = std::move(defaults);
    // Posted rather than called, so done never runs inside this call.
    mv::MainThread::Post([done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfigService::FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTaskResult)> done) {
    Load();
    State& s = S();
    const double now = NowSeconds();
    // Every ending goes through the main-thread queue, as an answer from the server would.
    auto later = [](std::function<void()> f) { mv::MainThread::Post(std::move(f)); };
    // Comes before the cache check: while throttled, a fetch fails even if the kept values are
    // still fresh.
    if (s.throttledUntil > now) {
        return later([done = std::move(done)] { Fail(FetchFailureReason::Throttled, done); });
    }
    // A fetchTime of 0 means never fetched and always goes on to a request. With an expiration of
    // 600, values 599 seconds old are reused and values 600 seconds old are fetched again.
    if (s.fetchTime > 0 && now - s.fetchTime < cacheExpirationSeconds) {
        return later([done = std::move(done)]() mutable {
            // Reported as a success, so that a caller that checks the status goes on to activate
            // the kept values.
            S().status = LastFetchStatus::Success;
            Finish(done, true);
        });
    }
    // Read for each fetch that gets this far, so a changed services.json or override counts from
    // the next one.
    const std::string url = ServicesConfig::Get().remoteConfigUrl;
    if (url.empty()) {
        mv::Debug::LogWarning("Remote configuration: no URL is configured");
        return later([done = std::move(done)] { Fail(FetchFailureReason::Error, done); });
    }
    s.status = LastFetchStatus::Pending;
    ++s.requests;
    mv::HttpRequest request;
    request.url = url;
    mv::HttpClient::Send(std::move(request), [done = std::move(done)](const mv::HttpResponse& r) { OnAnswer(r, done); });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    Load();
    // Compared before the copy, which makes the maps equal. A second activation without a new
    // fetch therefore reports false and writes nothing.
    const bool changed = S().active != S().fetched;
    S().active = S().fetched;
    if (changed) Save();
    mv::MainThread::Post([done = std::move(done), changed] {
        if (done) done(changed);
    });
}

bool RemoteConfigService::HasKey(const std::string& key) {
    Load();
    // Tells a key with an empty value from an unknown key; GetText returns empty text for both.
    return S().active.count(key) || S().defaults.count(key);
}

std::string RemoteConfigService::GetText(const std::string& key) {
    Load();
    if (auto it = S().active.find(key); it != S().active.end()) return it->second;
    if (auto it = S().defaults.find(key); it != S().defaults.end()) return it->second;
    return {};
}

RemoteConfigService::Values RemoteConfigService::ActiveValues() {
    Load();
    return S().active;
}

LastFetchStatus RemoteConfigService::lastFetchStatus() { return S().status; }
FetchFailureReason RemoteConfigService::lastFailureReason() { return S().reason; }
mv::Clock::TimePoint RemoteConfigService::throttledEndTime() { return FromSeconds(S().throttledUntil); }
// Before any fetch the stored 0 comes out as the Unix epoch.
mv::Clock::TimePoint RemoteConfigService::lastFetchTime() { return FromSeconds(S().fetchTime); }
int RemoteConfigService::requestsSent() { return S().requests; }

// Clears loaded along with the rest, which is what makes the next use read the file; defaults and
// the request count are lost too.
void RemoteConfigService::Reset() { S() = State{}; }

FetchAnswer RemoteConfigService::ReadAnswer(const mv::HttpResponse& r) {
    FetchAnswer answer;
    if (r.error.empty() && r.status == 429) {
        answer.kind = FetchAnswer::Kind::Throttled;
        answer.retryAfterSeconds = RetryAfterSeconds(r.retryAfter);
    } else if (!r.ok()) {
        answer.error = r.Describe();
    } else if (!ParseValues(r.body, answer.values)) {
        answer.error = "the answer is not a JSON object";
    } else {
        answer.kind = FetchAnswer::Kind::Values;
    }
    return answer;
}

RemoteConfigService::Kept RemoteConfigService::ReadKept(const nlohmann::json& j) {
    if (!j.is_object()) throw mv::JsonFieldError("not a JSON object");
    Kept k;
    k.active = ReadValues(j, "active");
    k.fetched = ReadValues(j, "fetched");
    k.fetchTime = mv::JsonField(j, "fetchTime", 0.0);
    k.throttledUntil = mv::JsonField(j, "throttledUntil", 0.0);
    return k;
}

bool RemoteConfigService::ParseBool(const std::string& text, bool& out) {
    std::string t = text;
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const char* const yes[] = {"1", "true", "t", "yes", "y", "on"};
    static const char* const no[] = {"0", "false", "f", "no", "n", "off"};
    for (const char* y : yes)
        if (t == y) return out = true, true;
    for (const char* n : no)
        if (t == n) return out = false, true;
    return false;
}

bool RemoteConfigService::ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const char* first = text.data();
    if (first != end && *first == '+') ++first;  // from_chars takes '-' only
    int v = 0;
    auto [p, ec] = std::from_chars(first, end, v);
    // The number has to reach the end of the text: "12" passes, "12a" and "12 " do not, nor does a
    // value too large for int. out is written only on success.
    if (ec != std::errc() || p != end || text.empty()) return false;
    out = v;
    return true;
}

bool RemoteConfigService::ParseFloat(const std::string& text, float& out) {
    // strtof skips leading spaces by itself, so they are refused here.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // Overflow gives infinity, so "1e50" is refused along with "inf" and "nan".
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace moonvale
