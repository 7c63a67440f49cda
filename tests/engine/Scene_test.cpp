/*
 * Drives SceneManager through load, additive load, unload and keep-alive, and checks which objects
 * live on and which scene is active. The fixture registers three scene builders, and a test asks
 * for one of them by build index, then ticks the engine so that the request is carried out.
 * Results are read through Ref handles, which turn null once their object is destroyed, and
 * through counters for builder runs, updates and destroyed components. Requests are not carried
 * out at the call, so a check placed before the next frame would still see the old scenes.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {
// Kept outside Marker because the count has to outlive the components it counts.
int g_destroyed = 0;

class Marker : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
    void OnDestroy() override { ++g_destroyed; }
};

// Scene 0 "Lobby" holds Lobby (with a child), scene 1 "Level" holds Level, scene 2 "Overlay" holds Overlay.
class SceneTest : public mvtest::EngineTest {
protected:
    // The counter is global, so it is zeroed here to keep one test's destroyed components out of
    // the next test's count.
    void SetUp() override {
        EngineTest::SetUp();
        g_destroyed = 0;
        // The list's element type is deduced from the first entry, which is why only that one
        // spells out std::pair.
        for (auto [index, name] : {std::pair{0, "Lobby"}, {1, "Level"}, {2, "Overlay"}}) {
            // The builder runs later, during a load, so it takes its own std::string copy of the
            // name. It also writes to the fixture through this, so it may only run while the
            // fixture exists.
            SceneManager::RegisterScene(index, name, [this, n = std::string(name)](Scene& s) {
                ++builds;
                built.push_back(&s);
                auto* go = GameObject::Create(n);
                go->AddComponent<Marker>();
                // Lobby is the one scene with two Markers. Unloading it adds 2 to g_destroyed,
                // while Level and Overlay add 1 each.
                if (n == "Lobby") {
                    auto* child = GameObject::Create("Child");
                    child->transform().SetParent(&go->transform());
                    child->AddComponent<Marker>();
                }
            });
        }
    }
    // Asks for the scene and runs the one frame that builds it. The lookup by scene name works
    // because each builder names its root object after its scene.
    Ref<GameObject> Load(int index, LoadSceneMode mode = LoadSceneMode::Single) {
        SceneManager::LoadSceneAsync(index, mode);
        Frames(1);
        return GameObject::Find(SceneManager::NameOf(index));
    }
    int builds = 0;
    std::vector<Scene*> built;
};
}  // namespace

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndUnloadDestroysOnlyItsObjects) {
    Ref<GameObject> lobby = Load(0);
    Ref<GameObject> child = GameObject::Find("Lobby/Child");
    Ref<GameObject> overlay = Load(2, LoadSceneMode::Additive);
    ASSERT_TRUE(lobby && child && overlay);
    EXPECT_EQ(SceneManager::LoadedBuildIndices(), (std::vector<int>{0, 2}));
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    EXPECT_EQ(overlay->scene(), SceneManager::GetSceneByBuildIndex(2)) << "built into its own scene";
    Ref<Marker> overlayMarker = overlay->GetComponent<Marker>();

    auto op = SceneManager::UnloadSceneAsync(2);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::LoadedBuildIndices(), (std::vector<int>{0}));
    EXPECT_FALSE(overlay) << "handles of the unloaded scene's objects read null";
    EXPECT_FALSE(overlayMarker);
    // Overlay's single Marker. The two in Lobby must not be counted, or this would read 3.
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_TRUE(lobby && child);
    EXPECT_EQ(GameObject::Find("Overlay"), nullptr);
}

TEST_F(SceneTest, SingleLoadReplacesEveryLoadedScene) {
    Ref<GameObject> lobby = Load(0);
    Ref<GameObject> child = GameObject::Find("Lobby/Child");
    Ref<GameObject> overlay = Load(2, LoadSceneMode::Additive);
    Ref<GameObject> level = Load(1);
    EXPECT_FALSE(lobby);
    EXPECT_FALSE(child) << "children go with their scene";
    EXPECT_FALSE(overlay);
    // Lobby, its child and Overlay had one Marker each. Level's Marker is new and still alive.
    EXPECT_EQ(g_destroyed, 3);
    ASSERT_TRUE(level);
    EXPECT_EQ(SceneManager::LoadedBuildIndices(), (std::vector<int>{1}));
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneTest, ObjectKeptAliveSurvivesASingleLoadAndKeepsUpdating) {
    Ref<GameObject> lobby = Load(0);
    Ref<GameObject> child = GameObject::Find("Lobby/Child");
    SceneManager::DontDestroyOnLoad(child.get());  // keeps the whole tree, from its root
    Ref<Marker> marker = lobby->GetComponent<Marker>();
    Load(1);
    ASSERT_TRUE(lobby && child && marker);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(lobby->scene()->buildIndex(), -1);
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the keep-alive scene is not counted";
    // Earlier frames have already updated the marker, so the check compares against a baseline
    // instead of a fixed number.
    const int before = marker->updates;
    Frames(2);
    EXPECT_EQ(marker->updates, before + 2);
    Load(0);
    // The second load builds another object named Lobby, so the old handle is checked rather than
    // a lookup by name.
    EXPECT_TRUE(lobby) << "still alive after a second load";
}

TEST_F(SceneTest, AsyncLoadCompletesOnTheFrameAfterItWasAsked) {
    Load(0);
    // Asks from inside Update, in the middle of a frame, whereas Load asks between frames. The
    // state right after the call is stored because the test itself can look only between frames.
    struct Requester : Component {
        std::shared_ptr<AsyncOperation> op;
        bool doneInSameFrame = false;
        void Update() override {
            // Without this guard each further Update would ask for another load.
            if (op) return;
            op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
            doneInSameFrame = op->isDone();
        }
    };
    auto* r = GameObject::Create("Requester")->AddComponent<Requester>();
    int completions = 0;
    const int before = builds;
    Frames(1);  // Start and the first Update ask for the load
    ASSERT_TRUE(r->op);
    r->op->OnCompleted([&](AsyncOperation&) { ++completions; });
    EXPECT_FALSE(r->doneInSameFrame);
    EXPECT_FALSE(r->op->isDone());
    EXPECT_LT(r->op->progress(), 1.f);
    EXPECT_EQ(builds, before);
    Frames(1);
    EXPECT_TRUE(r->op->isDone());
    EXPECT_EQ(r->op->progress(), 1.f);
    EXPECT_EQ(builds, before + 1);
    EXPECT_EQ(completions, 1);
    // A callback added after completion runs at once.
    r->op->OnCompleted([&](AsyncOperation&) { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneTest, ActiveSceneFollowsLoadsUnloadsAndExplicitChoice) {
    Load(0);
    Load(2, LoadSceneMode::Additive);
    Scene* overlay = SceneManager::GetSceneByBuildIndex(2);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    ASSERT_TRUE(SceneManager::SetActiveScene(overlay));
    auto* made = GameObject::Create("MadeNow");
    EXPECT_EQ(made->scene(), overlay) << "new objects go to the active scene";
    // The scene being unloaded is the active one, so the manager has to pick a replacement.
    // Neither overlay nor made is used after this.
    SceneManager::UnloadSceneAsync(2);
    Frames(1);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0) << "another loaded scene becomes active";
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
}

TEST_F(SceneTest, BuilderObjectsGoToTheSceneBeingBuiltNotTheActiveOne) {
    Load(0);
    Load(1, LoadSceneMode::Additive);
    ASSERT_EQ(built.size(), 2u);
    Ref<GameObject> level = GameObject::Find("Level");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->scene(), built[1]);
    EXPECT_EQ(built[1]->name(), "Level");
    EXPECT_EQ(built[1]->rootCount(), 1);
}

TEST_F(SceneTest, BadRequestsLogErrorsAndChangeNothing) {
    Load(0);
    // No scene has index 7. The caller still gets an operation, already done, so code waiting on
    // it does not hang.
    auto op = SceneManager::LoadSceneAsync(7);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(Debug::Contains("build index 7"));
    SceneManager::UnloadSceneAsync(1);  // not loaded
    Frames(1);
    EXPECT_TRUE(Debug::Contains("Scene to unload is invalid"));
    EXPECT_EQ(SceneManager::LoadedBuildIndices(), (std::vector<int>{0}));
}
