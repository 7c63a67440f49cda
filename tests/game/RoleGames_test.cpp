// The Wolf's and the Witch's mini-games in the real role-action scene: when play
// starts, what a tap does, the recovery, the tutorials and the final pose.
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/roles/WitchAttack.h"
#include "game/roles/WolfAttack.h"
#include "tests/support/RoleFixture.h"

using namespace moonvale;

namespace {

// Plays both mini-games through the fixture's scene with simulated frames, taps and direct handler
// calls. OpenGame brings a role's game up, then a test starts play through the start card, a
// tutorial or the Witch's choice. From there it reads the health, timer and countdown on the
// ActionManager, which both games share with their scene. The accessors look their component up on
// each call and don't check it, so a game of that role must be open first. Tests that loop over
// cases rebuild the fixture between them, so a reference from one case must not be carried into
// the next.
class RoleGamesTest : public mvtest::RoleTest {
protected:
    // Opens the role's game and waits until its set has been on for `after` seconds.
    ActionManager& OpenGame(Role role, int level, float after = 2.1f) {
        // With the default the scene runs 11.1 seconds in all, 9 of them before the set counts as
        // on.
        ActionManager& am = Open(role, level);
        Seconds(9.f + after);
        return am;
    }
    WolfAttack& Wolf() { return *Am().Wolf->GetComponentInChildren<WolfAttack>(true); }
    WitchAttack& Witch() { return *WitchAttack::instance; }
    // A touch away from every button (the open sky above the victim).
    void TapScene() { Tap({540.f, 1000.f}); }
    int Splashes() {
        int n = 0;
        for (auto& b : Wolf().blood) n += b->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(RoleGamesTest, WolfStartCardBeginsPlayOffTheTutorialLevels) {
    ActionManager& am = OpenGame(Role::Wolf, 7);
    EXPECT_TRUE(Shown(Wolf().CloseBtn->gameObject()));
    EXPECT_FALSE(Shown(Wolf().Tutorial));
    EXPECT_FALSE(am.countdown);
    EXPECT_FLOAT_EQ(am.health, 1.f);
    // A tap before play bites nothing.
    TapScene();
    EXPECT_FLOAT_EQ(am.health, 1.f);
    Wolf().CloseBtn->onClick.Invoke();
    Frames(1);
    EXPECT_TRUE(am.countdown);
    EXPECT_TRUE(Shown(am.BloodGO) && Shown(am.TimerGO) && Shown(am.GetHelpObj));
    TapScene();
    // The bite takes kBite at once while recovery adds a little per frame, so the bound leaves
    // room for up to four frames of recovery around the tap.
    EXPECT_LT(am.health, 1.f - WolfAttack::kBite + 4 * WolfAttack::kRecovery);
    // Two taps were made in this test but one sound is expected, so the tap before play must stay
    // silent as well as harmless.
    EXPECT_EQ(Played(GameSound::WolfAttack), 1);
    EXPECT_EQ(Played(GameSound::VictimWolf), 1);
}

TEST_F(RoleGamesTest, WolfTutorialOnLevelOneWaitsForItsTap) {
    ActionManager& am = OpenGame(Role::Wolf, 1);
    EXPECT_TRUE(Shown(Wolf().Tutorial));
    EXPECT_FALSE(Shown(Wolf().CloseBtn->gameObject()));
    // The bar and the timer show with the tutorial; the clock waits for it.
    EXPECT_TRUE(Shown(am.BloodGO) && Shown(am.TimerGO));
    // Kept to show that the clock does not move at all in the three seconds before the tutorial is
    // tapped.
    const float timer = am.timer;
    Seconds(3.f);
    EXPECT_FALSE(am.countdown);
    EXPECT_FLOAT_EQ(am.timer, timer);
    Tap(CentreOf(Wolf().Tutorial));
    EXPECT_FALSE(Shown(Wolf().Tutorial));
    EXPECT_TRUE(am.countdown);
    EXPECT_TRUE(Wolf().Startgame);
}

TEST_F(RoleGamesTest, WolfVariantNeverRepeatsAndEveryVariantComesUp) {
    // A fixed seed gives the same thousand rolls on each run, so the counts below cannot pass one
    // time and fail the next.
    mv::Random::InitState(11);
    // Starting from 0 means the first result may not be 0 either.
    int last = 0, counts[3] = {0, 0, 0};
    for (int i = 0; i < 1000; ++i) {
        int v = WolfAttack::NextVariant(mv::Random::Range(0, 3), last);
        ASSERT_NE(v, last) << "bite " << i;
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        ++counts[v];
        last = v;
    }
    // An even spread over three variants is about 333 each; 200 allows for chance but fails if
    // avoiding repeats starves one variant.
    for (int c : counts) EXPECT_GT(c, 200);
}

TEST_F(RoleGamesTest, WolfBitesInPlayNeverRepeatTheirVariant) {
    ActionManager& am = OpenGame(Role::Wolf, 7);
    Wolf().ClickClose();
    Frames(1);
    mv::Random::InitState(11);
    // Read from the animator rather than assumed, so the very first bite is also checked against
    // the pose before it.
    float last = Wolf().animationWolf->GetFloat("Attack");
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 1000; ++i) {
        am.health = 1.f;  // the victim stands through the thousand
        // The timer is refilled too, or the clock would run out during the thousand taps and end
        // play.
        am.timer = 30.f;
        TapScene();
        const float v = Wolf().animationWolf->GetFloat("Attack");
        ASSERT_NE(v, last) << "bite " << i;
        // Wolf and victim must get the same variant, so that the bite and the reaction to it
        // belong together.
        ASSERT_EQ(Wolf().animationVictim->GetFloat("Attack"), v) << "bite " << i;
        ASSERT_TRUE(v == 0.f || v == 1.f || v == 2.f) << v;
        ++counts[static_cast<int>(v)];
        last = v;
    }
    for (int c : counts) EXPECT_GT(c, 200);
    // One sound per tap shows that no bite was dropped, which the variant checks alone would not
    // prove.
    EXPECT_EQ(Played(GameSound::WolfAttack), 1000);
}

TEST_F(RoleGamesTest, WolfBiteShowsOneSplashUntilTheFingerLifts) {
    OpenGame(Role::Wolf, 7);
    Wolf().ClickClose();
    // Press and release are fed separately, since a whole tap would lift the finger before the
    // splash could be counted. The input takes screen positions, hence the conversion from canvas
    // units.
    glm::vec2 screen = mv::CanvasScaler::CanvasToScreen({540.f, 1000.f});
    mv::Input::FeedPress(screen);
    Frames(1);
    EXPECT_EQ(Splashes(), 1);
    EXPECT_TRUE(Wolf().Click);
    mv::Input::FeedRelease(screen);
    Frames(1);
    EXPECT_EQ(Splashes(), 0);
    EXPECT_FALSE(Wolf().Click);
}

TEST_F(RoleGamesTest, WolfRecoveryOnlyInsideTheBar) {
    struct Case { float health, after; };
    // Recovery applies strictly between 0 and 1: half health gains one kRecovery in a frame, while
    // full, empty and below-empty bars stay exactly as they are. The -0.05 case also shows that a
    // last bite's overshoot is not pulled back to 0.
    const Case cases[] = {{0.5f, 0.5f + WolfAttack::kRecovery}, {1.f, 1.f}, {0.f, 0.f}, {-0.05f, -0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        ActionManager& am = OpenGame(Role::Wolf, 7);
        Wolf().ClickClose();
        Frames(1);
        am.health = c.health;
        // Keeps time from running out in the frame under test, so only the health decides what
        // happens.
        am.timer = 20.f;
        Frames(1);
        EXPECT_FLOAT_EQ(am.health, c.after);
        // Each case needs a fresh scene. The pair runs after the last case too, which leaves a
        // live fixture for the framework's own closing TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(RoleGamesTest, WolfVictimDiesOnceWithOneVibration) {
    ActionManager& am = OpenGame(Role::Wolf, 7);
    Wolf().ClickClose();
    Frames(1);
    // The counter is shared and may not start at zero, so the test compares against its value
    // before the first bite.
    const int before = mv::Haptics::Get().count();
    // Stops at the first tap that empties the bar. The cap of 30 turns a bite that does no harm
    // into a failed check below instead of an endless loop.
    for (int i = 0; i < 30 && am.health > 0.f; ++i) TapScene();
    ASSERT_LE(am.health, 0.f);
    EXPECT_TRUE(Wolf().stop);
    EXPECT_TRUE(Wolf().animationVictim->GetBool("Die"));
    // Long enough for a repeated vibration to show up in the count and for the win screen to
    // appear.
    Seconds(3.f);
    EXPECT_EQ(mv::Haptics::Get().count(), before + 1);
    EXPECT_EQ(mv::Haptics::Get().lastMs(), 100);
    EXPECT_TRUE(Shown(am.Win));
}

TEST_F(RoleGamesTest, WitchClockWaitsForTheChoice) {
    ActionManager& am = OpenGame(Role::Witch, 7);
    EXPECT_TRUE(Shown(Witch().KillBtn->gameObject()) && Shown(Witch().RevivalBtn->gameObject()));
    EXPECT_TRUE(Shown(Witch().tutorial));
    const float timer = am.timer;
    Seconds(5.f);
    EXPECT_FALSE(am.countdown);
    EXPECT_FLOAT_EQ(am.timer, timer);
    EXPECT_FALSE(Shown(am.GetHelpObj));
    Witch().KillBtn->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(am.countdown);
    EXPECT_LT(am.timer, timer);
    EXPECT_EQ(am.TitleText->text(), "Kill the victim");
    // True records the choice to kill and false the choice to revive; it is set by the choice, not
    // by the outcome.
    EXPECT_TRUE(Gm().WitchAction);
}

TEST_F(RoleGamesTest, WitchIgnoresTouchesOnTheUiAndPausesRecoveryThere) {
    ActionManager& am = OpenGame(Role::Witch, 7);
    Witch().ClickKillBtn();
    Frames(2);
    am.health = 0.5f;
    // A finger resting on the help button: no strike and no recovery.
    glm::vec2 help = mv::CanvasScaler::CanvasToScreen(CentreOf(am.GetHelpObj));
    mv::Input::FeedPress(help);
    Frames(3);
    EXPECT_FLOAT_EQ(am.health, 0.5f);
    // Slid off the button before lifting: no help is asked for, and a lift strikes nothing.
    mv::Input::FeedRelease(mv::CanvasScaler::CanvasToScreen({540.f, 1000.f}));
    Frames(1);
    // In the scene: the recovery on the lift's frame, a strike, then the slow recovery.
    TapScene();
    // Three frames of recovery in all: one from the lift's frame above and two within the tap. The
    // three frames on the button add nothing.
    EXPECT_NEAR(am.health, 0.5f - WitchAttack::kStrike + 3 * WitchAttack::kRecovery, 1e-4f);
}

TEST_F(RoleGamesTest, WitchReviveFromEmptyToFullWins) {
    ActionManager& am = OpenGame(Role::Witch, 7);
    Witch().ClickRevivalBtn();
    // Reviving runs the bar the other way: it starts empty, each pour raises it, and reaching 1
    // wins, where a kill wins by emptying it.
    EXPECT_FLOAT_EQ(am.health, 0.f);
    EXPECT_TRUE(Shown(Witch().Jar));
    EXPECT_FALSE(Gm().WitchAction);
    Frames(2);
    // The cap of 25 ends the loop even if pouring stops filling the bar; the check after it then
    // fails.
    for (int i = 0; i < 25 && am.health < 1.f; ++i) TapScene();
    EXPECT_GE(am.health, 1.f);
    EXPECT_FALSE(Shown(Witch().Jar));
    // The jar rests where it started after the last pour.
    Seconds(2.2f);
    EXPECT_TRUE(Shown(am.Win));
    EXPECT_TRUE(Gm().ResultAction);
    EXPECT_FALSE(Gm().WitchAction);
}

TEST_F(RoleGamesTest, WitchFailedKillStillRecordsTheKillChoice) {
    ActionManager& am = OpenGame(Role::Witch, 7);
    Witch().ClickKillBtn();
    Frames(2);
    // Cuts the clock short so that time runs out with the victim still alive, well within the
    // three seconds that follow.
    am.timer = 0.3f;
    Seconds(3.f);
    EXPECT_TRUE(Shown(am.Lose));
    // Two separate flags: ResultAction tells whether the action succeeded, WitchAction which
    // action was chosen. A loss clears the first and must leave the second alone.
    EXPECT_FALSE(Gm().ResultAction);
    EXPECT_TRUE(Gm().WitchAction);
    EXPECT_FALSE(Witch().play);
}

TEST_F(RoleGamesTest, WitchTutorialOnLevelFourWaitsForEndTut) {
    struct Case { bool kill; };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.kill);
        ActionManager& am = OpenGame(Role::Witch, 4);
        if (c.kill) Witch().ClickKillBtn();
        else Witch().ClickRevivalBtn();
        Frames(1);
        EXPECT_TRUE(Shown(Witch().Tut));
        // The choice decides which of the two tutorial panels shows; the other must stay hidden.
        EXPECT_EQ(Shown(Witch().KillTut), c.kill);
        EXPECT_EQ(Shown(Witch().ReviveTut), !c.kill);
        Seconds(2.f);
        // Unlike on level 7, making the choice does not start the clock here; the tap on the
        // tutorial does.
        EXPECT_FALSE(am.countdown);
        Tap(CentreOf(Witch().Tut));
        EXPECT_FALSE(Shown(Witch().Tut));
        EXPECT_TRUE(am.countdown);
        EXPECT_TRUE(Shown(am.GetHelpObj));
        TearDown();
        SetUp();
    }
}

TEST_F(RoleGamesTest, PausedGameTakesNoBitesAndNoRecovery) {
    ActionManager& am = OpenGame(Role::Wolf, 7);
    Wolf().ClickClose();
    Frames(1);
    am.health = 0.5f;
    mv::Time::SetTimeScale(0.f);
    TapScene();
    Frames(5);
    EXPECT_FLOAT_EQ(am.health, 0.5f);
    // The time scale is global, so it is put back for the tests that follow. The check above is an
    // EXPECT, which lets the test reach this line even when it fails.
    mv::Time::SetTimeScale(1.f);
}

}  // namespace
