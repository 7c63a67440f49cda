// Ad mediation over the local house-ad network: what a rewarded request returns,
// logs, says and pays in each state of the network; the backup interstitial; the
// network's loads, back-off, fill draws and impressions; the card suspending the game.
#include <fstream>
#include <thread>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AppOpenAdManager.h"
#include "game/services/AdConsent.h"
#include "game/services/AdManager.h"
#include "game/services/AdPresenter.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/MediationController.h"
#include "game/services/MevaltAdManager.h"
#include "game/ui/PopupDialogCanvas.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

class AdsTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        HouseAdNetwork::Configure({.seed = 5, .scripted = false});
        RegisterScenes();  // the ad manager and the message popup
    }
    // The ads started as the start scene starts them, with these fills, every load answered.
    AdManager& Started(float rewarded, float interstitial) {
        Net().SetFill(AdSlot::Rewarded, rewarded);
        Net().SetFill(AdSlot::Interstitial, interstitial);
        MevaltAdManager::Init();
        Seconds(1.f);
        return *AdManager::Live();
    }
    HouseAdNetwork& Net() { return HouseAdNetwork::Get(); }
    MediationController& Mediation() { return *dynamic_cast<MediationController*>(AdManager::Live()->Mediation); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    // The "Monetize_" events logged so far, in order.
    std::vector<std::string> Monetize() {
        std::vector<std::string> out;
        for (auto& l : Lines("analytics.jsonl")) {
            std::string e = l.value("event", "");
            if (e.rfind("Monetize_", 0) == 0) out.push_back(e);
        }
        return out;
    }
    std::string Message() {
        auto* popup = PopupDialogCanvas::Instance();
        return popup && popup->isShow && popup->text ? popup->text->text() : "";
    }
    // Runs the card to its end and taps its close button.
    void WatchToTheEnd() {
        Seconds(Net().showing()->length + 0.1f);
        ASSERT_TRUE(Net().showing() && Net().showing()->complete);
        Presenter().AdClose->onClick.Invoke();
        Frames(2);
    }
    AdPresenter& Presenter() { return *AdManager::Live()->GetComponent<AdPresenter>(); }
    // The ads started and the app-open ad loaded, as the loading screen loads it.
    AppOpenAdManager& AppOpenLoaded() {
        Started(1.f, 1.f);
        AppOpenAdManager& appOpen = *AppOpenAdManager::Instance();
        appOpen.isShowingAd = false;
        appOpen.numberRequest = 0;
        appOpen.LoadAd();
        Seconds(1.f);
        return appOpen;
    }
};

// One state of the network and what a rewarded request must do in it. An empty `shows` means that
// no card may appear, and so nothing can be paid.
struct RewardCase {
    const char* what;
    bool online;
    float rewarded, interstitial;
    RewardAdStatus status;
    std::vector<std::string> events;  // with isAutoLog
    const char* message;
    std::optional<AdSlot> shows;  // the format that pays
};

// Runs each row with and without `isAutoLog`. Status, message and payment are held to the same row
// both times, so the flag may change nothing but the "Monetize_" events.
TEST_F(AdsTest, RewardedRequestInEveryStateOfTheNetwork) {
    const RewardCase cases[] = {
        {"offline", false, 1.f, 1.f, RewardAdStatus::NoInternet,
         {"Monetize_reward_no_internet", "Monetize_interstitial_no_internet"}, "No Internet!", std::nullopt},
        {"video", true, 1.f, 1.f, RewardAdStatus::ShowVideoReward, {}, "", AdSlot::Rewarded},
        {"interstitial only", true, 0.f, 1.f, RewardAdStatus::ShowInterstitialReward, {"Monetize_no_reward"}, "",
         AdSlot::Interstitial},
        {"none", true, 0.f, 0.f, RewardAdStatus::NoVideoNoInterstitialReward,
         {"Monetize_no_reward", "Monetize_no_interstitial", "Monetize_no_reward_no_interstitial"}, "No Video!",
         std::nullopt},
    };
    for (const RewardCase& c : cases)
        for (bool autoLog : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (autoLog ? " logged" : " quiet"));
            Started(c.rewarded, c.interstitial);
            // The connection is cut only after the ads have filled. The offline row therefore has
            // both formats ready and must be refused for the connection alone.
            mv::Reachability::SetOverride(c.online);
            int paid = 0;
            RewardAdStatus status = MevaltAdManager::ShowAdsReward([&paid] { ++paid; }, "video_help", autoLog);
            Frames(2);
            EXPECT_EQ(status, c.status);
            // The whole list is compared, so an extra event or a wrong order fails too.
            EXPECT_EQ(Monetize(), autoLog ? c.events : std::vector<std::string>{});
            EXPECT_EQ(Message(), c.message);
            EXPECT_EQ(paid, 0);  // never inside the call
            if (c.shows) {
                ASSERT_TRUE(Net().showing());
                EXPECT_EQ(Net().showing()->slot, *c.shows);
                WatchToTheEnd();
                EXPECT_EQ(paid, 1);
                // Only the video logs the watched video (whatever isAutoLog says).
                EXPECT_EQ(Events("watch_video").size(), *c.shows == AdSlot::Rewarded ? 1u : 0u);
            } else {
                EXPECT_FALSE(Net().showing());
            }
            // `Monetize` reads everything logged so far, so each round needs a fresh fixture;
            // events left by the previous row would spoil the comparison.
            TearDown();
            SetUp();
        }
}

TEST_F(AdsTest, VideoClosedEarlyPaysNothing) {
    Started(1.f, 1.f);
    int paid = 0;
    MevaltAdManager::ShowAdsReward([&paid] { ++paid; }, "video_help", true);
    Frames(2);
    // Far enough in for the skip button to appear, but before the video is complete.
    Seconds(2.f);
    ASSERT_TRUE(Presenter().AdSkip->gameObject()->activeInHierarchy());
    Presenter().AdSkip->onClick.Invoke();
    Seconds(1.f);
    EXPECT_FALSE(Net().showing());
    EXPECT_EQ(paid, 0);
    // A later completed video pays its own request only.
    int second = 0;
    // The skipped video is used up; this gives the next one time to load.
    Seconds(1.f);
    MevaltAdManager::ShowAdsReward([&second] { ++second; }, "video_help", true);
    Frames(2);
    WatchToTheEnd();
    // Separate counters tell the two requests apart: a callback left over from the skipped video
    // would show up here.
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(second, 1);
}

// With no video to be had, the request falls back to the interstitial, and closing that pays. The
// second half shows that the payment belongs to that one showing: a plain interstitial afterwards
// leaves the count at 1.
TEST_F(AdsTest, BackupInterstitialPaysOnCloseAndLaterOnesDoNot) {
    Started(0.f, 1.f);
    int paid = 0;
    EXPECT_EQ(MevaltAdManager::ShowAdsReward([&paid] { ++paid; }, "video_help", true),
              RewardAdStatus::ShowInterstitialReward);
    Frames(2);
    WatchToTheEnd();
    EXPECT_EQ(paid, 1);
    Seconds(1.f);  // the next interstitial loads
    MevaltAdManager::ShowInterstitial("inter_on_game");
    Frames(2);
    ASSERT_TRUE(Net().showing());
    WatchToTheEnd();
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, BackupThatFailsToShowLeavesNoRewardForTheNextInterstitial) {
    Started(0.f, 1.f);
    int paid = 0;
    // The interstitial is taken by another show first: the backup cannot show.
    Net().Show(AdSlot::Interstitial, "inter_on_game");
    Frames(1);
    // Puts the mediation by hand into the state of a backup about to show: flag set, callback
    // waiting.
    Mediation().SetInterBackup();
    AdManager::Live()->onGetReward = [&paid] { ++paid; };
    // Nothing is left to show, as the only interstitial is already on screen. The failure has to
    // clear the backup flag, or closing the plain card would pay this reward.
    Net().Show(AdSlot::Interstitial, "video_help");
    Frames(2);
    EXPECT_FALSE(Mediation().isInterBackup);
    WatchToTheEnd();  // the first, plain one
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, StartingTwiceSubscribesOnceAndPaysOnce) {
    Started(1.f, 1.f);
    MevaltAdManager::Init();  // the start scene loaded again
    Frames(2);
    int paid = 0;
    MevaltAdManager::ShowAdsReward([&paid] { ++paid; }, "video_help", false);
    Frames(2);
    WatchToTheEnd();
    EXPECT_EQ(paid, 1);
    // The mediation's own count is checked too, since a doubled subscription might not reach
    // `paid` if the callback is dropped after its first run.
    EXPECT_EQ(Mediation().rewards(), 1);
}

TEST_F(AdsTest, FailedLoadsBackOffAndALoadResetsThem) {
    Started(1.f, 1.f);
    Net().SetFill(AdSlot::Interstitial, 0.f);  // the held one drops
    EXPECT_FALSE(Net().IsAvailable(AdSlot::Interstitial));
    // Read after the held ad has dropped, so the difference below covers only what follows.
    const int start = Net().requests(AdSlot::Interstitial);
    MevaltAdManager::ShowInterstitial("inter_on_game");  // none ready: a load is asked for
    Frames(2);
    EXPECT_FALSE(Net().showing());
    EXPECT_EQ(Monetize(), std::vector<std::string>{"Monetize_no_interstitial"});
    EXPECT_EQ(Message(), "");
    // Every failure asks again at once; the network waits 2, 4, 8... s, at most 64.
    Seconds(1.f);
    const float first = Net().backoff(AdSlot::Interstitial);
    EXPECT_FLOAT_EQ(first, HouseAdNetwork::kFirstRetry);
    Seconds(60.f);
    // Waits of 2, 4, 8 and 16 s put the tries near 0, 2, 6, 14 and 30 s, and the next near 62.
    // That is about five in the 61 s counted; the bounds leave room for load time, while retrying
    // without growing waits would overshoot them.
    const int inAMinute = Net().requests(AdSlot::Interstitial) - start;
    EXPECT_GE(inAMinute, 3);
    EXPECT_LE(inAMinute, 6);
    // The waits up to the cap add up to 2+4+8+16+32+64 = 126 s, so by now the back-off has reached
    // its limit and must stay there.
    Seconds(400.f);
    EXPECT_FLOAT_EQ(Net().backoff(AdSlot::Interstitial), HouseAdNetwork::kLastRetry);
    // Filling again: the next retry loads and the back-off is gone.
    Net().SetFill(AdSlot::Interstitial, 1.f);
    // One second is far less than the capped wait, so a raised fill must not have to sit out the
    // back-off.
    Seconds(1.f);
    EXPECT_TRUE(Net().IsAvailable(AdSlot::Interstitial));
    EXPECT_FLOAT_EQ(Net().backoff(AdSlot::Interstitial), 0.f);
}

TEST_F(AdsTest, RequestsJoinAPendingLoad) {
    Started(1.f, 1.f);
    Net().SetFill(AdSlot::Banner, 1.f);
    const int before = Net().requests(AdSlot::AppOpen);
    // No frame runs between the calls, so the first load is still unanswered when the other four
    // arrive, and the five count as one request.
    for (int i = 0; i < 5; ++i) Net().Load(AdSlot::AppOpen);
    EXPECT_EQ(Net().requests(AdSlot::AppOpen), before + 1);
}

TEST_F(AdsTest, SeededHalfFillRepeatsAndLeavesTheGameDrawsAlone) {
    auto run = [this](std::vector<bool>& outcomes) {
        Started(1.f, 1.f);
        // Seeds the game's generator after start-up. If the network drew its fills from it, the
        // number returned at the end of the run would differ.
        mv::Random::InitState(42);
        Net().SetFill(AdSlot::AppOpen, 0.5f);
        for (int i = 0; i < 12; ++i) {
            Net().Load(AdSlot::AppOpen);
            Seconds(Net().config().latency + 0.05f);
            outcomes.push_back(Net().IsAvailable(AdSlot::AppOpen));
            // Dropping the fill to 0 discards the ad just loaded, so the next round has to draw
            // again instead of finding one ready.
            if (Net().IsAvailable(AdSlot::AppOpen)) Net().SetFill(AdSlot::AppOpen, 0.f), Net().SetFill(AdSlot::AppOpen, 0.5f);
            Seconds(HouseAdNetwork::kLastRetry + 1.f);  // past any back-off
        }
        return mv::Random::Range(0, 1000000);
    };
    std::vector<bool> a, b;
    const int gameDrawA = run(a);
    TearDown();
    SetUp();
    const int gameDrawB = run(b);
    EXPECT_EQ(a, b);
    // Both outcomes must occur among the 12 draws; two runs of nothing but fills would match
    // without proving anything.
    EXPECT_NE(std::count(a.begin(), a.end(), true), 0);
    EXPECT_NE(std::count(a.begin(), a.end(), false), 0);
    // A freshly seeded generator must give the same number as the run did, which shows that the
    // run took no draw from it.
    mv::Random::InitState(42);
    EXPECT_EQ(gameDrawA, mv::Random::Range(0, 1000000));
    EXPECT_EQ(gameDrawA, gameDrawB);
}

TEST_F(AdsTest, RevenueFollowsCountryAndConsent) {
    // Amounts are for a single impression. Consent matters: the US video pays 0.012 with it and
    // 0.006 without.
    struct Case { AdSlot slot; const char* country; bool consent; double dollars; };
    const Case cases[] = {
        {AdSlot::Rewarded, "US", true, 0.012},      {AdSlot::Rewarded, "US", false, 0.006},
        {AdSlot::Interstitial, "GB", true, 0.006},  {AdSlot::Banner, "FR", false, 0.000075},
        {AdSlot::AppOpen, "US", false, 0.0025},     {AdSlot::AppOpen, "DE", true, 0.0008},
    };
    std::string warning;
    AdRevenueTable table = AdRevenueTable::Load(warning);
    EXPECT_EQ(warning, "");
    for (const Case& c : cases)
        EXPECT_NEAR(table.Revenue(c.slot, c.country, c.consent), c.dollars, 1e-9) << AdSlotName(c.slot) << c.country;
}

// The consent answer reaches the network in the same run: the next impression is
// booked at the rate of the answer just given, not of the one read at the start.
TEST_F(AdsTest, AConsentAnswerSetsTheRateOfTheSameRunsNextImpression) {
    struct Case { const char* what; std::vector<bool> answers; bool booked; };
    const Case cases[] = {
        {"agreed", {true}, true},
        {"agreed then refused", {true, false}, false},
    };
    std::string warning;
    const AdRevenueTable table = AdRevenueTable::Load(warning);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Started(1.f, 1.f);  // no answer yet at the start: no consent
        for (bool agreed : c.answers) AdConsent::Answer(agreed);
        MevaltAdManager::ShowAdsReward({}, "video_help", true);
        Frames(2);
        WatchToTheEnd();
        EXPECT_NEAR(Net().revenue(AdSlot::Rewarded), table.Revenue(AdSlot::Rewarded, Net().config().country, c.booked),
                    1e-9);
        TearDown();
        SetUp();
    }
}

TEST_F(AdsTest, ImpressionsReachTheGameAndTheirFile) {
    // Set before the ads start, so the video is paid at the rate with consent: 0.012 below, not
    // 0.006.
    mv::PlayerPrefs::SetInt("agreeGDPR", 1);
    Started(1.f, 1.f);
    MevaltAdManager::ShowAdsReward({}, "video_help", true);
    Frames(2);
    WatchToTheEnd();
    // Log lines may still be waiting in the writer; they must reach the file before it is read.
    mv::LineWriter::Flush();
    auto lines = Lines("adnetwork-impressions.jsonl");
    // The banner shown at start-up, then the video.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back()["adNetwork"], "HouseAds");
    EXPECT_EQ(lines.back()["placement"], "video_help");
    EXPECT_NEAR(lines.back()["revenue"].get<double>(), 0.012, 1e-9);
    EXPECT_EQ(Lines("attribution.jsonl").size(), lines.size());
    // A record without its network is not reported.
    const size_t before = Lines("attribution.jsonl").size();
    // Only the network name is empty here. The revenue is filled in, so the missing name alone
    // must stop the report.
    Mediation().ImpressionSuccessEvent(ImpressionRecord{"", "unit", "p", "US", "x", 0.5, "{}"});
    EXPECT_EQ(Lines("attribution.jsonl").size(), before);
}

TEST_F(AdsTest, EventsRaisedOnAnotherThreadRunOnTheMainThread) {
    Started(1.f, 1.f);
    const auto main = std::this_thread::get_id();
    // A default id stands for no thread, so it marks that the listener has not run yet.
    std::thread::id seen;
    int id = Net().AddListener([&seen](const AdEvent& e) {
        // The placement filter keeps the network's own availability events from being taken for
        // this one.
        if (e.kind == AdEventKind::AvailabilityChanged && e.placement == "from-a-thread") seen = std::this_thread::get_id();
    });
    std::thread([this] {
        AdEvent e;
        e.kind = AdEventKind::AvailabilityChanged;
        e.placement = "from-a-thread";
        Net().Raise(e);
    }).join();
    // The raising thread has already been joined, so an unset id proves that `Raise` only queued
    // the event; the next frame delivers it.
    EXPECT_EQ(seen, std::thread::id());
    Frames(1);
    EXPECT_EQ(seen, main);
    // The listener holds a reference to a local variable, so it has to go before the case returns.
    Net().RemoveListener(id);
}

TEST_F(AdsTest, NothingMovesUnderACard) {
    Started(1.f, 1.f);
    // Counts steps of 0.1 s of game time in a coroutine, so it stands still whenever game time
    // does.
    struct Mover : mv::Component {
        int steps = 0;
        mv::Routine Count() {
            for (;;) {
                co_await mv::Wait(0.1f);
                ++steps;
            }
        }
        void Start() override { StartCoroutine(Count()); }
    };
    auto* mover = mv::GameObject::Create("Mover")->AddComponent<Mover>();
    // Lets the coroutine start and count first, so that a standstill later means something.
    Seconds(0.5f);
    MevaltAdManager::ShowAdsReward({}, "video_help", true);
    Frames(2);
    ASSERT_TRUE(Presenter().suspended());
    const int steps = mover->steps;
    const float time = mv::Time::time();
    Seconds(3.f);
    EXPECT_EQ(mover->steps, steps);
    EXPECT_FLOAT_EQ(mv::Time::time(), time);
    EXPECT_EQ(Presenter().AdCountdown->text(), "Reward in 2");
    // The card's own clock runs on: its bar shows the share played.
    const ShowingAd& ad = *Net().showing();
    EXPECT_GT(ad.elapsed, 2.9f);
    EXPECT_NEAR(Presenter().AdProgress->fillAmount, ad.elapsed / ad.length, 0.01f);
    Seconds(ad.length - ad.elapsed + 0.1f);
    EXPECT_FLOAT_EQ(Presenter().AdProgress->fillAmount, 1.f);
    // Waits a full length again on a card that is already complete; it stays up until the close
    // button is tapped.
    WatchToTheEnd();
    EXPECT_FALSE(Presenter().suspended());
    EXPECT_FLOAT_EQ(mv::Time::timeScale(), 1.f);
    Seconds(0.5f);
    EXPECT_GT(mover->steps, steps);
}

TEST_F(AdsTest, SettingsFileValuesAreBroughtIntoTheirRange) {
    using Read = float (*)(const AdNetworkConfig&);
    struct Case {
        const char* json;
        Read read;
        float expected;
    } cases[] = {
        {R"({"seconds": {"appopen": 1e9}})", [](const AdNetworkConfig& c) { return c.seconds[Index(AdSlot::AppOpen)]; },
         AdNetworkConfig::kMaxSeconds[Index(AdSlot::AppOpen)]},
        {R"({"seconds": {"interstitial": 999999872}})",
         [](const AdNetworkConfig& c) { return c.seconds[Index(AdSlot::Interstitial)]; },
         AdNetworkConfig::kMaxSeconds[Index(AdSlot::Interstitial)]},
        {R"({"seconds": {"rewarded": 1e9}})", [](const AdNetworkConfig& c) { return c.seconds[Index(AdSlot::Rewarded)]; },
         AdNetworkConfig::kMaxSeconds[Index(AdSlot::Rewarded)]},
        {R"({"seconds": {"rewarded": -3}})", [](const AdNetworkConfig& c) { return c.seconds[Index(AdSlot::Rewarded)]; },
         0.f},
        {R"({"seconds": {"interstitial": 12}})",
         [](const AdNetworkConfig& c) { return c.seconds[Index(AdSlot::Interstitial)]; }, 12.f},
        {R"({"latency": 1e9})", [](const AdNetworkConfig& c) { return c.latency; }, AdNetworkConfig::kMaxLatency},
        {R"({"latency": -1})", [](const AdNetworkConfig& c) { return c.latency; }, 0.f},
        {R"({"fill": {"banner": 7}})", [](const AdNetworkConfig& c) { return c.fill[Index(AdSlot::Banner)]; }, 1.f},
        {R"({"fill": {"rewarded": -2}})", [](const AdNetworkConfig& c) { return c.fill[Index(AdSlot::Rewarded)]; }, 0.f},
        {R"({"bannerRefresh": 0})", [](const AdNetworkConfig& c) { return c.bannerRefresh; },
         AdNetworkConfig::kMinBannerRefresh},
        {R"({"bannerRefresh": 1e12})", [](const AdNetworkConfig& c) { return c.bannerRefresh; },
         AdNetworkConfig::kMaxBannerRefresh},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.read(AdNetworkConfig::FromJson(nlohmann::json::parse(c.json))), c.expected) << c.json;
}

// However long the file says an ad runs, an interstitial or app-open card offers
// its close once the skip time has passed.
TEST_F(AdsTest, EveryFullScreenAdCanBeClosedAfterTheSkipTime) {
    std::ofstream(dataDir / "adnetwork.json") << R"({"seconds": {"interstitial": 1e9, "appopen": 1e9}})";
    Started(1.f, 1.f);
    for (AdSlot slot : {AdSlot::Interstitial, AdSlot::AppOpen}) {
        const char* name = AdSlotName(slot);
        EXPECT_FLOAT_EQ(Net().config().seconds[Index(slot)], AdNetworkConfig::kMaxSeconds[Index(slot)]) << name;
        Net().Load(slot);
        Seconds(1.f);
        ASSERT_TRUE(Net().IsAvailable(slot)) << name;
        Net().Show(slot, "test");
        Seconds(HouseAdNetwork::kSkipAfter - 0.5f);
        ASSERT_TRUE(Net().showing()) << name;
        EXPECT_FALSE(Presenter().AdClose->gameObject()->activeInHierarchy()) << name;
        Seconds(1.f);
        ASSERT_TRUE(Presenter().AdClose->gameObject()->activeInHierarchy()) << name;
        EXPECT_FALSE(Net().showing()->complete) << name;
        Presenter().AdClose->onClick.Invoke();
        Frames(2);
        EXPECT_FALSE(Net().showing()) << name;
        EXPECT_FALSE(Presenter().suspended()) << name;
    }
}

// Loading the app-open ad again while the network still holds the last one (the
// settings' home button runs the launch again): the old ad is released there
// too, a new one loads, and the next foreground shows it.
TEST_F(AdsTest, ALaunchAgainReleasesTheHeldAppOpenAdAndLoadsANewOne) {
    AppOpenAdManager& appOpen = AppOpenLoaded();
    ASSERT_TRUE(appOpen.appOpenAd);
    ASSERT_TRUE(Net().IsAvailable(AdSlot::AppOpen));
    const int before = Net().requests(AdSlot::AppOpen);
    appOpen.LoadAd();  // the new loading screen's start
    EXPECT_FALSE(Net().IsAvailable(AdSlot::AppOpen)) << "the dropped ad is released in the network";
    Seconds(1.f);
    EXPECT_EQ(Net().requests(AdSlot::AppOpen), before + 1);
    EXPECT_TRUE(appOpen.appOpenAd);
    appOpen.ShowAdIfAvailable();  // back to the foreground
    Frames(2);
    ASSERT_TRUE(Net().showing());
    EXPECT_EQ(Net().showing()->slot, AdSlot::AppOpen);
}

// A load asked for while the network holds an ad of that format is refused, and
// the one who asked hears it: a failure event, the held ad kept, no request made
// and (for the interstitial, whose failures ask again) no endless round of them.
TEST_F(AdsTest, ALoadOverAHeldAdAnswersWithAFailure) {
    for (AdSlot slot : {AdSlot::Interstitial, AdSlot::Rewarded, AdSlot::AppOpen}) {
        SCOPED_TRACE(AdSlotName(slot));
        Started(1.f, 1.f);
        Net().SetFill(AdSlot::AppOpen, 1.f);
        Net().Load(AdSlot::AppOpen);
        Seconds(1.f);
        ASSERT_TRUE(Net().IsAvailable(slot));
        std::vector<std::string> failures;
        const int id = Net().AddListener([&failures, slot](const AdEvent& e) {
            if (e.kind == AdEventKind::LoadFailed && e.slot == slot) failures.push_back(e.error);
        });
        const int requests = Net().requests(slot);
        Net().Load(slot);
        Seconds(3.f);
        EXPECT_EQ(failures, std::vector<std::string>{"an ad is already loaded"});
        EXPECT_TRUE(Net().IsAvailable(slot));
        EXPECT_EQ(Net().requests(slot), requests);
        Net().RemoveListener(id);
        TearDown();
        SetUp();
    }
}

TEST_F(AdsTest, NoAppOpenAdOverAVideoStillOnScreen) {
    AppOpenAdManager& appOpen = AppOpenLoaded();
    ASSERT_TRUE(appOpen.appOpenAd);
    MevaltAdManager::ShowAdsReward({}, "video_help", true);
    Frames(2);
    appOpen.ShowAdIfAvailable();  // back to the foreground during the video
    Frames(2);
    ASSERT_TRUE(Net().showing());
    EXPECT_EQ(Net().showing()->slot, AdSlot::Rewarded);
    EXPECT_TRUE(appOpen.appOpenAd);
}

}  // namespace
