/*
 * Tests how coroutines owned by a component start, wait, nest and end. Runner supplies small
 * routines that leave traces in a log, a tick counter and a flag set when a frame is destroyed;
 * the tests start them, step frames and compare the traces. StartCoroutine runs a routine at once
 * up to its first wait, and the scheduler resumes it during later frames. A routine ends by
 * finishing, by being stopped, or when its object is deactivated or destroyed, and its frame must
 * then be freed.
 */
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {
// Sets *flag when the routine's frame is destroyed (ended, stopped or abandoned).
struct FrameGuard {
    // Must outlive the coroutine frame, since the destructor writes through it.
    bool* flag;
    ~FrameGuard() { *flag = true; }
};

class Runner : public Component {
public:
    std::vector<std::string> log;
    int ticks = 0;
    bool frameGone = false;
    // Point these elsewhere to watch a routine that outlives its component.
    bool* goneFlag = &frameGone;
    // DestroySelf writes here because the runner's own log dies with the runner; a test that
    // destroys the runner points this at a local.
    std::vector<std::string>* sink = &log;

    Routine AfterWait(float s) {
        co_await Wait(s);
        log.push_back("waited");
    }
    Routine AfterRealtime(float s) {
        co_await WaitRealtime(s);
        log.push_back("waited");
    }
    // Never finishes by itself, so it ends only from outside. Ticks count one for the start plus
    // one for each resumption.
    Routine EveryFrame() {
        FrameGuard guard{goneFlag};
        while (true) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine Until(std::function<bool()> pred) {
        co_await WaitUntil(std::move(pred));
        log.push_back("held");
    }
    // The name is taken by value so the coroutine frame keeps its own copy across waits. With zero
    // frames it runs to its end without suspending.
    Routine Inner(std::string name, int frames) {
        log.push_back(name + ".begin");
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        log.push_back(name + ".end");
    }
    Routine Outer() {
        log.push_back("outer.begin");
        co_await Inner("a", 2);
        co_await Inner("b", 0);
        log.push_back("outer.end");
    }
    Routine WaitFor(RoutineHandle other) {
        co_await other;
        log.push_back("other ended");
    }
    // Deactivating the owner does not cut the running code short: the routine goes on to its next
    // wait and is ended there.
    Routine DeactivateSelf() {
        FrameGuard guard{goneFlag};
        co_await NextFrame();
        gameObject()->SetActive(false);
        log.push_back("after deactivate");
        co_await NextFrame();
        log.push_back("resumed");  // never: the object is inactive
    }
    Routine DestroySelf() {
        co_await NextFrame();
        Destroy(gameObject());
        sink->push_back("after destroy");
        co_await NextFrame();
        sink->push_back("resumed");
    }
    // The child routine is created and awaited when the owner is already inactive, so its body
    // must not begin.
    Routine DeactivateBeforeChild() {
        gameObject()->SetActive(false);
        co_await Inner("child", 1);
    }
    Routine StartMany(int n) {
        for (int i = 0; i < n; ++i) StartCoroutine(EveryFrame());
        co_await NextFrame();
        log.push_back("starter resumed");
    }
};

class RoutineTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because creating objects needs the engine.
        EngineTest::SetUp();
        go = GameObject::Create("Runner");
        r = go->AddComponent<Runner>();
    }
    RoutineScheduler& Scheduler() { return engine->Module<RoutineScheduler>(); }
    GameObject* go = nullptr;
    Runner* r = nullptr;
};

using Strings = std::vector<std::string>;
}  // namespace

TEST_F(RoutineTest, WaitFollowsScaledTimeAndStandsStillAtTimeScaleZero) {
    r->StartCoroutine(r->AfterWait(1.f));
    // Waits are checked a few frames either side of the due time, so rounding in the summed frame
    // times cannot decide the result.
    Frames(54);  // 0.9 s
    EXPECT_TRUE(r->log.empty());
    Time::SetTimeScale(0.f);
    Frames(600);
    EXPECT_TRUE(r->log.empty()) << "ten real seconds at time scale 0";
    Time::SetTimeScale(2.f);
    Frames(4);  // 0.9 + 4 * 2/60 = 1.033 s of game time
    EXPECT_EQ(r->log, Strings{"waited"});
}

TEST_F(RoutineTest, WaitRealtimeIgnoresTheTimeScale) {
    Time::SetTimeScale(0.f);
    r->StartCoroutine(r->AfterRealtime(1.f));
    Frames(54);
    EXPECT_TRUE(r->log.empty());
    // 66 frames make 1.1 s of real time, although game time has not moved.
    Frames(12);
    EXPECT_EQ(r->log, Strings{"waited"});
}

TEST_F(RoutineTest, ZeroWaitStillYieldsToTheNextFrame) {
    r->StartCoroutine(r->AfterWait(0.f));
    EXPECT_TRUE(r->log.empty());
    Frames(1);
    EXPECT_EQ(r->log, Strings{"waited"});
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    r->StartCoroutine(r->EveryFrame());
    EXPECT_EQ(r->ticks, 1) << "runs at once up to its first wait";
    Frames(5);
    EXPECT_EQ(r->ticks, 6);
}

TEST_F(RoutineTest, WaitUntilChecksOnceAFrameUntilItHolds) {
    int calls = 0;
    bool open = false;
    r->StartCoroutine(r->Until([&] {
        ++calls;
        return open;
    }));
    Frames(3);
    EXPECT_TRUE(r->log.empty());
    // One call a frame and none at the start: the predicate is first checked in the frame after
    // StartCoroutine.
    EXPECT_EQ(calls, 3);
    open = true;
    Frames(1);
    EXPECT_EQ(r->log, Strings{"held"});
    EXPECT_EQ(calls, 4);
    Frames(2);
    EXPECT_EQ(calls, 4) << "not checked after it held";
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerContinues) {
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->log, (Strings{"outer.begin", "a.begin"}));
    Frames(1);
    EXPECT_EQ(r->log.size(), 2u);
    // The second frame ends the first child. The second child has no waits, so it and the caller
    // finish in that same frame.
    Frames(1);
    EXPECT_EQ(r->log, (Strings{"outer.begin", "a.begin", "a.end", "b.begin", "b.end", "outer.end"}));
    EXPECT_EQ(Scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutineToEnd) {
    RoutineHandle ticker = r->StartCoroutine(r->EveryFrame());
    r->StartCoroutine(r->WaitFor(ticker));
    Frames(3);
    EXPECT_TRUE(r->log.empty());
    // The ticker loops forever, so only stopping it can release the waiter; a stopped routine
    // counts as ended.
    r->StopCoroutine(ticker);
    EXPECT_FALSE(ticker.IsRunning());
    Frames(1);
    EXPECT_EQ(r->log, Strings{"other ended"});
}

TEST_F(RoutineTest, StopOneLeavesTheOthersAndStopAllEndsEveryOne) {
    RoutineHandle a = r->StartCoroutine(r->EveryFrame());
    RoutineHandle b = r->StartCoroutine(r->EveryFrame());
    auto* other = GameObject::Create("Other")->AddComponent<Runner>();
    RoutineHandle c = other->StartCoroutine(other->EveryFrame());
    r->StopCoroutine(a);
    EXPECT_TRUE(r->frameGone) << "a stopped routine's frame is freed";
    // Both routines share this flag, so it is reset after the first one's frame sets it.
    r->frameGone = false;
    Frames(2);
    EXPECT_EQ(r->ticks, 2 + 2) << "both started once, then only b ran";
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    r->StopAllCoroutines();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning()) << "another component's routines go on";
    Frames(1);
    EXPECT_EQ(r->ticks, 4);
    // One tick at the start, two frames, then one more after the other component's
    // StopAllCoroutines.
    EXPECT_EQ(other->ticks, 4);
}

TEST_F(RoutineTest, RoutinesEndWhenTheObjectIsDeactivatedAndStayEnded) {
    RoutineHandle h = r->StartCoroutine(r->EveryFrame());
    Frames(1);
    go->SetActive(false);
    // Ending takes effect inside SetActive, with no frame needed. The two ticks below are the
    // start and the one frame before it.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(r->frameGone);
    go->SetActive(true);
    Frames(3);
    EXPECT_EQ(r->ticks, 2) << "reactivation does not resume it";
}

TEST_F(RoutineTest, RoutinesGoOnWhileOnlyTheComponentIsDisabled) {
    RoutineHandle h = r->StartCoroutine(r->EveryFrame());
    r->SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(r->ticks, 3);
}

TEST_F(RoutineTest, RoutinesEndWhenTheOwnerIsDestroyed) {
    bool gone = false;
    // The default flag lives in the runner and would be destroyed along with it.
    r->goneFlag = &gone;
    RoutineHandle h = r->StartCoroutine(r->EveryFrame());
    Destroy(go);
    Frames(1);
    EXPECT_TRUE(gone) << "the routine's frame was freed with its owner";
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    go->SetActive(false);
    RoutineHandle h = r->StartCoroutine(r->EveryFrame());
    EXPECT_FALSE(h.IsRunning());
    // The body does not run even to its first wait.
    EXPECT_EQ(r->ticks, 0);
    EXPECT_TRUE(Debug::Contains("is inactive"));
}

TEST_F(RoutineTest, ARoutineMayDeactivateOrDestroyItsOwnObject) {
    RoutineHandle h = r->StartCoroutine(r->DeactivateSelf());
    Frames(2);
    EXPECT_EQ(r->log, Strings{"after deactivate"});
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(r->frameGone);

    auto* other = GameObject::Create("Doomed")->AddComponent<Runner>();
    // The raw pointer dangles once the object is destroyed; the Ref turns false instead and can
    // still be tested.
    Ref<Runner> ref = other;
    Strings log;
    other->sink = &log;
    RoutineHandle d = other->StartCoroutine(other->DestroySelf());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(d.IsRunning());
    Frames(2);
    EXPECT_EQ(log, Strings{"after destroy"});
}

TEST_F(RoutineTest, DeactivatingBeforeAwaitingAChildFreesTheChildToo) {
    // Under the leak checker this fails if the never-run child frame is dropped.
    r->StartCoroutine(r->DeactivateBeforeChild());
    Frames(2);
    // An empty log shows that the child never reached its first line.
    EXPECT_TRUE(r->log.empty());
    EXPECT_EQ(Scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStartedFromARoutineAllRun) {
    r->StartCoroutine(r->StartMany(64));  // enough starts to move the scheduler's storage
    // Each start runs its routine up to the first wait, even from inside another routine, so all
    // 64 have ticked before any frame passes.
    EXPECT_EQ(r->ticks, 64);
    Frames(1);
    EXPECT_EQ(r->ticks, 128);
    EXPECT_EQ(r->log, Strings{"starter resumed"});
    // The starter has finished and only the 64 endless routines remain.
    EXPECT_EQ(Scheduler().runningCount(), 64u);
}
