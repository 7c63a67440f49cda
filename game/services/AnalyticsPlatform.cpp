/*
 * Turns events and user properties into JSON lines for the line writer, gated by one shared state:
 * the outcome of the dependency check and the collection switch. The instance id takes its own
 * path: a worker thread reads or makes it, then posts the answer to the main thread. Only one such
 * worker exists at a time, and Reset joins it before restoring the defaults.
 */
#include "game/services/AnalyticsPlatform.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <random>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Debug.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/OwnFile.h"
#include "engine/platform/LineWriter.h"

namespace moonvale {
namespace {

enum class Check { Pending, Available, Unavailable };

struct State {
    Check check = Check::Pending;
    bool collection = true;
    int sessionTimeout = 30;
    std::thread idWorker;
    // Destroying a joinable std::thread ends the process through std::terminate, so the worker is
    // joined first.
    ~State() {
        if (idWorker.joinable()) idWorker.join();
    }
};
State& S() {
    static State s;
    return s;
}

const char* const kEventsFile = "analytics.jsonl";
const char* const kIdFile = "analytics_instance_id";
constexpr size_t kIdFileBytes = 64;  // 32 hex digits and a line end, with room to spare

// Accepts exactly 32 hex digits, upper or lower case. The cast matters because isxdigit is
// undefined for a negative char.
bool IsHexId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Reads the kept id, or makes and keeps a new one. Runs off the main thread.
// Only the first bytes of a regular file are read; anything else at the path (a
// pipe, a link to a device) is moved aside and replaced.
std::string ReadOrMakeId(const std::string& path) {
    if (!path.empty()) {
        mv::OwnFileRead r = mv::OwnFile::Read(path, kIdFileBytes);
        if (r.ok()) {
            // Without a line end find returns npos, and substr then takes the whole text, so an id
            // lacking its newline still counts.
            const std::string id = r.text.substr(0, r.text.find('\n'));
            if (IsHexId(id)) return id;
        }
        if (r.status == mv::OwnFileStatus::NotRegular && mv::OwnFile::KeepAside(path))
            mv::Debug::LogWarning(std::string(kIdFile) + " was not a regular file; kept it as " + kIdFile +
                                  ".damaged and made a new id");
    }
    // An empty path skips both the read and the write, so the id made here lasts only for this
    // answer. 32 digits of 4 bits give 128 random bits.
    std::random_device rd;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(rd)];
    std::string why;
    if (!path.empty() && !mv::OwnFile::WriteAtomically(path, id + "\n", &why))
        mv::Debug::LogWarning(std::string(kIdFile) + " could not be written (" + why + ")");
    return id;
}

void Write(const nlohmann::ordered_json& line) {
    const std::string path = mv::DataFolder::Path(kEventsFile);
    if (path.empty() || !AnalyticsPlatform::Collecting()) return;
    mv::LineWriter::Append(path, line.dump());
}

}  // namespace

std::string AnalyticsPlatform::TimeStamp() {
    // Date and milliseconds come from this single reading, so they cannot straddle a second:
    // 1234567 ms since the epoch gives 1234 s and .567.
    auto now = mv::Clock::Now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[80];  // room for any int the fields could hold (the optimiser checks it)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

void AnalyticsPlatform::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
    const bool ok = mv::DataFolder::Writable();
    S().check = ok ? Check::Available : Check::Unavailable;
    // The state is already set when this is posted, so Collecting() reflects the result before
    // done hears of it.
    mv::MainThread::Post([done, ok] {
        if (done) done(ok ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
}

void AnalyticsPlatform::SetAnalyticsCollectionEnabled(bool enabled) { S().collection = enabled; }

void AnalyticsPlatform::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::ordered_json line;
    line["time"] = TimeStamp();
    line["user_property"] = name;
    line["value"] = value;
    Write(line);
}

void AnalyticsPlatform::SetSessionTimeoutMinutes(int minutes) { S().sessionTimeout = minutes; }
int AnalyticsPlatform::SessionTimeoutMinutes() { return S().sessionTimeout; }

void AnalyticsPlatform::LogEvent(const std::string& name, nlohmann::ordered_json params) {
    nlohmann::ordered_json line;
    line["time"] = TimeStamp();
    line["event"] = name;
    line["params"] = std::move(params);
    Write(line);
}

void AnalyticsPlatform::GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> done) {
    // Assigning to a joinable std::thread would terminate the process, so a second request blocks
    // until the first worker ends. The path is worked out on the calling thread, before the worker
    // starts.
    if (S().idWorker.joinable()) S().idWorker.join();
    S().idWorker = std::thread([path = mv::DataFolder::Path(kIdFile), done = std::move(done)] {
        std::string id = ReadOrMakeId(path);
        mv::MainThread::Post([done, id] {
            if (done) done(id);
        });
    });
}

// Pending counts as collecting, so events logged before the check has run are written too.
bool AnalyticsPlatform::Collecting() { return S().collection && S().check != Check::Unavailable; }

void AnalyticsPlatform::Reset() {
    if (S().idWorker.joinable()) S().idWorker.join();
    S().check = Check::Pending;
    S().collection = true;
    S().sessionTimeout = 30;
}

}  // namespace moonvale
