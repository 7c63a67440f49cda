// The Bodyguard's fruit game in the real role-action scene: what a drop costs,
// how fast each fruit falls, the drag, the tutorial level and the end.
#include <functional>

#include "content/RoleGamesDump.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/roles/Bodyguard.h"
#include "game/roles/Guardian.h"
#include "game/roles/MevaltObstacle.h"
#include "tests/support/RoleFixture.h"

using namespace moonvale;

namespace {

class FruitGameTest : public mvtest::RoleTest {
protected:
    Bodyguard& Game() { return *Am().Bodyguard->GetComponent<Bodyguard>(); }
    // The Bodyguard's game on `level`, 2.1 s after its set switched on (play has begun off level 3).
    Bodyguard& OpenGame(int level) {
        Open(Role::Bodyguard, level);
        Seconds(11.1f);
        return Game();
    }
    // A fruit of `speed` made now, high above the lawn, where no fruit of the tree falls.
    MevaltObstacle& Drop(float speed, glm::vec3 at = {30.f, 30.f, 42.f}) {
        auto prefab = mv::MakePrefab("TestFruit", [speed](mv::GameObject& root) {
            auto* c = root.AddComponent<mv::SphereCollider>();
            c->radius = 0.3f;
            c->isTrigger = true;
            auto* body = root.AddComponent<mv::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            root.AddComponent<MevaltObstacle>()->speed = speed;
        });
        return *mv::Instantiate(prefab, at, glm::quat(1.f, 0.f, 0.f, 0.f))->GetComponent<MevaltObstacle>();
    }
    // Units fallen per second over ten frames.
    float FallSpeed(MevaltObstacle& f) {
        Frames(1);
        float y = f.transform().position().y;
        Frames(10);
        return (y - f.transform().position().y) * 6.f;
    }
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        mv::Input::FeedPress(mv::CanvasScaler::CanvasToScreen(from));
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            mv::Input::FeedMove(mv::CanvasScaler::CanvasToScreen(from + (to - from) * (static_cast<float>(i) / frames)));
            Frames(1);
        }
        mv::Input::FeedRelease(mv::CanvasScaler::CanvasToScreen(to));
        Frames(1);
    }
};

TEST_F(FruitGameTest, ADropCostsAQuarterToLevelTenAndMoreFromEleven) {
    const struct { int level; float cost; } table[] = {{1, 0.25f}, {10, 0.25f}, {11, 0.45f}, {40, 0.45f}};
    for (auto c : table) EXPECT_FLOAT_EQ(MevaltObstacle::DropCost(c.level), c.cost) << c.level;
    for (int level : {10, 11}) {
        SCOPED_TRACE(level);
        ActionManager& am = Open(Role::Bodyguard, level);
        Seconds(9.5f);
        am.countdown = true;
        const float before = am.health;
        MevaltObstacle& f = Drop(3.5f, {19.5f, 0.6f, 36.5f});  // over the lawn, clear of the catcher
        mv::Ref<MevaltObstacle> fruit(&f);
        Seconds(0.3f);
        EXPECT_TRUE(f.landed());
        EXPECT_NEAR(am.health, before - MevaltObstacle::DropCost(level), 1e-5f);
        EXPECT_EQ(Played(GameSound::Fruit_drop), 1);
        Seconds(1.f);
        EXPECT_FALSE(fruit);  // gone a second after landing
        TearDown();
        SetUp();
    }
}

TEST_F(FruitGameTest, FallSpeedsWithAndWithoutHelpAndLate) {
    const struct { int level; bool help; float speed, falls; } cases[] = {
        {7, false, 3.f, 3.f}, {7, true, 3.f, 3.f},  // 3 - 1.5 = 1.5 is below 2: raised back
        {7, false, 4.f, 4.f}, {7, true, 4.f, 2.5f}, {12, false, 4.f, 5.f}, {12, false, 1.f, 3.5f},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " help " << c.help << " speed " << c.speed);
        ActionManager& am = Open(Role::Bodyguard, c.level);
        am.countdown = true;
        am.health = 1.f;
        am.BonusSpeed = c.help;
        MevaltObstacle& f = Drop(c.speed);
        EXPECT_NEAR(FallSpeed(f), c.falls, 0.02f);
        TearDown();
        SetUp();
    }
}

// The label adds 20 % a help, but the game's rule slows each fruit made after a help by
// 1.5 once, however many helps were granted.
TEST_F(FruitGameTest, BodyguardHelpsSlowEachNewFruitOnceWhileTheLabelAddsTwentyPercentEach) {
    ActionManager& am = Open(Role::Bodyguard, 7);
    am.countdown = true;
    am.health = 1.f;
    EXPECT_NEAR(FallSpeed(Drop(5.f)), 5.f, 0.02f) << "before any help";
    const struct { int count; const char* label; } helps[] = {{1, "Slow 20 %"}, {2, "Slow 40 %"}};
    for (auto h : helps) {
        SCOPED_TRACE(testing::Message() << "help " << h.count);
        am.count = h.count;
        am.ShowHelp();
        EXPECT_TRUE(am.BonusSpeed);
        EXPECT_EQ(am.Slow->text(), h.label);
        EXPECT_TRUE(am.Slow->gameObject()->activeInHierarchy());
        EXPECT_NEAR(FallSpeed(Drop(5.f)), 5.f - MevaltObstacle::kHelpSlow, 0.02f);
    }
}

TEST_F(FruitGameTest, OnlySidewaysDragsMoveTheCatcher) {
    Bodyguard& b = OpenGame(7);
    ASSERT_TRUE(b.Play);
    const float x = b.transform().position().x;
    Drag({540.f, 1500.f}, {540.f, 900.f}, 20);
    Frames(5);
    EXPECT_FLOAT_EQ(b.transform().position().x, x);
    Drag({540.f, 1500.f}, {240.f, 1500.f}, 20);
    EXPECT_LT(b.transform().position().x, x - 0.5f);
}

TEST_F(FruitGameTest, TheCountdownOffHidesEveryFruitForGoodAndStopsTheSpawner) {
    Bodyguard& b = OpenGame(7);
    Seconds(2.f);
    ASSERT_GT(b.spawned(), 1);
    ASSERT_FALSE(MevaltObstacle::Live().empty());
    Am().countdown = false;
    Frames(2);
    for (MevaltObstacle* f : MevaltObstacle::Live()) EXPECT_FALSE(f->gameObject()->activeSelf());
    EXPECT_FALSE(b.Play);
    const int spawned = b.spawned();
    Am().countdown = true;
    Seconds(2.f);
    EXPECT_EQ(b.spawned(), spawned);
    for (MevaltObstacle* f : MevaltObstacle::Live()) EXPECT_FALSE(f->gameObject()->activeSelf());
    EXPECT_FALSE(b.Play);
}

// The fruit belong to the role-action scene, not to the main scene that stays
// loaded: once the game's scene is unloaded no fruit is left anywhere.
TEST_F(FruitGameTest, TheFruitGoWithTheGamesScene) {
    Bodyguard& b = OpenGame(7);
    Seconds(2.f);
    ASSERT_GT(b.spawned(), 1);
    ASSERT_FALSE(MevaltObstacle::Live().empty());
    const mv::Scene* own = b.gameObject()->scene();
    for (MevaltObstacle* f : MevaltObstacle::Live()) EXPECT_EQ(f->gameObject()->scene(), own);
    mv::SceneManager::UnloadSceneAsync(2);
    Frames(2);
    EXPECT_TRUE(MevaltObstacle::Live().empty());
    for (auto& scene : engine->scenes())
        for (auto& o : scene->objects()) EXPECT_EQ(o->GetComponent<MevaltObstacle>(), nullptr) << o->name();
}

TEST_F(FruitGameTest, APauseIsNotAnEnd) {
    Bodyguard& b = OpenGame(7);
    Seconds(1.f);
    GamePause::Hold(this);
    Frames(30);
    GamePause::Release(this);
    Frames(2);
    EXPECT_TRUE(b.Play);
    const int spawned = b.spawned();
    Seconds(1.6f);
    EXPECT_GT(b.spawned(), spawned);
}

TEST_F(FruitGameTest, LevelThreeHoldsFruitAndTimerUntilTheTutorialIsTapped) {
    Bodyguard& b = OpenGame(3);
    ASSERT_TRUE(Shown(b.Tutorial));
    const float timer = Am().timer;
    Seconds(3.f);
    EXPECT_EQ(b.spawned(), 0);
    EXPECT_FALSE(Am().countdown);
    EXPECT_FLOAT_EQ(Am().timer, timer);
    Tap({540.f, 1400.f});
    EXPECT_FALSE(Shown(b.Tutorial));
    EXPECT_TRUE(b.Play && Am().countdown);
    EXPECT_TRUE(Shown(Am().GetHelp_BodyguardObj));
    Seconds(0.8f);
    EXPECT_EQ(b.spawned(), 1);
}

TEST_F(FruitGameTest, AnAxeOnTheVillagerCostsAQuarterOnlyWhileTheClockRuns) {
    ActionManager& am = Open(Role::Bodyguard, 7);
    mv::GameObject* guardian = mv::GameObject::Find("Guardian");
    EXPECT_EQ(guardian, nullptr);  // inactive in the scene
    am.health = 1.f;
    auto axe = [] {
        mv::GameObject* go = mv::GameObject::Create("Axe");
        return go->AddComponent<FallingAxe>();
    };
    mv::GameObject* villager = mv::GameObject::Create("Victim");
    auto* c = villager->AddComponent<mv::CharacterController>();
    FallingAxe* idle = axe();
    am.countdown = false;
    idle->OnTriggerEnter(c);
    EXPECT_FLOAT_EQ(am.health, 1.f);
    FallingAxe* hit = axe();
    am.countdown = true;
    hit->OnTriggerEnter(c);
    hit->OnTriggerEnter(c);
    EXPECT_FLOAT_EQ(am.health, 0.75f);
}

}  // namespace

namespace {

class ShieldTest : public FruitGameTest {
protected:
    // The Guardian's set switched on over the orchard, its start card tapped.
    Guardian& Play() {
        Open(Role::Bodyguard, 7);
        Am().health = 1.f;
        Am().timer = 30.f;
        mv::GameObject* set = nullptr;
        for (auto& scene : engine->scenes())
            for (auto& o : scene->objects())
                if (o->name() == "Guardian" && !o->transform().parent()) set = o.get();
        EXPECT_NE(set, nullptr);
        set->SetActive(true);
        Frames(2);
        Guardian* g = set->GetComponentInChildren<Guardian>();
        g->CLickClose();
        Frames(1);
        return *g;
    }
    float X(Guardian& g) { return g.transform().position().x; }
};

// The shield used to move by the finger's speed times the game's frame time:
// at a higher time scale (or a lower frame rate) the same drag flung it far.
// It now goes as far as the finger does, whatever the time scale, and stops
// where the finger let go.
TEST_F(ShieldTest, TheShieldFollowsTheFingerAsFarAtEveryTimeScaleAndStopsThere) {
    struct Case { float timeScale; int frames; };
    for (const Case c : {Case{1.f, 20}, Case{5.f, 20}, Case{1.f, 6}, Case{5.f, 40}}) {
        Guardian& g = Play();
        mv::Time::SetTimeScale(c.timeScale);
        const float x = X(g);
        Drag({400.f, 1500.f}, {700.f, 1500.f}, c.frames);  // 300 canvas units to the right
        Frames(30);
        const float moved = X(g) - x;
        EXPECT_NEAR(moved, 300.f * Guardian::kUnitsPerCanvas, 0.05f) << "time scale " << c.timeScale << ", " << c.frames
                                                                      << " frames";
        Frames(30);
        EXPECT_NEAR(X(g) - x, moved, 1e-3f) << "at rest once the finger is off";
        Drag({700.f, 1500.f}, {700.f, 900.f}, c.frames);  // straight up
        Frames(30);
        EXPECT_NEAR(X(g) - x, moved, 1e-3f) << "an upward drag moves nothing";
        mv::Time::SetTimeScale(1.f);
        TearDown();
        SetUp();
    }
}

TEST_F(ShieldTest, ALongDragKeepsTheShieldOverTheLawn) {
    Guardian& g = Play();
    Drag({100.f, 1500.f}, {1000.f, 1500.f}, 20);
    Drag({100.f, 1500.f}, {1000.f, 1500.f}, 20);
    Frames(30);
    EXPECT_NEAR(X(g), Guardian::kShieldHigh, 0.05f);
    Drag({1000.f, 1500.f}, {0.f, 1500.f}, 20);
    Drag({1000.f, 1500.f}, {0.f, 1500.f}, 20);
    Frames(30);
    EXPECT_NEAR(X(g), Guardian::kShieldLow, 0.05f);
}

// The "minigame" dump keeps the Bodyguard's last figures after its game ends and
// its scene goes, until the next role scene loads.
TEST_F(FruitGameTest, TheDumpKeepsTheLastGamesFiguresUntilTheNextRoleScene) {
    RegisterRoleGamesDump();
    mv::AutomationDriver driver([this] { Frames(1); });
    Bodyguard& b = OpenGame(7);
    Seconds(2.f);
    ASSERT_GT(b.spawned(), 1);
    const int spawned = b.spawned();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the game's set hidden", [this] { Am().Bodyguard->SetActive(false); }},
        {"the role scene unloaded", [] { mv::SceneManager::UnloadSceneAsync(2); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        Frames(2);
        const nlohmann::json dump = driver.Dump()["minigame"];
        ASSERT_TRUE(dump.contains("bodyguard")) << what << ": " << dump.dump();
        EXPECT_EQ(dump["bodyguard"]["spawned"], spawned) << what;
        EXPECT_TRUE(dump["bodyguard"]["dropped"].is_number()) << what;
    }
    mv::SceneManager::LoadSceneAsync(2, mv::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_FALSE(driver.Dump()["minigame"].contains("bodyguard")) << "a new role scene starts afresh";
}

}  // namespace
