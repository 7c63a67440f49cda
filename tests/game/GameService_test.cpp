// The game service's start-up over the local analytics and remote-configuration services.
#include <filesystem>

#include "engine/core/GameObject.h"
#include "game/core/GameService.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Starts the game service once over a writable data folder and once over a folder that cannot be
// used, then checks what came up. Adding the component begins the start-up, and a few frames carry
// it to Done or Error. Results are read from the service instance and from static members of the
// analytics and remote-configuration classes. The data folder therefore has to be chosen before
// the component is added.
class GameServiceTest : public mvtest::ServicesTest {};

TEST_F(GameServiceTest, AWritableFolderStartsEveryServiceAndKeepsTheService) {
    mv::GameObject::Create("GameService")->AddComponent<GameService>();
    Frames(3);
    GameService* service = GameService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->firebaseReady, VerifyFirebase::Done);
    EXPECT_TRUE(service->FirebaseInitialized);
    EXPECT_TRUE(ZephalRemoteConfig::isInit);
    EXPECT_TRUE(ZephalRemoteConfig::InitSuccess);
    EXPECT_TRUE(mv::Debug::Contains("Fetching data..."));
    EXPECT_EQ(AnalyticsPlatform::SessionTimeoutMinutes(), 30);
    // Living in the engine's persistent scene keeps the service alive when other scenes are
    // unloaded.
    EXPECT_EQ(service->gameObject()->scene(), engine->DontDestroyScene());

    auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["user_property"], "day_of_year");
    EXPECT_EQ(lines[1]["user_property"], "version");
    EXPECT_EQ(lines[1]["value"], "20000");
    EXPECT_EQ(lines[0].size(), 3u);  // time, user_property, value

    // The app-instance id arrives from a worker thread and is kept for the next run.
    ASSERT_TRUE(FramesUntil([] { return !AnalyticsRevenueAds::FirebaseID.empty(); }));
    const std::string id = AnalyticsRevenueAds::FirebaseID;
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // With the copy in memory emptied, Init has to supply the id again. Getting the same 32 hex
    // digits shows that it was stored, not generated anew.
    AnalyticsRevenueAds::FirebaseID.clear();
    AnalyticsRevenueAds::Init();
    ASSERT_TRUE(FramesUntil([] { return !AnalyticsRevenueAds::FirebaseID.empty(); }));
    EXPECT_EQ(AnalyticsRevenueAds::FirebaseID, id);
}

TEST_F(GameServiceTest, AnUnwritableFolderEndsInErrorAndStartsNothing) {
    // The folder's parent does not exist either, so nothing can be written there.
    mv::DataFolder::Set((dataDir / "missing" / "deeper").string());
    mv::GameObject::Create("GameService")->AddComponent<GameService>();
    Frames(3);
    GameService* service = GameService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->firebaseReady, VerifyFirebase::Error);
    EXPECT_FALSE(service->FirebaseInitialized);
    EXPECT_FALSE(ZephalRemoteConfig::isInit);
    EXPECT_TRUE(mv::Debug::Contains("firebase Ready  Error"));
    // Remote values are never ready: every read gives its call site's default.
    EXPECT_EQ(ZephalRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4);
}

}  // namespace
