// Six days into a run (2^19 s, where a clock kept in float stops moving) every
// timed thing still advances: the clocks, waits, delayed destroys, endless tweens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

class Waiter : public Component {
public:
    std::vector<std::string> log;
    Routine AfterWait(float s) {
        co_await Wait(s);
        log.push_back("waited");
    }
    Routine AfterRealtime(float s) {
        co_await WaitRealtime(s);
        log.push_back("waited");
    }
};

class SixDaysIn : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->Tick(524288.f + 0.5f);  // one long frame: the game has run six days
    }
};

TEST_F(SixDaysIn, ClocksAdvanceByEveryFrame) {
    const double t0 = Time::time(), u0 = Time::unscaledTime();
    const int64_t f0 = Time::frameCount();
    Frames(60);
    EXPECT_NEAR(Time::time() - t0, 1.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime() - u0, 1.0, 1e-4);
    EXPECT_EQ(Time::frameCount() - f0, 60);
}

TEST_F(SixDaysIn, WaitsEnd) {
    for (bool realtime : {false, true}) {
        SCOPED_TRACE(realtime ? "realtime" : "game time");
        auto* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
        w->StartCoroutine(realtime ? w->AfterRealtime(1.f) : w->AfterWait(1.f));
        Frames(30);
        EXPECT_TRUE(w->log.empty());
        Frames(40);
        EXPECT_EQ(w->log, std::vector<std::string>{"waited"});
    }
}

TEST_F(SixDaysIn, DelayedDestroyHappens) {
    Ref<GameObject> go = GameObject::Create("Doomed");
    Destroy(go.get(), 1.f);
    Frames(30);
    EXPECT_TRUE(go);
    Frames(40);
    EXPECT_FALSE(go);
}

// A tween that has itself looped for six days.
TEST_F(SixDaysIn, EndlessTweenKeepsMoving) {
    GameObject* go = GameObject::Create("Target");
    float value = 0.f;
    Tweens::To<float>(go, [&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    engine->Tick(524288.f);  // a whole number of loops: back at the start of one
    Frames(15);
    const float quarter = value;
    Frames(15);
    EXPECT_NEAR(quarter, 2.5f, 0.2f);
    EXPECT_NEAR(value, 5.f, 0.2f);
}

}  // namespace
