#pragma once
// The mobile analytics service, kept locally: events and user properties go to
// analytics.jsonl in the data folder, one compact JSON object a line, written by
// the line-writer thread. The dependency check passes when the folder is writable.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace moonvale {

class AnalyticsPlatform {
public:
    enum class DependencyStatus { Available, Unavailable };
    // Answers on the main thread (next frame).
    static void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetSessionTimeoutMinutes(int minutes);
    static int SessionTimeoutMinutes();
    // {"time","event","params"}; params keep their order.
    static void LogEvent(const std::string& name, nlohmann::ordered_json params = nlohmann::ordered_json::object());
    // The app-instance id (32 hex digits, made once per data folder and kept),
    // read or made on a worker thread; the answer comes on the main thread.
    static void GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> done);
    // Whether events are written now (the check passed or is pending, collection on).
    static bool Collecting();
    // Back to a fresh start (tests, and the end of a run).
    static void Reset();

    // Game-clock time as the lines carry it: "2026-12-23T21:05:09.120Z".
    static std::string TimeStamp();
};

}  // namespace moonvale
