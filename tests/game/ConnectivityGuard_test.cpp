// The connectivity guard and the shared pause holds.
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/GamePause.h"
#include "game/roles/ActionManager.h"
#include "game/ui/PopupNoInternet.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

class GuardTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        GamePause::Clear();
        MakeGuard();
    }
    void MakeGuard() {
        mv::GameObject* go = mv::GameObject::Create("PopupNoInternet");
        mv::GameObject::Create("PanelNoInternet")->transform().SetParent(&go->transform(), false);
        guard = go->AddComponent<PopupNoInternet>();
        Frames(1);
    }
    void TearDown() override {
        GamePause::Clear();
        ServicesTest::TearDown();
    }
    // Frames until the time scale is the one wanted; the seconds it took (or -1).
    float SecondsUntilTimeScale(float scale, float limit) {
        for (int f = 0; f <= static_cast<int>(limit * 60); ++f) {
            if (mv::Time::timeScale() == scale) return f / 60.f;
            Frames(1);
        }
        return -1.f;
    }
    PopupNoInternet* guard = nullptr;
};

TEST_F(GuardTest, ALostNetworkPausesWithinTenSecondsAndItsReturnResumesWithinASecond) {
    EXPECT_FALSE(guard->panelShown());
    EXPECT_EQ(mv::Time::timeScale(), 1.f);
    Frames(120);  // somewhere inside the 10 s period
    mv::Reachability::SetOverride(false);
    float paused = SecondsUntilTimeScale(0.f, 10.5f);
    ASSERT_GE(paused, 0.f);
    EXPECT_LE(paused, 10.f);
    EXPECT_TRUE(guard->panelShown());
    Frames(200);  // checks every second while offline: stays paused
    EXPECT_EQ(mv::Time::timeScale(), 0.f);
    mv::Reachability::SetOverride(true);
    float resumed = SecondsUntilTimeScale(1.f, 2.f);
    ASSERT_GE(resumed, 0.f);
    EXPECT_LE(resumed, 1.05f);
    EXPECT_FALSE(guard->panelShown());
}

TEST_F(GuardTest, TheRemoteFlagOffMeansNoPause) {
    mvtest::LocalHttpServer server;
    server.Respond(200, R"({"config_check_internet": "off"})");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    ZephalRemoteConfig::RemoteConfigFirebaseInit();
    ZephalRemoteConfig::FetchData();
    ASSERT_TRUE(FramesUntil([] { return mv::Debug::Contains("Remote data loaded and ready"); }));
    mv::Reachability::SetOverride(false);
    Frames(11 * 60);
    EXPECT_EQ(mv::Time::timeScale(), 1.f);
    EXPECT_FALSE(guard->panelShown());
}

TEST_F(GuardTest, AnotherScreensPauseSurvivesTheOnlineCheck) {
    int settings = 0;
    GamePause::Hold(&settings);
    Frames(11 * 60);  // at least one online check
    EXPECT_EQ(mv::Time::timeScale(), 0.f);
    // Offline and back: the guard releases only its own hold.
    mv::Reachability::SetOverride(false);
    Frames(11 * 60);
    EXPECT_TRUE(guard->panelShown());
    mv::Reachability::SetOverride(true);
    Frames(70);
    EXPECT_FALSE(guard->panelShown());
    EXPECT_EQ(mv::Time::timeScale(), 0.f);
    GamePause::Release(&settings);
    EXPECT_EQ(mv::Time::timeScale(), 1.f);
}

TEST_F(GuardTest, TheCountdownComesBackAsItWas) {
    MainScene();  // replaces the scene the first guard was in
    MakeGuard();
    auto* action = mv::GameObject::Create("ActionManager")->AddComponent<ActionManager>();
    Frames(1);
    action->health = 1.f;  // level 1's Wolf: a victim at 0 would be won and end the countdown
    for (bool running : {true, false}) {
        action->countdown = running;
        mv::Reachability::SetOverride(false);
        Frames(11 * 60);
        EXPECT_FALSE(action->countdown);  // the mini-game stops behind the panel
        // The settings screen opening and closing meanwhile changes nothing.
        GameManager::Instance->Pause();
        GameManager::Instance->Resume();
        EXPECT_FALSE(action->countdown);
        EXPECT_EQ(mv::Time::timeScale(), 0.f);
        mv::Reachability::SetOverride(true);
        Frames(70);
        EXPECT_EQ(action->countdown, running) << running;
        EXPECT_EQ(mv::Time::timeScale(), 1.f);
    }
}

}  // namespace
