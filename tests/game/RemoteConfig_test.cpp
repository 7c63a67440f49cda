// Remote configuration against a local server: readiness, parsing, the fetch
// cache, throttling, failures, values kept across runs and the local map.
#include <fstream>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameService.h"
#include "game/services/RemoteConfigService.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Runs the remote configuration client against an HTTP server inside the test and checks which
// value a caller gets at each stage. Most tests set the server's answer and URL, run
// StartAndFetch(), then read values through the typed getters. NextRun() stands for a new launch:
// memory and log are cleared, while the data folder, the clock and the server's request count
// carry on. That count tells a real fetch from one answered by the cache or held back by a
// throttle. Other tests feed the parsers directly, write the kept file by hand, or use the
// separate local map.
class RemoteConfigTest : public mvtest::ServicesTest {
protected:
    // Start-up as the game service runs it, then frames until the fetch finished.
    void StartAndFetch() {
        ZephalRemoteConfig::RemoteConfigFirebaseInit();
        ZephalRemoteConfig::FetchData();
        // "Fetch c" matches "Fetch completed successfully!" and "Fetch e" matches "Fetch
        // encountered an error.", so the wait ends on success and on failure alike. A failed
        // ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(FramesUntil([] { return mv::Debug::Contains("Fetch c") || mv::Debug::Contains("Fetch e"); }));
        Frames(2);  // activation
    }
    // As at the next launch: the process starts again on the same folder.
    void NextRun() {
        // The log must be cleared along with the service: an old "Fetch completed" line would end
        // the next StartAndFetch() wait at once.
        ZephalRemoteConfig::Reset();
        mv::Debug::ClearMessages();
    }
    // Seconds since the epoch, the same unit the kept file uses for fetchTime and throttledUntil.
    static double Unix(mv::Clock::TimePoint t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }
    mvtest::LocalHttpServer server;
};

TEST_F(RemoteConfigTest, DefaultsAnswerUntilTheServiceIsReady) {
    server.Respond(200, R"({"config_show_rate_game": 7})");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    ZephalRemoteConfig::RemoteConfigFirebaseInit();
    // Init finishes in a later frame, so right after the call the service is not ready and the
    // getter returns the caller's 4, whatever the server holds.
    EXPECT_FALSE(ZephalRemoteConfig::InitSuccess);
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4);
    ZephalRemoteConfig::FetchData();
    ASSERT_TRUE(FramesUntil([] { return mv::Debug::Contains("Remote data loaded and ready (last fetch time "); }));
    EXPECT_TRUE(ZephalRemoteConfig::InitSuccess);
    EXPECT_TRUE(mv::Debug::Contains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(mv::Debug::Contains("Fetch completed successfully!"));
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("config_show_rate_game", 4), 7);
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("missing", 9), 9);
    // One request for the whole start-up: init sends none of its own.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
}

TEST_F(RemoteConfigTest, ValuesParseWholeOrGiveTheDefault) {
    server.Respond(200, R"({"i_bad": "abc", "i_part": "12x", "i_ok": "-3", "f_ok": "0.25", "f_inf": "inf",
                           "f_nan": "nan", "f_num": 2.5, "s": "hello", "b_num": 1})");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    StartAndFetch();
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("i_bad", 5), 5);
    // The whole text must be a number; "12x" does not count as 12.
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("i_part", 5), 5);
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("i_ok", 5), -3);
    EXPECT_FLOAT_EQ(ZephalRemoteConfig::GetFloatConfig("f_ok", 1), 0.25f);
    // Infinity and NaN are refused although common float parsers accept them, so callers never
    // receive a value that would break their arithmetic.
    EXPECT_FLOAT_EQ(ZephalRemoteConfig::GetFloatConfig("f_inf", 1), 1.f);
    EXPECT_FLOAT_EQ(ZephalRemoteConfig::GetFloatConfig("f_nan", 1), 1.f);
    // JSON numbers work as well as strings: 2.5 reads as a float and, below, 1 reads as true.
    EXPECT_FLOAT_EQ(ZephalRemoteConfig::GetFloatConfig("f_num", 1), 2.5f);
    EXPECT_EQ(ZephalRemoteConfig::GetStringConfig("s", "x"), "hello");
    EXPECT_EQ(ZephalRemoteConfig::GetStringConfig("none", "x"), "x");
    EXPECT_TRUE(ZephalRemoteConfig::GetBoolConfig("b_num", false));
}

TEST_F(RemoteConfigTest, BoolTable) {
    // For entries with parses false, value is only a filler and is not checked.
    struct Case {
        const char* text;
        bool parses, value;
    } cases[] = {{"1", true, true},     {"true", true, true}, {"T", true, true},    {"Yes", true, true},
                 {"y", true, true},     {"ON", true, true},   {"0", true, false},   {"FALSE", true, false},
                 {"f", true, false},    {"no", true, false},  {"N", true, false},   {"off", true, false},
                 {"2", false, false},   {"", false, false},   {" true", false, false}, {"yess", false, false}};
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check passes only if ParseBool()
        // really wrote its result.
        bool v = !c.value;
        EXPECT_EQ(RemoteConfigService::ParseBool(c.text, v), c.parses) << c.text;
        if (c.parses) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // Unparsable: the call site's default, either way.
    server.Respond(200, R"({"flag": "maybe"})");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    StartAndFetch();
    // Asked with both defaults: a fixed fallback of true or false would fail one of the two.
    EXPECT_TRUE(ZephalRemoteConfig::GetBoolConfig("flag", true));
    EXPECT_FALSE(ZephalRemoteConfig::GetBoolConfig("flag", false));
}

TEST_F(RemoteConfigTest, AFetchUnderThreeHoursOldNeedsNoRequestAndValuesCarryOver) {
    server.Respond(200, R"({"config_check_internet": "false"})");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    StartAndFetch();
    EXPECT_FALSE(ZephalRemoteConfig::GetBoolConfig("config_check_internet", true));
    ASSERT_EQ(server.requests().size(), 1u);

    NextRun();
    // The server now says "true", so reading "false" below proves that the value came from the
    // kept fetch.
    server.Respond(200, R"({"config_check_internet": "true"})");
    mv::Clock::Advance(2 * 3600);
    StartAndFetch();
    EXPECT_EQ(server.requests().size(), 1u);  // the kept fetch is young enough
    EXPECT_TRUE(mv::Debug::Contains("Fetch completed successfully!"));
    EXPECT_FALSE(ZephalRemoteConfig::GetBoolConfig("config_check_internet", true));

    NextRun();
    // 7200 + 3601 = 10801 s since the fetch, one second past the three hours (10800 s), so the
    // next start must ask the server.
    mv::Clock::Advance(3601);
    StartAndFetch();
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(ZephalRemoteConfig::GetBoolConfig("config_check_internet", false));
}

TEST_F(RemoteConfigTest, EarlierValuesAnswerUntilThisRunActivates) {
    server.Respond(200, R"({"min_value_revenue": "2.5"})");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    StartAndFetch();
    NextRun();
    // Past the three-hour cache, so this run's fetch really goes out and can bring the new value.
    mv::Clock::Advance(4 * 3600);
    server.Respond(200, R"({"min_value_revenue": "4"})");
    ZephalRemoteConfig::RemoteConfigFirebaseInit();
    Frames(1);  // ready, but this run's fetch has not come back
    EXPECT_TRUE(ZephalRemoteConfig::InitSuccess);
    // Init alone makes the last run's values available: 2.5 and not the default 1. The new 4
    // replaces it only once this run's fetch is activated.
    EXPECT_FLOAT_EQ(ZephalRemoteConfig::GetFloatConfig("min_value_revenue", 1), 2.5f);
    ZephalRemoteConfig::FetchData();
    ASSERT_TRUE(FramesUntil([] { return mv::Debug::Contains("Remote data loaded and ready"); }));
    EXPECT_FLOAT_EQ(ZephalRemoteConfig::GetFloatConfig("min_value_revenue", 1), 4.f);
}

TEST_F(RemoteConfigTest, TooManyRequestsThrottlesLaterFetches) {
    server.Respond(429, "{}", "Retry-After: 600\r\n");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    StartAndFetch();
    EXPECT_TRUE(mv::Debug::Contains("Fetch encountered an error."));
    EXPECT_TRUE(mv::Debug::Contains("Fetch throttled until "));
    // The throttle has to be kept on disk, or a restart would forget it and send a request too
    // early.
    NextRun();
    StartAndFetch();  // still inside the throttle period: no request at all
    EXPECT_TRUE(mv::Debug::Contains("Fetch throttled until "));
    EXPECT_EQ(server.requests().size(), 1u);
    NextRun();
    // One second past the 600 asked for. It is also far below three hours, so the request that
    // follows shows that a refused fetch does not count as a fresh one.
    mv::Clock::Advance(601);
    server.Respond(200, R"({"a": "1"})");
    StartAndFetch();
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("a", 0), 1);
}

TEST_F(RemoteConfigTest, RetryAfterIsReadAsSecondsUpToADay) {
    // Values up to a day are taken as they are, larger ones are cut to kMaxThrottleSeconds, even
    // when too long for an integer. Empty, zero, negative, suffixed and date values fall back to
    // kThrottleSeconds.
    struct Case {
        const char* header;
        double seconds;
    } cases[] = {{"600", 600},
                 {"+600", 600},
                 {"86400", 86400},
                 {"2147483647", RemoteConfigService::kMaxThrottleSeconds},
                 {"99999999999999999999999999", RemoteConfigService::kMaxThrottleSeconds},
                 {"", RemoteConfigService::kThrottleSeconds},
                 {"0", RemoteConfigService::kThrottleSeconds},
                 {"-5", RemoteConfigService::kThrottleSeconds},
                 {"12s", RemoteConfigService::kThrottleSeconds},
                 {"Wed, 21 Oct 2015 07:28:00 GMT", RemoteConfigService::kThrottleSeconds}};
    for (const Case& c : cases) {
        mv::HttpResponse r;
        r.status = 429;
        r.retryAfter = c.header;
        // ReadAnswer() works on a response built by hand, so the header rules are tested without a
        // server or a wait.
        FetchAnswer a = RemoteConfigService::ReadAnswer(r);
        EXPECT_EQ(a.kind, FetchAnswer::Kind::Throttled) << c.header;
        EXPECT_DOUBLE_EQ(a.retryAfterSeconds, c.seconds) << c.header;
    }
}

// A server asking for 68 years of quiet gets a day; a healthy answer after it is taken.
TEST_F(RemoteConfigTest, AServersBackOffEndsWithinADay) {
    server.Respond(429, "{}", "Retry-After: 2147483647\r\n");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    StartAndFetch();
    EXPECT_TRUE(mv::Debug::Contains("Fetch throttled until "));
    // The stored end is a day ahead, not 2147483647 s; the 5 s tolerance covers the real time that
    // passes during the fetch.
    EXPECT_NEAR(Unix(RemoteConfigService::throttledEndTime()) - Unix(mv::Clock::Now()), 24 * 3600, 5);
    NextRun();
    // One second after the capped throttle ends, the next launch may ask again.
    mv::Clock::Advance(24 * 3600 + 1);
    server.Respond(200, R"({"a": "1"})");
    StartAndFetch();
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("a", 0), 1);
}

// A throttle kept from before the cap (or a clock since set back) does not hold a new launch.
// A kept stamp no server or fetch could have left (the clock was set back, or the file
// was edited) does not hold the new launch: it fetches again, and the stamp reads as
// a time the clock can hold.
TEST_F(RemoteConfigTest, AKeptStampFarAheadIsDroppedAtLaunch) {
    // Taken once, so every stamp in the table and the limit checked below share one reference.
    const double now = Unix(mv::Clock::Now());
    struct Case {
        const char* what;
        // Seconds since the epoch; 0 for throttledUntil means no throttle. The throttle case uses
        // a fetch 4 hours old, so the cache can't be what holds the request back. In the last case
        // 1e10 s would be 1e19 ns, more than a signed 64-bit count can hold (about 9.2e18).
        double fetchTime, throttledUntil;
    } cases[] = {
        {"a throttle past a day", now - 4 * 3600, now + 2147483647.0},
        {"a fetch a day ahead", now + 2 * 86400, 0},
        {"a fetch past what the clock holds", 1e10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // StartAndFetch() loads it.
        std::ofstream(dataDir / "remote_config.json")
            << nlohmann::json{{"active", {{"a", "1"}}}, {"fetched", {{"a", "1"}}}, {"fetchTime", c.fetchTime},
                              {"throttledUntil", c.throttledUntil}}
                   .dump();
        server.Respond(200, R"({"a": "2"})");
        ServicesConfig::SetRemoteConfigOverride(server.url());
        // The count is compared with its value before the fetch, so requests from earlier cases
        // don't matter.
        const size_t before = server.requests().size();
        StartAndFetch();
        EXPECT_EQ(server.requests().size(), before + 1);
        EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("a", 0), 2);
        // Had the false stamp survived, this would be far above now; the 60 s allow for the time
        // the test itself takes.
        EXPECT_LE(Unix(RemoteConfigService::lastFetchTime()), now + 60);
        // Rebuilds the fixture by hand so the next case starts afresh. The order matters: the last
        // SetUp() leaves a live fixture for the framework's own TearDown().
        TearDown();
        SetUp();
    }
}

// Answers the game must not hold or write back: each fails the fetch, and the
// values of the last good one stay.
TEST_F(RemoteConfigTest, AnOversizedOrTooDeepAnswerFailsAndKeepsTheLastValues) {
    server.Respond(200, R"({"a": "1"})");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    StartAndFetch();
    ASSERT_EQ(ZephalRemoteConfig::GetIntConfig("a", 0), 1);
    // Padding of this many characters plus the JSON around it puts the second body just over the
    // limit, so its size is the only thing wrong with it.
    const size_t cap = mv::HttpRequest::kDefaultMaxBody;
    // Far deeper than real configuration data, in a body small enough to pass the size check, so
    // that the nesting check is the one that refuses it.
    const size_t depth = 200000;
    struct Case {
        const char* what;
        std::string body;  // empty: an endless stream
        const char* logged;
    } cases[] = {
        {"endless", "", "answer larger than"},
        {"a valid object past the cap", R"({"a": "2", "pad": ")" + std::string(cap, 'x') + R"("})",
         "answer larger than"},
        {"nested deeper than the limit", R"({"a": )" + std::string(depth, '[') + std::string(depth, ']') + "}",
         "the answer is not a JSON object"},
    };
    for (const Case& c : cases) {
        // Also clears the log, so the messages checked below come from this case and not the one
        // before.
        NextRun();
        mv::Clock::Advance(4 * 3600);  // past the fetch cache
        if (c.body.empty()) server.RespondEndless(R"({"a": ")" + std::string(64 * 1024, 'x'));
        else server.Respond(200, c.body);
        StartAndFetch();
        EXPECT_TRUE(mv::Debug::Contains("Fetch failed for unknown reason")) << c.what;
        EXPECT_TRUE(mv::Debug::Contains(c.logged)) << c.what;
        // The kept value is still 1; a 2 would mean that the oversized answer had been taken.
        EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("a", 0), 1) << c.what;
    }
    // Nesting within the limit is still a value, kept as its text.
    NextRun();
    mv::Clock::Advance(4 * 3600);
    // The nested value is sent with spaces and read back without them, so what is kept is the JSON
    // written out again, not the server's exact bytes.
    server.Respond(200, R"({"a": "3", "n": [[1, {"b": [2]}]]})");
    StartAndFetch();
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("a", 0), 3);
    EXPECT_EQ(ZephalRemoteConfig::GetStringConfig("n", ""), R"([[1,{"b":[2]}]])");
}

TEST_F(RemoteConfigTest, FailuresAreLoggedAndStillCountAsLoaded) {
    auto* service = mv::GameObject::Create("GameService")->AddComponent<GameService>();
    // The URL stays valid but the connection fails, which tests a network error and not a bad
    // answer.
    server.Stop();  // nothing listens there any more
    ServicesConfig::SetRemoteConfigOverride(server.url());
    Frames(2);
    // The flag must be set after a failed fetch too, or start-up code waiting for it would hang
    // without a network. The getter then gives the caller's default.
    ASSERT_TRUE(FramesUntil([&] { return service->IsLoadRemoteConfigSucces; }));
    EXPECT_TRUE(mv::Debug::Contains("Fetch encountered an error."));
    EXPECT_TRUE(mv::Debug::Contains("Fetch failed for unknown reason"));
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4);
}

TEST_F(RemoteConfigTest, NoUrlOrABadAnswerIsAnError) {
    // The empty entry stands for "no URL set" and must come first: the URL set by later passes
    // outlives NextRun(). "[1, 2]" is valid JSON but not an object, so it is refused like plain
    // text.
    for (const char* body : {"", "[1, 2]", "not json"}) {
        NextRun();
        if (*body) {
            server.Respond(200, body);
            ServicesConfig::SetRemoteConfigOverride(server.url());
        }
        StartAndFetch();
        EXPECT_TRUE(mv::Debug::Contains("Fetch failed for unknown reason")) << body;
    }
}

TEST_F(RemoteConfigTest, ServicesFileNamesTheUrlAndTheOptionWins) {
    // Written before the first ServicesConfig::Get(), with a path of its own, so the request seen
    // by the server shows that the URL came from this file.
    std::ofstream(dataDir / "services.json") << R"({"remote_config_url": ")" << server.url()
                                             << R"(/file", "package_name": "com.example.x"})";
    EXPECT_EQ(ServicesConfig::Get().remoteConfigUrl, server.url() + "/file");
    EXPECT_EQ(ServicesConfig::StoreUrl(), "market://details?id=com.example.x");
    StartAndFetch();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/file");
    // The override is set while the file is still there, so getting the option's URL proves its
    // priority.
    ServicesConfig::SetRemoteConfigOverride(server.url() + "/option");
    EXPECT_EQ(ServicesConfig::Get().remoteConfigUrl, server.url() + "/option");
}

TEST_F(RemoteConfigTest, LocalMapFromTheCachedPreference) {
    // The local map is a separate source, filled at init from a JSON object of strings in this
    // preference; no server is involved.
    mv::PlayerPrefs::SetString("CONFIG_CACHED", R"({"on": "1", "yes": "true", "zero": "0", "n": "12", "f": "0.5"})");
    ZephalRemoteConfig::RemoteConfigFirebaseInit();
    EXPECT_TRUE(ZephalRemoteConfig::PlayfabBoolConfig("on", false));
    EXPECT_FALSE(ZephalRemoteConfig::PlayfabBoolConfig("yes", false));  // only the integer 1 is true
    EXPECT_TRUE(ZephalRemoteConfig::PlayfabBoolConfig("yes", true));    // not an integer: the default
    // "0" is an integer and so gives false, even against a default of true; only missing or
    // non-integer text gives the default.
    EXPECT_FALSE(ZephalRemoteConfig::PlayfabBoolConfig("zero", true));
    EXPECT_TRUE(ZephalRemoteConfig::PlayfabBoolConfig("absent", true));
    EXPECT_EQ(ZephalRemoteConfig::PlayfabIntConfig("n", 0), 12);
    EXPECT_EQ(ZephalRemoteConfig::PlayfabIntConfig("yes", 3), 3);
    EXPECT_FLOAT_EQ(ZephalRemoteConfig::PlayfabFloatConfig("f", 0), 0.5f);
    EXPECT_EQ(ZephalRemoteConfig::PlayfabStringConfig("yes", ""), "true");

    // A damaged copy is logged and leaves the map as it was.
    ZephalRemoteConfig::isInit = false;
    mv::PlayerPrefs::SetString("CONFIG_CACHED", "{broken");
    ZephalRemoteConfig::RemoteConfigFirebaseInit();
    EXPECT_TRUE(mv::Debug::Contains("CONFIG_CACHED could not be read: "));
    EXPECT_EQ(ZephalRemoteConfig::PlayfabIntConfig("n", 0), 12);

    std::map<std::string, std::string> loaded{{"k", "v"}};
    // Replaces the whole map and does not merge: "n" from the earlier load is gone and only "k"
    // remains.
    ZephalRemoteConfig::OnLoadConfig(&loaded);
    EXPECT_TRUE(mv::Debug::Contains("JsonUtilityOnLoadConfig{\"k\":\"v\"}"));
    EXPECT_EQ(ZephalRemoteConfig::PlayfabStringConfig("n", "gone"), "gone");
    // A null map is ignored, so the entries of the previous call stay.
    ZephalRemoteConfig::OnLoadConfig(nullptr);
    EXPECT_EQ(ZephalRemoteConfig::PlayfabStringConfig("k", ""), "v");
}

}  // namespace
