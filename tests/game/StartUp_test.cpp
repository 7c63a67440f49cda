// The loading screen, the game service start-up and the singleton rules.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppEvents.h"
#include "game/core/AppOpenAdManager.h"
#include "game/core/CameraController.h"
#include "game/core/GameService.h"
#include "game/core/LoadingStartManager.h"
#include "game/audio/SoundManager.h"
#include "game/services/AppOpenAdPlatform.h"
#include "game/services/HouseAdNetwork.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// Steps an engine through loading a start scene and checks what comes up with it: the loading
// label and its fade, the lookup of a single SoundManager, the camera poses and the first app-open
// ad. Set-up registers three empty scenes, and a test replaces the one it needs with its own
// builder before loading it. Loads and component start-up take effect over the following frames,
// so Frames() comes between a load and the checks. The engine is rebuilt inside one test to show
// that the ad events still arrive on a second run.
class StartUpTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A SoundManager resource left registered would let Instance() build one where a test
        // expects none, so the registry is emptied both before and after each test.
        mv::Resources::Clear();
        // Gives indexes 0 to 2 a scene that builds nothing; registering an index again replaces
        // its builder.
        for (int i = 0; i < 3; ++i) mv::SceneManager::RegisterScene(i, "S" + std::to_string(i), [](mv::Scene&) {});
    }
    void TearDown() override {
        mv::Resources::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(StartUpTest, LabelReadsNinetyUntilTheMainSceneIsLoaded) {
    bool mainLoaded = false;
    mv::SceneManager::RegisterScene(0, "Start", [&](mv::Scene&) {
        auto* l = mv::GameObject::Create("Loading")->AddComponent<LoadingStartManager>();
        // The flag is captured by reference, so the test decides when the main scene counts as
        // loaded without loading one.
        l->mainSceneReady = [&] { return mainLoaded; };
    });
    mv::SceneManager::LoadSceneAsync(0);
    Frames(2);
    LoadingStartManager* loading = LoadingStartManager::Instance;
    ASSERT_NE(loading, nullptr);
    // 302 frames, just over 5 s, after which the label has reached the value it holds at.
    Frames(60 * 5 + 2);
    EXPECT_EQ(loading->label(), "90%");
    Frames(60 * 3);  // long past the 0.5 s wait: still held by the main scene
    EXPECT_EQ(loading->label(), "90%");
    mainLoaded = true;
    // Half a second covers both the step to 100% and the whole fade.
    Frames(30);
    EXPECT_EQ(loading->label(), "100%");
    EXPECT_FALSE(loading->group);  // no group in this scene; the fade still ran to its end
    EXPECT_LE(loading->alpha(), 0.f);
    // It survives the replacement of the start scene.
    EXPECT_EQ(loading->gameObject()->scene(), engine->DontDestroyScene());
}

TEST_F(StartUpTest, SingletonIsCreatedFromItsResourceWithoutKeepingIt) {
    mv::Resources::Register("SoundManager", mv::MakePrefab("SoundManager", [](mv::GameObject& go) {
                                go.AddComponent<SoundManager>();
                            }));
    // No manager exists yet, so the first call builds one from the resource registered under that
    // name.
    SoundManager* made = SoundManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "moonvale::SoundManager");
    // A manager built this way stays in the current scene, unlike one found in a scene, which the
    // test for the kept singleton sees moved to the lasting scene.
    EXPECT_NE(made->gameObject()->scene(), engine->DontDestroyScene());
    // A second call returns the manager already made and does not build another.
    EXPECT_EQ(SoundManager::Instance(), made);
}

TEST_F(StartUpTest, SingletonWithoutResourceOrInstanceIsNone) {
    // The lookup gives null and does not throw, so a caller has to be ready for null.
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_FALSE(SoundManager::IsInstantiated());
}

TEST_F(StartUpTest, KeptSingletonBeatsACopyInANewScene) {
    mv::SceneManager::RegisterScene(1, "Main", [](mv::Scene&) {
        mv::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    });
    mv::SceneManager::LoadSceneAsync(1);
    Frames(1);
    SoundManager* kept = SoundManager::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->gameObject()->scene(), engine->DontDestroyScene());  // found: kept alive
    mv::SceneManager::LoadSceneAsync(1);  // the main scene again, with its own copy
    Frames(2);
    // The older manager wins, so pointers to it taken before the reload stay valid.
    EXPECT_EQ(SoundManager::Instance(), kept);
    EXPECT_EQ(FindObjectsOfType<SoundManager>(true).size(), 1u);
}

TEST_F(StartUpTest, CameraPosesByMode) {
    auto* rig = mv::GameObject::Create("Rig")->AddComponent<CameraController>();
    mv::GameObject* cam = mv::GameObject::Create("Cam");
    rig->camera = cam->AddComponent<mv::Camera>();
    cam->transform().SetPosition({3.f, 4.f, 5.f});
    cam->transform().SetEulerAngles({10.f, 20.f, 0.f});
    // Run mode sets only x: (3, 4, 5) becomes (-84, 4, 5), and the rotation is left as it was.
    rig->CamType = CameraType::Run;
    Frames(2);
    EXPECT_EQ(cam->transform().position(), glm::vec3(-84.f, 4.f, 5.f));
    glm::vec3 e = cam->transform().eulerAngles();
    EXPECT_NEAR(e.x, 10.f, 1e-3f);
    EXPECT_NEAR(e.y, 20.f, 1e-3f);
    rig->CamType = CameraType::Ingame;
    Frames(1);
    e = cam->transform().eulerAngles();
    // Euler angles may come back just under 360 for a rotation near zero. Shifting by 180, taking
    // the remainder and shifting back turns 359.999 into -0.001, so both forms pass.
    EXPECT_NEAR(glm::length(glm::vec3(std::fmod(e.x + 180.f, 360.f) - 180.f, std::fmod(e.y + 180.f, 360.f) - 180.f,
                                      std::fmod(e.z + 180.f, 360.f) - 180.f)),
                0.f, 1e-3f);
    rig->CamType = CameraType::Lobby;
    Frames(1);
    EXPECT_NEAR(cam->transform().eulerAngles().y, 58.9458f, 1e-3f);
}

}  // namespace

TEST_F(StartUpTest, ApplicationStateChangesReachTheLoadingScreen) {
    mv::SceneManager::RegisterScene(0, "Start", [](mv::Scene&) {
        mv::GameObject::Create("Loading")->AddComponent<LoadingStartManager>();
    });
    mv::SceneManager::LoadSceneAsync(0);
    // The loading screen has to be awake before the events are raised, or they would not reach it.
    Frames(2);
    mv::AppEvents::Raise(mv::AppEvent::Background);
    mv::AppEvents::Raise(mv::AppEvent::Foreground);
    EXPECT_TRUE(mv::Debug::Contains("App State is Background"));
    EXPECT_TRUE(mv::Debug::Contains("App State is Foreground"));
}

// The start scene starts the app-open platform and loads its ad; the ad's events
// reach the manager through the platform, also on an engine made after an earlier one.
TEST_F(StartUpTest, TheLaunchLoadsTheAppOpenAdThroughItsPlatform) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        if (run) {
            // The old engine is destroyed first. Assigning the new one directly would construct it
            // while the old one still existed.
            engine.reset();
            engine = std::make_unique<mv::Engine>();
            for (int i = 0; i < 3; ++i) mv::SceneManager::RegisterScene(i, "S" + std::to_string(i), [](mv::Scene&) {});
        }
        AppOpenAdManager& appOpen = *AppOpenAdManager::Instance();
        // The fields are cleared by hand so that the second run cannot pass on what the first run
        // left in the manager.
        appOpen.appOpenAd = appOpen.isShowingAd = false;
        appOpen.numberRequest = 0;
        // Checked in both runs: on the second it shows that the platform's initialised state ended
        // with the first engine.
        EXPECT_FALSE(AppOpenAdPlatform::Initialized());
        mv::SceneManager::RegisterScene(0, "Start", [](mv::Scene&) {
            mv::GameObject::Create("Loading")->AddComponent<LoadingStartManager>();
        });
        mv::SceneManager::LoadSceneAsync(0);
        Frames(2);
        EXPECT_TRUE(AppOpenAdPlatform::Initialized());
        // One request has gone out but the ad has not arrived, so the manager does not hold it
        // yet.
        EXPECT_EQ(HouseAdNetwork::Get().requests(AdSlot::AppOpen), 1);
        EXPECT_FALSE(appOpen.appOpenAd);
        Frames(60);  // past the network's latency
        EXPECT_TRUE(AppOpenAdPlatform::IsLoaded());
        EXPECT_TRUE(appOpen.appOpenAd);
        EXPECT_TRUE(mv::Debug::Contains("App open ad loaded with response : HouseAds"));
        // Otherwise the second run could match the line logged by the first.
        mv::Debug::ClearMessages();
    }
}
