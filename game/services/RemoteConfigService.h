#pragma once
// The remote-configuration service, kept locally: a flat JSON object fetched
// over HTTP(S) from the configured URL, values and fetch time kept in
// remote_config.json in the data folder. Values fetched stay inactive until
// activated; until then the values activated in an earlier run answer. A fetch
// younger than the cache expiration needs no request. All state lives on the
// main thread: the HTTP worker's answer is posted back before it is applied.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Clock.h"

namespace mv {
struct HttpResponse;
}

namespace moonvale {

enum class LastFetchStatus { None, Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

// What one answer of the server leaves the game with.
struct FetchAnswer {
    enum class Kind { Values, Throttled, Error } kind = Kind::Error;
    std::map<std::string, std::string> values;  // Values: the fetched set
    double retryAfterSeconds = 0;                 // Throttled: how long to ask no more
    std::string error;                            // Error: why, for the log
};

// How a fetch task ended, as its continuation sees it.
struct FetchTaskResult {
    bool canceled = false;
    bool faulted = false;
};

class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;

    static void SetDefaultsAsync(Values defaults, std::function<void()> done);
    static void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTaskResult)> done);
    // Makes the fetched values the active ones; done(true) when anything changed.
    static void ActivateAsync(std::function<void(bool)> done);

    static bool HasKey(const std::string& key);
    // The active value, else the default, else empty.
    static std::string GetText(const std::string& key);

    // The values that answer now (without the defaults).
    static Values ActiveValues();
    static LastFetchStatus lastFetchStatus();
    static FetchFailureReason lastFailureReason();
    static mv::Clock::TimePoint throttledEndTime();
    static mv::Clock::TimePoint lastFetchTime();
    // Requests sent to the server in this run (a cached fetch sends none).
    static int requestsSent();

    // Forget everything in memory; the next use reads remote_config.json again.
    static void Reset();

    // What remote_config.json keeps across runs.
    struct Kept {
        Values active, fetched;
        double fetchTime = 0, throttledUntil = 0;
    };
    // remote_config.json's content; throws (std::exception) on a field of the wrong type.
    static Kept ReadKept(const nlohmann::json& j);

    // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", any case.
    static bool ParseBool(const std::string& text, bool& out);
    // The whole text as a number; finite values only.
    static bool ParseInt(const std::string& text, int& out);
    static bool ParseFloat(const std::string& text, float& out);

    // The server's answer read on its own, touching no state: a flat JSON object
    // becomes the values (numbers and booleans kept as their text), a 429 a throttle
    // period from its Retry-After, anything else an error.
    static FetchAnswer ReadAnswer(const mv::HttpResponse& response);

    static constexpr double kThrottleSeconds = 3600;  // when the server names no Retry-After
    // The longest a server may stop the fetches for; a kept throttle running past
    // this from now (a period from before this cap, or a clock set back) is dropped.
    static constexpr double kMaxThrottleSeconds = 24 * 3600;
    // Nesting past this depth makes the whole answer an error.
    static constexpr int kMaxAnswerDepth = 32;
};

}  // namespace moonvale
