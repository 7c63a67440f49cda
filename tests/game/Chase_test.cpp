// The Hunter's chase in the real role-action scene: the runners, the track and
// the Hunter's one decision.
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/movement/CriminalRun.h"
#include "game/movement/Player.h"
#include "game/movement/RandomPosition.h"
#include "game/roles/Hunter.h"
#include "tests/support/RoleFixture.h"

using namespace moonvale;

namespace {

// Runs the hunter-and-wolf chase in the real scene and checks movement, props and how a chase is
// decided. OpenChase loads the level and waits until the runners are ready, and Begin makes the
// touch that starts the run and the clock. To force one exact situation, tests clear the props,
// freeze the runners, place the wolf relative to the hunter and step a frame or more so that
// Hunter sets its outcome. That outcome then drives the win or loss display, which some tests
// follow for several seconds.
class ChaseTest : public mvtest::RoleTest {
protected:
    Hunter& Game() { return *Am().Hunter->GetComponent<Hunter>(); }
    Player& Runner() { return *Game().HunterModel; }
    CriminalRun& Wolf() { return *Game().WolfModel; }
    RandomPosition& Track() { return *Am().Hunter->GetComponentInChildren<RandomPosition>(true); }
    // The chase of `level`, its runners ready (2.3 s after the set switched on).
    Hunter& OpenChase(int level = 7) {
        Open(Role::Hunter, level);
        Seconds(11.4f);
        return Game();
    }
    // The first touch.
    void Begin() {
        Tap({540.f, 1500.f});
        ASSERT_TRUE(Runner().StartRun);
    }
    // The track without its props, so that nothing trips the runners.
    void ClearTrack() {
        // Destroys at once, so no prop is left to be hit in the next frame. The entries in
        // placed() stay, which is why the object is tested first.
        for (auto& p : Track().placed())
            if (p.object) mv::DestroyImmediate(p.object.get());
    }
    // A collider tagged as the runners see it.
    mv::Collider* Tagged(const char* tag) {
        mv::GameObject* go = mv::GameObject::Create(std::string("Test") + tag);
        go->SetTag(tag);
        // Far from the track, so the runners do not meet it by themselves; tests pass it to
        // OnTriggerEnter by hand.
        go->transform().SetPosition({200.f, 0.f, 200.f});
        return go->AddComponent<mv::BoxCollider>();
    }
    // Freezes both runners where they stand.
    void Freeze() {
        // The two runners stop through different flags: go for the wolf, Move for the hunter.
        Wolf().go = false;
        Runner().Move = false;
    }
};

TEST_F(ChaseTest, NothingMovesOrCountsBeforeTheFirstTouch) {
    OpenChase();
    const glm::vec3 hunter = Runner().transform().position(), wolf = Wolf().transform().position();
    // The touch must start the clock as well as the runners, so the timer is compared along with
    // both positions.
    const float timer = Am().timer;
    Seconds(2.f);
    EXPECT_EQ(Runner().transform().position(), hunter);
    EXPECT_EQ(Wolf().transform().position(), wolf);
    EXPECT_FALSE(Am().countdown);
    EXPECT_FALSE(Shown(Am().TimerGO));
    EXPECT_FLOAT_EQ(Am().timer, timer);
    Begin();
    EXPECT_TRUE(Am().countdown);
    EXPECT_TRUE(Shown(Am().TimerGO) && Shown(Am().GetHelpObj));
    Seconds(1.f);
    EXPECT_GT(Runner().transform().position().z, hunter.z + 3.f);
    EXPECT_GT(Wolf().transform().position().z, wolf.z + 3.f);
}

TEST_F(ChaseTest, PadsSpeedTheHunterAndObstaclesSlowTheWolfForGood) {
    OpenChase();
    ClearTrack();
    Begin();
    // Two pads in a row add 3 to the speed between them. The gain is still there 2.35 s later,
    // when just the RunFast effect has ended.
    Runner().OnTriggerEnter(Tagged("Jump"));
    Runner().OnTriggerEnter(Tagged("Jump"));
    EXPECT_FLOAT_EQ(Runner().speed, Player::kStartSpeed + 3.f);
    EXPECT_TRUE(Runner().RunFast->activeSelf());
    Wolf().OnTriggerEnter(Tagged("Obstacle"));
    EXPECT_FALSE(Wolf().Move);
    EXPECT_TRUE(Wolf().animator->GetBool("Fall"));
    // The fall is over within 0.35 s, but the 1.5 taken off the wolf's speed is not given back.
    Seconds(0.35f);
    EXPECT_TRUE(Wolf().Move);
    EXPECT_FALSE(Wolf().animator->GetBool("Fall"));
    Seconds(2.f);
    EXPECT_FLOAT_EQ(Runner().speed, Player::kStartSpeed + 3.f);
    EXPECT_FALSE(Runner().RunFast->activeSelf());
    EXPECT_FLOAT_EQ(Wolf().speed, CriminalRun::kStartSpeed - 1.5f);
}

TEST_F(ChaseTest, AFallenHunterIgnoresObstaclesForHalfASecond) {
    OpenChase();
    ClearTrack();
    Begin();
    mv::Collider* box = Tagged("Obstacle");
    Runner().OnTriggerEnter(box);
    EXPECT_TRUE(Runner().Stop);
    EXPECT_FALSE(Runner().Move);
    const float z = Runner().transform().position().z;
    Seconds(0.2f);
    // If this second hit restarted the fall at 0.2 s, the hunter would stay down until 0.7 s. It
    // is up at 0.55 s, so the hit was ignored.
    Runner().OnTriggerEnter(box);  // already down
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Runner().transform().position().z, z);
    Seconds(0.1f);
    EXPECT_FALSE(Runner().Stop);
    EXPECT_TRUE(Runner().Move);
    EXPECT_GT(Runner().transform().position().z, z);
    Runner().OnTriggerEnter(box);  // up again: it falls again
    EXPECT_TRUE(Runner().Stop);
}

TEST_F(ChaseTest, TheLevelFiveWolfStopsAfterFiveHundredFramesAndBacksUpButNotWhilePaused) {
    OpenChase(5);
    ClearTrack();
    ASSERT_TRUE(Shown(Runner().Tut));
    Tap({540.f, 1500.f});
    EXPECT_FALSE(Shown(Runner().Tut));
    ASSERT_TRUE(Runner().StartRun && Wolf().go);
    Runner().Move = false;  // the hunter stays back
    // Read after the tap, as the wolf may have lost some speed already.
    const float start = Wolf().speed;
    // 120 frames pass under the pause, and the wolf's speed must not drop in any of them.
    GamePause::Hold(this);
    Frames(120);
    GamePause::Release(this);
    EXPECT_FLOAT_EQ(Wolf().speed, start);
    // Turns the speed already lost back into a number of frames; adding 0.5 rounds to the nearest
    // whole one.
    const int ran = static_cast<int>((CriminalRun::kStartSpeed - start) / CriminalRun::kLevelFiveSlow + 0.5f);
    // Stops one frame short of 500. With ran at 1, for example, 498 more frames make 499, and the
    // speed is then within 0.015 of zero.
    Frames(500 - ran - 1);
    EXPECT_NEAR(Wolf().speed, 0.f, 0.015f);
    const float z = Wolf().transform().position().z;
    // The slowing does not stop at zero: the speed turns negative and the wolf runs back towards
    // the hunter.
    Frames(120);
    EXPECT_LT(Wolf().speed, -1.f);
    EXPECT_LT(Wolf().transform().position().z, z - 0.5f);
}

TEST_F(ChaseTest, TheTrackPlacesOneMoreOfEachPropOnDistinctPoints) {
    OpenChase();
    RandomPosition& track = Track();
    int counts[3] = {0, 0, 0};
    for (auto& p : track.placed()) {
        ASSERT_TRUE(p.object);
        // Kind 0 is a pad, 1 a box and 2 a chong_nhon; the first draws on the bonus points, the
        // other two share the obstacle points.
        ++counts[p.kind];
        const glm::vec3 at = p.object->transform().localPosition();
        const auto& candidates = p.kind == 0 ? track.ListPointBonus : track.ListPointObstacle;
        bool onAPoint = false;
        for (glm::vec3 c : candidates) onAPoint |= c.x == at.x && at.z >= c.z && at.z <= c.z + 3.f;  // pads slide 3 ahead
        EXPECT_TRUE(onAPoint) << p.kind << " at " << at.x << ", " << at.z;
    }
    // Each number field is one less than what is placed: a numberBonus of 4 gives 5 pads.
    EXPECT_EQ(counts[0], track.numberBonus + 1);
    EXPECT_EQ(counts[1], track.numberBox + 1);
    EXPECT_EQ(counts[2], track.numberChong + 1);
    EXPECT_EQ(track.PointBonus.size(), track.ListPointBonus.size() - track.numberBonus - 1);
    // Used points leave the shared list. Boxes and chong_nhon each place one extra, hence the 2:
    // with 4 and 3 set, 5 + 4 = 9 points are gone.
    EXPECT_EQ(track.PointObstacle.size(), track.ListPointObstacle.size() - track.numberBox - track.numberChong - 2);
    // Every obstacle point is used once at most.
    std::set<std::pair<float, float>> obstacles;
    for (auto& p : track.placed()) {
        if (p.kind == 0) continue;
        const glm::vec3 at = p.object->transform().localPosition();
        // insert reports false for a point already in the set, so two obstacles on one spot fail
        // here.
        EXPECT_TRUE(obstacles.insert({at.x, at.z}).second);
    }
}

TEST_F(ChaseTest, ATrackShortOfPointsPlacesWhatFitsAndSaysSo) {
    OpenChase();
    mv::GameObject* go = mv::GameObject::Create("ShortTrack");
    auto* track = go->AddComponent<RandomPosition>();
    track->Box = Track().Box;
    track->chong_nhon = Track().chong_nhon;
    track->ListPointObstacle = {{0.f, 0.f, 300.f}, {2.f, 0.f, 300.f}, {4.f, 0.f, 300.f}};
    // Cleared before the frame in which the new track places its props, so the warning found can
    // only be from that frame.
    mv::Debug::ClearMessages();
    Frames(1);
    // All three points are filled before the track gives up on the rest.
    EXPECT_EQ(track->placed().size(), 3u);
    bool warned = false;
    for (const auto& m : mv::Debug::Messages()) warned |= m.text.find("RandomPosition: no free point") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(ChaseTest, DistanceCatchesAnyTimeOvertakingOnlyWhileTheClockRuns) {
    OpenChase();
    ClearTrack();
    Freeze();
    const glm::vec3 h = Runner().transform().position();
    // With the clock off, a wolf 2 behind the hunter is no catch, yet one 0.15 ahead is, since
    // closeness does not depend on the clock.
    Am().countdown = false;
    Wolf().transform().SetPosition(h + glm::vec3(0.f, 0.f, -2.f));  // behind: passed, but no clock
    Frames(2);
    EXPECT_EQ(Game().outcome(), Hunter::Outcome::Running);
    Wolf().transform().SetPosition(h + glm::vec3(0.f, 0.f, 0.15f));
    Frames(1);
    EXPECT_EQ(Game().outcome(), Hunter::Outcome::Caught);
    // The outcome is already Caught, so the second half needs a fresh scene; the fixture is taken
    // down and set up again by hand.
    TearDown();
    SetUp();
    OpenChase();
    ClearTrack();
    Begin();
    Freeze();
    // The same 2 behind as before, too far to count as contact, but now the clock runs and being
    // passed is enough.
    Wolf().transform().SetPosition(Runner().transform().position() + glm::vec3(0.f, 0.f, -2.f));
    Frames(1);
    EXPECT_EQ(Game().outcome(), Hunter::Outcome::Caught);
    EXPECT_TRUE(Shown(Game().WinObj));
    EXPECT_FALSE(Shown(Runner().gameObject()) || Shown(Wolf().gameObject()));
}

TEST_F(ChaseTest, ACatchASecondBeforeTimeOutWinsFourSecondsLater) {
    OpenChase();
    ClearTrack();
    Begin();
    Freeze();
    // One second is left, so the clock would run out during the wait for the win; the catch must
    // keep the loss from showing.
    Am().timer = 1.f;
    Wolf().transform().SetPosition(Runner().transform().position() + glm::vec3(0.f, 0.f, 0.1f));
    Frames(1);
    ASSERT_EQ(Game().outcome(), Hunter::Outcome::Caught);
    EXPECT_FALSE(Shown(Am().TimerGO));
    EXPECT_FALSE(Shown(Am().GetHelpObj)) << "no video buys time in a chase already won";
    // Checks at 3.9 s and 4.1 s enclose the four-second delay between catch and win.
    Seconds(3.9f);
    EXPECT_FALSE(Shown(Am().Win) || Shown(Am().Lose));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(Am().Win));
    EXPECT_FALSE(Shown(Am().Lose));
    EXPECT_TRUE(Gm().ResultAction);
}

TEST_F(ChaseTest, CatchAndEscapeInOneFrameIsACatch) {
    OpenChase();
    ClearTrack();
    Begin();
    Freeze();
    // Sets the wolf's escape flag and the contact before the same frame, so Hunter sees both at
    // once and has to rank them.
    Wolf().Lose = true;
    Wolf().transform().SetPosition(Runner().transform().position() + glm::vec3(0.f, 0.f, 0.1f));
    Frames(1);
    EXPECT_EQ(Game().outcome(), Hunter::Outcome::Caught);
    EXPECT_TRUE(Shown(Game().WinObj));
    EXPECT_FALSE(Shown(Game().LoseObj));
}

TEST_F(ChaseTest, AfterATimeOutTheRunnersStandAndOnlyTheLossShowsEvenOnContact) {
    OpenChase();
    ClearTrack();
    Begin();
    // Leaves 0.3 s on the clock and lets 0.5 s pass, so time runs out with nobody caught.
    Am().timer = 0.3f;
    Seconds(0.5f);
    ASSERT_TRUE(Shown(Am().Lose));
    EXPECT_EQ(Game().outcome(), Hunter::Outcome::TimedOut);
    EXPECT_TRUE(Runner().timedOut() && Wolf().timedOut());
    // The animations follow the result: the wolf gets Win and the hunter Lose.
    EXPECT_TRUE(Wolf().animator->GetBool("Win"));
    EXPECT_TRUE(Runner().animator->GetBool("Lose"));
    const glm::vec3 hunter = Runner().transform().position(), wolf = Wolf().transform().position();
    Seconds(1.f);
    EXPECT_EQ(Runner().transform().position(), hunter);
    EXPECT_EQ(Wolf().transform().position(), wolf);
    // The wolf walked onto the hunter afterwards: still no catch, no win.
    Wolf().transform().SetPosition(hunter);
    // Longer than the four seconds a catch takes to show its win, so a late win would have
    // appeared by now.
    Seconds(5.f);
    EXPECT_EQ(Game().outcome(), Hunter::Outcome::TimedOut);
    EXPECT_FALSE(Shown(Game().WinObj));
    EXPECT_FALSE(Shown(Am().Win));
    EXPECT_FALSE(Gm().ResultAction);
}

}  // namespace
