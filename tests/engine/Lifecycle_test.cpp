/*
 * Checks when component callbacks run, and how activation, destruction, lookup and time scaling
 * behave, by stepping whole frames through the engine fixture. Probe appends its callbacks to the
 * shared g_calls, which the tests compare with an exact sequence and clear again when only later
 * calls matter. Counter serves where just the number of updates counts.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {
// Outlives a single test, so SetUp must empty it or an exact comparison would also see the calls
// of the test before.
std::vector<std::string> g_calls;

class Probe : public Component {
public:
    // Read at the moment of each call, so a new id shows only in later entries: Awake has already
    // logged "p.Awake" by the time AddComponent returns.
    std::string id = "p";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Overrides no callback, which is what makes its hook entry for update come out false.
class Quiet : public Component {};

class LifecycleTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, PrefabComponentsAwakeOnlyAfterTheWholeTreeIsBuilt) {
    std::string seenId;
    struct Reader : Component {
        std::string* out = nullptr;
        std::string value;
        // Copies the field out at the moment Awake runs. If Awake ran inside AddComponent, the
        // builder would not have set value yet and seenId would stay empty.
        void Awake() override { *out = value; }
    };
    auto prefab = MakePrefab("Thing", [&](GameObject& root) {
        auto* r = root.AddComponent<Reader>();
        r->out = &seenId;
        r->value = "set-by-builder";  // a field set after AddComponent must be seen by Awake
    });
    GameObject* go = Instantiate(prefab);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(seenId, "set-by-builder");
    // The source here is a live object instead of a prefab; the copy is a separate object whose
    // name gains no suffix.
    GameObject* copy = Instantiate(go);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, go);
    EXPECT_EQ(copy->name(), "Thing");
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndStopsUpdates) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform());
    auto* counter = child->AddComponent<Counter>();
    auto* probe = child->AddComponent<Probe>();
    probe->id = "c";
    Frames(2);
    EXPECT_EQ(counter->updates, 2);
    g_calls.clear();
    // Only the parent's own flag changes. The child keeps activeSelf true but is inactive through
    // its parent, and its component is told at once, without waiting for a frame.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
    // These three frames must add nothing to the count of 2; the one frame after reactivation then
    // brings it to 3.
    Frames(3);
    EXPECT_EQ(counter->updates, 2);
    g_calls.clear();
    parent->SetActive(true);
    // Coming back sends OnEnable alone: Awake is not repeated.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnEnable"}));
    Frames(1);
    EXPECT_EQ(counter->updates, 3);
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    auto* go = GameObject::Create("Sleeper");
    // Deactivated before the component is added, so AddComponent sends no callbacks and Awake
    // waits for the first activation.
    go->SetActive(false);
    go->AddComponent<Probe>();
    Frames(1);
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesGoNull) {
    auto* go = GameObject::Create("Doomed");
    auto* child = GameObject::Create("Kid");
    child->transform().SetParent(&go->transform());
    Ref<GameObject> ref(go);
    Ref<GameObject> childRef(child);
    Ref<Probe> probe(go->AddComponent<Probe>());
    Frames(1);
    g_calls.clear();
    // Only marks the object. It still gets Update and LateUpdate in the coming frame, and then
    // OnDisable and OnDestroy; its child goes with it.
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probe);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
    auto* go = GameObject::Create("Later");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // At 1/60 s a frame, 29 frames are about 0.483 s, just short of the delay. Two more make about
    // 0.517 s, so the test does not depend on how frame 30, right at 0.5 s, is rounded.
    Frames(29);
    EXPECT_TRUE(ref);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndComponentsWithoutHooksAreSkipped) {
    auto* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    go->AddComponent<Quiet>();
    c->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(c->updates, 0);
    c->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(c->updates, 2);
    // The hook table is kept per type and tells whether the type has an update callback at all,
    // whatever the enabled state of an instance.
    EXPECT_TRUE(ComponentHooks::Of<Counter>().update);
    EXPECT_FALSE(ComponentHooks::Of<Quiet>().update);
}

TEST_F(LifecycleTest, FindByNameAndPathSkipsInactive) {
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&canvas->transform());
    auto* button = GameObject::Create("Button");
    button->transform().SetParent(&panel->transform());
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Button"), button);
    // Switching off the middle object hides the button from lookup by path and by bare name,
    // although the button's own flag is untouched.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
}

TEST_F(LifecycleTest, TimeScaleZeroStillUpdatesWithZeroDelta) {
    struct DeltaReader : Component {
        // Starts at a value no frame delta has, so reading 0 later proves that Update ran while
        // time stood still.
        float last = -1;
        void Update() override { last = Time::deltaTime(); }
    };
    auto* r = GameObject::Create()->AddComponent<DeltaReader>();
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(r->last, 0.f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.f);
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_NEAR(r->last, 1.f / 60.f, 1e-6);
}

TEST_F(LifecycleTest, FixedUpdateRunsAtFiftyStepsPerSecond) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = GameObject::Create()->AddComponent<Fixed>();
    // Sixty frames make one second, which holds 50 steps of 0.02 s; one step either way is allowed
    // for rounding in the accumulated time.
    Frames(60);
    EXPECT_NEAR(f->steps, 50, 1);
}
