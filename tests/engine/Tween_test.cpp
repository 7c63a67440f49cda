/*
 * Tests the tween engine: easing curves, single tweens, loops, sequences, handle lifetime and the
 * transform shortcuts. A tween reads its start through a getter, is advanced by engine ticks and
 * writes each new value through a setter, so most tests build one on the fixture's value, tick a
 * known time and compare with a hand-computed number. Handles stay usable after their tween has
 * died, and much of the lifetime testing is about what they then report. Exact times matter, so
 * most tests step in quarter seconds.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

class TweenTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Target");
    }
    // A linear 0 -> end float tween on value, bound to go, counting setter calls.
    Tween FloatTween(float end = 10.f, float duration = 1.f) {
        // The lambdas reach the fixture through this and are called from later ticks. Linear
        // easing keeps expected values simple: with the defaults, value equals 10 times the
        // seconds played.
        return Tweens::To<float>(
                   go, [this] { return value; },
                   [this](float v) {
                       value = v;
                       ++sets;
                   },
                   end, duration)
            .SetEase(Ease::Linear);
    }
    // Quarter-second frames: their sums are exact in float, so values are too.
    void Advance(float seconds) {
        // Rounds to whole ticks, so 0.75 gives 3. Pass multiples of 0.25, because another span
        // would be rounded to a different time.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.25f)); ++i) engine->Tick(0.25f);
    }
    GameObject* go = nullptr;
    float value = 0.f;
    // Shows whether the setter ran at all, which value cannot tell when the same number is written
    // again.
    int sets = 0;
    std::vector<std::string> log;
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Ease::Count bounds the loop, so an ease added before it is tested without touching this
    // code.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const Ease e = static_cast<Ease>(i);
        // Compared exactly, because a tween must land on its end value without a rounding error.
        // Times outside 0..1 are clamped to the nearer end.
        EXPECT_EQ(EaseEvaluate(e, 0.f), 0.f) << EaseName(e);
        EXPECT_EQ(EaseEvaluate(e, 1.f), 1.f) << EaseName(e);
        EXPECT_EQ(EaseEvaluate(e, -0.5f), 0.f) << EaseName(e);
        EXPECT_EQ(EaseEvaluate(e, 1.5f), 1.f) << EaseName(e);
    }
}

TEST(EaseTest, CurvesHaveTheirShapeInBetween) {
    // Expected values follow from the curve formulas. InExpo at 0.5 is 2^(10*0.5-10) = 2^-5 =
    // 0.03125, and InOutQuint at 0.75 is 1 - 0.5^5/2 = 0.984375. The in-out power curves are
    // sampled away from 0.5, where they would all give 0.5 and look alike.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.f - std::cos(3.14159265f / 4.f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::OutBounce, 1.f / 2.75f, 1.f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    // A pop overshoots before settling.
    EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.6f), 1.f);
}

TEST_F(TweenTest, ReachesItsEndValueAtItsDurationAndCompletesOnce) {
    int completes = 0;
    Tween t = FloatTween().OnComplete([&] { ++completes; });
    const float expected[] = {2.5f, 5.f, 7.5f, 10.f};
    for (float e : expected) {
        engine->Tick(0.25f);
        EXPECT_FLOAT_EQ(value, e);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    // Ticking on past the end must neither write the value nor complete a second time.
    const int setsAtEnd = sets;
    Advance(1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(sets, setsAtEnd);
}

TEST_F(TweenTest, SixtyFramesOfASixtiethLandExactlyOnTheEnd) {
    int completes = 0;
    // From 2.9 to 0.9: a blend written start + (end - start) * 1 misses 0.9 by a bit.
    FloatTween(0.9f).SetEase(Ease::OutQuad).OnComplete([&] { ++completes; });
    // Set after the tween is created but before its first tick. This works because the start value
    // is read when the tween starts.
    value = 2.9f;
    Frames(60);
    // Exact on purpose. EXPECT_FLOAT_EQ would accept the last-bit error this test is meant to
    // catch.
    EXPECT_EQ(value, 0.9f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
    FloatTween().SetDelay(0.5f);
    engine->Tick(0.25f);
    EXPECT_EQ(sets, 0);
    value = 2.f;  // changed during the delay: the tween starts from here
    engine->Tick(0.25f);
    engine->Tick(0.5f);
    // The delay is used up after two quarter ticks, and the next half second covers half the way:
    // 2 + (10 - 2) * 0.5 = 6.
    EXPECT_FLOAT_EQ(value, 6.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 10.f);
}

// One looping setup and the values expected along the way. A loop count of -1 runs without end, so
// such a case is still active after its last sample.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<std::pair<float, float>> samples;  // (time, value), in time order
    bool activeAfter;
    int steps;  // OnStepComplete calls by the last sample
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValuesAtChosenTimes) {
    const LoopCase& c = GetParam();
    int steps = 0;
    Tween t = FloatTween().SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    float now = 0.f;
    for (auto [time, expected] : c.samples) {
        // Advances by the gap since the previous sample, which is why samples must be in ascending
        // order and on quarter seconds.
        Advance(time - now);
        now = time;
        EXPECT_FLOAT_EQ(value, expected) << "at " << time;
    }
    EXPECT_EQ(t.IsActive(), c.activeAfter);
    EXPECT_EQ(steps, c.steps);
}

// Odd yoyo runs go forward and even ones back. At 1.25 the second run is a quarter of the way
// back, 7.5, and at 2.25 the third is a quarter forward, 2.5. A finite tween rests on the end of
// its last run: 10 for Restart2, not a wrapped 0, and 0 for Yoyo2. RestartForever at 4.75 has
// finished 4 runs and is three quarters through the fifth.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(
        LoopCase{"Restart2", 2, LoopType::Restart, {{0.5f, 5.f}, {1.25f, 2.5f}, {2.f, 10.f}}, false, 2},
        LoopCase{"Yoyo2", 2, LoopType::Yoyo, {{0.5f, 5.f}, {1.25f, 7.5f}, {2.f, 0.f}}, false, 2},
        LoopCase{"Yoyo3", 3, LoopType::Yoyo, {{1.5f, 5.f}, {2.25f, 2.5f}, {3.f, 10.f}}, false, 3},
        LoopCase{"YoyoForever", -1, LoopType::Yoyo, {{2.5f, 5.f}, {3.25f, 7.5f}}, true, 3},
        LoopCase{"RestartForever", -1, LoopType::Restart, {{4.75f, 7.5f}}, true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnItsTimeline) {
    glm::vec3 p(0.f);
    // The setters run long after this lambda has returned, so they copy the parameter i and hold a
    // reference only to p, which lives for the whole test.
    auto axis = [&](int i, float end, float d) {
        return Tweens::To<float>(
                   go, [&p, i] { return p[i]; }, [&p, i](float v) { p[i] = v; }, end, d)
            .SetEase(Ease::Linear);
    };
    auto seq = Tweens::Sequence();
    seq.Append(axis(0, 1.f, 1.f))  // x 0..1
        .Join(axis(1, 1.f, 0.5f))  // y 0..0.5
        .AppendInterval(0.5f)      // 1..1.5
        .AppendCallback([&] { log.push_back("appended"); })
        .Append(axis(0, 2.f, 1.f))  // x 1.5..2.5, from where the first left it
        .Insert(0.25f, axis(2, 1.f, 0.5f))
        .InsertCallback(0.75f, [&] { log.push_back("inserted"); })
        .OnComplete([&] { log.push_back("complete"); });
    // 1 for the first append, 0.5 for the interval and 1 for the last append. The joined and
    // inserted tweens end at 0.5 and 0.75, inside that span, and add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    // At 0.5 the z tween, inserted at 0.25, is halfway, giving 0.5. At 2.0 the second x tween is
    // halfway from 1 to 2, giving 1.5. The log size shows that a callback fires on the tick that
    // reaches its time: 0.75, 1.5 and 2.5.
    struct Sample {
        float time;
        glm::vec3 p;
        size_t logSize;
    } samples[] = {
        {0.25f, {0.25f, 0.5f, 0.f}, 0}, {0.5f, {0.5f, 1.f, 0.5f}, 0}, {0.75f, {0.75f, 1.f, 1.f}, 1},
        {1.25f, {1.f, 1.f, 1.f}, 1},    {1.5f, {1.f, 1.f, 1.f}, 2},   {2.f, {1.5f, 1.f, 1.f}, 2},
        {2.5f, {2.f, 1.f, 1.f}, 3},
    };
    float now = 0.f;
    for (const Sample& s : samples) {
        Advance(s.time - now);
        now = s.time;
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(p[i], s.p[i]) << "axis " << i << " at " << s.time;
        EXPECT_EQ(log.size(), s.logSize) << "at " << s.time;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "appended", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, PrependIntervalAndCallbackAtTimeZero) {
    auto seq = Tweens::Sequence();
    // The interval shifts the tween to 0.5..1.5, and the callback is then placed at 0, ahead of
    // it.
    seq.Append(FloatTween()).PrependInterval(0.5f).InsertCallback(0.f, [&] { log.push_back("start"); });
    engine->Tick(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_EQ(sets, 0);
    engine->Tick(0.5f);
    // This tick runs from 0.25 to 0.75 and crosses the tween's start at 0.5. The remaining 0.25
    // must count, which gives 2.5.
    EXPECT_FLOAT_EQ(value, 2.5f);
}

struct SequenceLoopCase {
    const char* name;
    LoopType type;
    float valueAt1_25;
    int callbacksBy2;
};

class SequenceLoopTest : public TweenTest, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoopTest, LoopsReplayTheTimeline) {
    const auto& c = GetParam();
    auto seq = Tweens::Sequence();
    // The callback sits at the middle of a one-second timeline, so both loop types pass it at 0.5
    // and again at 1.5, the yoyo while running backwards.
    seq.Append(FloatTween()).InsertCallback(0.5f, [&] { log.push_back("half"); }).SetLoops(2, c.type);
    Advance(1.25f);
    // A quarter into the second loop: 2.5 when it starts over, 7.5 when it runs back from 10.
    EXPECT_FLOAT_EQ(value, c.valueAt1_25);
    Advance(0.75f);
    EXPECT_EQ(static_cast<int>(log.size()), c.callbacksBy2);
    EXPECT_FALSE(seq.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Loops, SequenceLoopTest,
                         ::testing::Values(SequenceLoopCase{"Restart", LoopType::Restart, 2.5f, 2},
                                           SequenceLoopCase{"Yoyo", LoopType::Yoyo, 7.5f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillingASequenceKillsItsTweens) {
    Tween child = FloatTween();
    auto seq = Tweens::Sequence();
    seq.Append(child);
    seq.Kill();
    // The child's own handle must see the kill at once, before a tick.
    EXPECT_FALSE(child.IsActive());
    Advance(0.5f);
    EXPECT_EQ(sets, 0);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensAndTheirSettersStop) {
    bool killed = false;
    Tween t = FloatTween().OnKill([&] { killed = true; });
    auto* comp = go->AddComponent<Component>();
    int compSets = 0;
    Tween onComponent = Tweens::To<float>(
        comp, [] { return 0.f; }, [&](float) { ++compSets; }, 1.f, 1.f);
    engine->Tick(0.25f);
    // The destruction is deferred, so the setter may still run during the next tick. For that
    // reason compSets is recorded only after that tick.
    Destroy(comp);  // at the end of this frame
    engine->Tick(0.25f);
    EXPECT_FALSE(onComponent.IsActive());
    // This tween is bound to the game object, so losing one of the object's components must not
    // end it.
    EXPECT_TRUE(t.IsActive());
    const int compSetsAtDeath = compSets;

    // Takes effect immediately: the tween is dead and OnKill has run with no tick in between.
    DestroyImmediate(go);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(killed);
    const int setsAtDeath = sets;
    Advance(1.f);
    EXPECT_EQ(sets, setsAtDeath);
    EXPECT_EQ(compSets, compSetsAtDeath);
}

TEST_F(TweenTest, EngineTeardownDropsTweensWithoutCallingThem) {
    bool killed = false;
    FloatTween().OnKill([&] { killed = true; });
    engine->Tick(0.25f);
    const int setsBefore = sets;
    // Unlike the death of a target, tearing down the engine must not run OnKill or write a last
    // value.
    engine.reset();
    EXPECT_FALSE(killed);
    EXPECT_EQ(sets, setsBefore);
}

TEST_F(TweenTest, KillInvalidatesTheHandleAtOnceAndLaterCallsDoNothing) {
    int completes = 0;
    Tween t = FloatTween().OnComplete([&] { ++completes; });
    engine->Tick(0.25f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    t.Restart();
    t.Complete();
    // Settings on a dead handle are ignored but can still be chained.
    t.SetEase(Ease::InQuad).SetDelay(1.f).ChangeEndValue(50.f);
    Advance(1.f);
    // The value reached by the single tick before the kill. Had Complete got through, it would be
    // 10.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(completes, 0);
    // A handle that was never given a tween acts like a dead one.
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
}

TEST_F(TweenTest, KillByTargetAndKillWithCompletion) {
    int completes = 0;
    Tween a = FloatTween().OnComplete([&] { ++completes; });
    Tween b = FloatTween(20.f);
    Tween freeTween = Tweens::Value(nullptr, 0.f, 1.f, 1.f, [](float) {});
    EXPECT_TRUE(Tweens::IsTweening(go));
    // The tweens were bound to the game object but are killed through its transform, so both count
    // as the same target. The result is the number killed, a and b; the tween without a target is
    // left alone.
    EXPECT_EQ(Tweens::Kill(&go->transform()), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(freeTween.IsActive());
    EXPECT_EQ(completes, 0);

    Tween c = FloatTween().OnComplete([&] { ++completes; });
    // With true the tween first jumps to its end value and completes. The plain kill above did
    // neither.
    c.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenTest, AHandleToAKilledTweenDoesNotReachTheTweenReusingItsSlot) {
    Tween old = FloatTween();
    old.Kill();
    engine->Tick(0.25f);  // the slot is recycled
    Tween fresh = FloatTween();
    // Makes sure the slot really was reused; otherwise the check below would prove nothing. The
    // stale handle shares the slot number, so it must be told apart by something else.
    EXPECT_EQ(fresh.slot, old.slot);
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    // Declared before the tween is made so that its own callback can capture the handle by
    // reference and kill through it.
    Tween self;
    int updates = 0;
    self = FloatTween().OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    float second = 0.f;
    // Starts a tween while the engine is in the middle of updating others. The new one must
    // survive that update and be played to its end on later ticks.
    FloatTween(5.f, 0.5f).OnComplete([&] {
        Tweens::To<float>(
            go, [&] { return second; }, [&](float v) { second = v; }, 3.f, 0.5f);
    });
    engine->Tick(0.25f);
    EXPECT_FALSE(self.IsActive());
    Advance(1.f);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(second, 3.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensPlayAtTimeScaleZero) {
    float scaled = 0.f, unscaled = 0.f;
    Tweens::Value(nullptr, 0.f, 10.f, 1.f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Value(nullptr, 0.f, 10.f, 1.f, [&](float v) { unscaled = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Scaled time now stands still. Only the tween with SetUpdate(true) moves on, reaching 10 *
    // 0.5 = 5.
    Time::SetTimeScale(0.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 5.f);
}

TEST_F(TweenTest, PauseAndPlay) {
    Tween t = FloatTween();
    engine->Tick(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time spent paused is not made up later: the next played tick continues from 2.5 to 5.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Play();
    engine->Tick(0.25f);
    EXPECT_FLOAT_EQ(value, 5.f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresOnce) {
    int completes = 0;
    Tween t = FloatTween().OnComplete([&] { ++completes; });
    engine->Tick(0.25f);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RewindPausesAtTheStartAndRestartReplaysWithItsDelay) {
    Tween t = FloatTween().SetAutoKill(false).SetDelay(0.25f);
    // The first 0.25 goes to the delay, leaving half a second of play.
    Advance(0.75f);
    EXPECT_FLOAT_EQ(value, 5.f);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.f);
    EXPECT_FALSE(t.IsPlaying());
    // Rewind also pauses, so ticking must not move the value until Restart.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.f);

    t.Restart();
    EXPECT_TRUE(t.IsPlaying());
    engine->Tick(0.25f);  // the delay again
    EXPECT_FLOAT_EQ(value, 0.f);
    engine->Tick(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, AKeptTweenReplaysAfterFinishing) {
    int completes = 0;
    Tween t = FloatTween().SetAutoKill(false).OnComplete([&] { ++completes; });
    // Half a second longer than the tween lasts. With auto-kill off it stays active and can be
    // replayed, but no longer counts as playing.
    Advance(1.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();  // a finished tween stays finished until restarted
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 10.f);
    t.Restart();
    // Restart writes the start value right away, without waiting for a tick.
    EXPECT_FLOAT_EQ(value, 0.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
    Advance(0.5f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, ChangeEndValueOfAKeptTween) {
    Tween t = FloatTween().SetAutoKill(false);
    Advance(1.f);
    // The true argument makes the current value, 10, the new start. The replay then runs from 10
    // to 20 and is at 15 halfway.
    t.ChangeEndValue(20.f, true).Restart();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 15.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 20.f);

    // Play alone is enough here, although it does nothing on a tween that is merely finished:
    // changing the start value puts the tween back at its beginning. The new start, 4, is written
    // at once, and halfway to 8 is 6.
    t.ChangeStartValue(4.f).ChangeEndValue(8.f).Play();
    EXPECT_FLOAT_EQ(value, 4.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 6.f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    value = 3.f;
    // A relative end is an offset from the start value, so 10 on top of 3 ends at 13.
    FloatTween(10.f).SetRelative();
    Advance(1.f);
    EXPECT_FLOAT_EQ(value, 13.f);

    value = 3.f;
    // Runs from the given value back to the current one. The value jumps to 10 at the call, before
    // a tick, and is at (10 + 3) / 2 = 6.5 halfway.
    FloatTween(10.f).From();
    EXPECT_FLOAT_EQ(value, 10.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 6.5f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 3.f);
}

TEST_F(TweenTest, CounterCountsInWholeSteps) {
    std::vector<int> seen;
    Tweens::Counter(go, 0, 100, 1.f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    // One frame more than the sixty that make up a second, so that the end is reached despite
    // rounding in the summed frame times.
    Frames(61);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenTest, TransformShortcutsAndRotationTheShortWay) {
    Transform& t = go->transform();
    t.SetLocalEulerAngles({0.f, 350.f, 0.f});
    // From 350 to 10 is 20 degrees through 0 but 340 the other way. Halfway along the short way is
    // the identity rotation.
    Tweens::LocalRotate(&t, {0.f, 10.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(&t, 4.f, 1.f).SetEase(Ease::Linear);
    Tweens::Scale(&t, 3.f, 1.f).SetEase(Ease::Linear);
    Advance(0.5f);
    // Through 0 degrees, not the long way round through 180.
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f))), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(t.localPosition().y, 2.f);
    EXPECT_FLOAT_EQ(t.localScale().x, 2.f);
    Advance(0.5f);
    EXPECT_EQ(t.localScale(), glm::vec3(3.f));
}

// Plain function pointers, so the lambdas in the table cannot capture anything. start launches the
// effect, and read returns the property it is expected to disturb.
struct ReturnCase {
    const char* name;
    Tween (*start)(Transform*);
    glm::vec3 (*read)(const Transform&);
};

class TweenReturnTest : public TweenTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(TweenReturnTest, ShakesAndPunchesEndWhereTheyStarted) {
    const auto& c = GetParam();
    // A fixed seed makes the random shakes the same on each run, so the movement threshold below
    // cannot pass or fail by chance.
    Random::InitState(7);
    Transform& t = go->transform();
    t.SetLocalScale({2.f, 2.f, 2.f});
    t.SetLocalPosition({1.f, 2.f, 3.f});
    t.SetLocalEulerAngles({10.f, 20.f, 30.f});
    const glm::quat rotation = t.localRotation();
    const glm::vec3 before = c.read(t);
    Tween tw = c.start(&t);
    float moved = 0.f;
    // Twenty ticks of 0.025 cover the half-second effect. The largest distance is kept because a
    // single sample could fall where the motion crosses its starting point.
    for (int i = 0; i < 20; ++i) {
        engine->Tick(0.025f);
        moved = std::max(moved, glm::length(c.read(t) - before));
    }
    EXPECT_GT(moved, 0.05f);
    // Extra frames, in case the twenty small steps add up to slightly less than half a second.
    Frames(30);
    EXPECT_FALSE(tw.IsActive());
    // Scale and position must return exactly, with no drift left over. Rotation is compared with a
    // tolerance, as q and -q are the same.
    EXPECT_EQ(t.localScale(), glm::vec3(2.f));
    EXPECT_EQ(t.localPosition(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), rotation)), 1.f, 1e-5f);
}

// The rotation case reads the turned x axis instead of the quaternion, so its movement is a
// distance like the others.
INSTANTIATE_TEST_SUITE_P(
    Paths, TweenReturnTest,
    ::testing::Values(
        ReturnCase{"ShakeScale", [](Transform* t) { return Tweens::ShakeScale(t, 0.5f, 0.5f); },
                   [](const Transform& t) { return t.localScale(); }},
        ReturnCase{"ShakeScaleSteady",
                   [](Transform* t) { return Tweens::ShakeScale(t, 0.5f, 0.5f, 10, 0.f, false); },
                   [](const Transform& t) { return t.localScale(); }},
        ReturnCase{"ShakePosition",
                   [](Transform* t) { return Tweens::ShakePosition(t, 0.5f, glm::vec3(1.f)); },
                   [](const Transform& t) { return t.localPosition(); }},
        ReturnCase{"PunchScale", [](Transform* t) { return Tweens::PunchScale(t, glm::vec3(0.5f), 0.5f); },
                   [](const Transform& t) { return t.localScale(); }},
        ReturnCase{"PunchPosition",
                   [](Transform* t) {
                       return Tweens::PunchPosition(t, {0.f, 1.f, 0.f}, 0.5f);
                   },
                   [](const Transform& t) { return t.localPosition(); }},
        ReturnCase{"PunchRotation",
                   [](Transform* t) {
                       return Tweens::PunchRotation(t, {0.f, 0.f, 30.f}, 0.5f);
                   },
                   [](const Transform& t) { return t.localRotation() * glm::vec3(1.f, 0.f, 0.f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CapacityIsAHintNotACap) {
    Tweens::SetCapacity(200, 125);
    // Sized once up front, since the setters write into it by index during later ticks.
    std::vector<float> values(400, 0.f);
    for (size_t i = 0; i < values.size(); ++i)
        Tweens::Value(go, 0.f, 1.f, 0.5f, [&values, i](float v) { values[i] = v; });
    // Twice the 200 requested above, and none of the tweens may be dropped or refused.
    EXPECT_EQ(Tweens::ActiveCount(), 400);
    Advance(0.5f);
    for (float v : values) EXPECT_EQ(v, 1.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
