// The role-action controller over the real scene: the timeline per role, the
// countdown and its warning, the end rules, the help and the result.
#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerDataManager.h"
#include "game/roles/RoleTable.h"
#include "game/roles/WitchAttack.h"
#include "game/roles/CardControl.h"
#include "game/roles/FindItem.h"
#include "tests/support/RoleFixture.h"

using namespace moonvale;

namespace {

// Fixture for tests that open the action scene through `Open`, set the controller's public fields
// by hand, and step time with `Seconds` or `Frames` before looking at panels, cameras and the
// saved result. The controller is reached through the static `ActionManager::manager` and a few
// other static instances, so a test that goes through several cases tears the fixture down and
// sets it up again between them.
class ActionManagerTest : public mvtest::RoleTest {};

std::string TitleOf(ActionManager& am) { return am.TitleText->text(); }

TEST_F(ActionManagerTest, TimelineFollowsTheRoleTable) {
    // The views and sets are held as pointers to members because each case opens its own
    // `ActionManager`; the table can name a field once and apply it to whichever controller is
    // live.
    struct Case {
        Role role;
        const char* title;
        mv::Ref<mv::VirtualCamera> ActionManager::*intro;
        mv::Ref<mv::VirtualCamera> ActionManager::*camera;  // null: none
        mv::Ref<mv::GameObject> ActionManager::*set;        // shown at 9 s (the Seer's later)
        GameSound sound;
    };
    using AM = ActionManager;
    const Case cases[] = {
        {Role::Hunter, "Catch the Wolf", &AM::ActionCameraWolf, &AM::HunterCamera, &AM::Hunter, GameSound::Hunter},
        {Role::Wolf, "Attack victim", &AM::ActionCameraWolf, &AM::WolfCamera, &AM::Wolf, GameSound::WitchAttackBGM},
        {Role::Bodyguard, "Catch Fruits", &AM::ActionCameraWolf, &AM::BodyguardCamera, &AM::Bodyguard, GameSound::LycanBGM},
        {Role::Witch, "Attack/Revive the victim", &AM::ActionCamera, &AM::WitchCamera, &AM::Witch,
         GameSound::WitchAttackBGM},
        {Role::Seer, "Find all objects", &AM::ActionCamera, &AM::SeerCamera, nullptr, GameSound::LycanBGM},
        {Role::Lycan, "Win the game", &AM::ActionCamera, nullptr, &AM::Lycan, GameSound::LycanBGM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RoleName(c.role));
        ActionManager& am = Open(c.role);
        EXPECT_EQ(TitleOf(am), "Who do you need to find?");
        EXPECT_EQ(am.ShowRoleText->text(), "The " + RoleName(c.role));
        EXPECT_EQ(mv::VirtualCamera::Live(), (am.*(c.intro)).get());
        EXPECT_TRUE(Shown(am.ActionObj));
        // The two waits add up to 9.1 s, so each check falls a tenth of a second past its step:
        // the opening gives way to the role's name by 7.1 s, and the name to the role's own part
        // by 9.1 s.
        Seconds(7.1f);
        EXPECT_FALSE(Shown(am.ActionObj));
        EXPECT_TRUE(Shown(am.ShowRole));
        Seconds(2.f);
        EXPECT_FALSE(Shown(am.ShowRole));
        EXPECT_EQ(TitleOf(am), c.title);
        if (c.camera) {
            EXPECT_EQ(mv::VirtualCamera::Live(), (am.*(c.camera)).get());
        } else {
            // None of the scene's views (the lobby's own may be live).
            for (auto* cam : {am.ActionCamera.get(), am.ActionCameraWolf.get(), am.SeerCamera.get()})
                EXPECT_NE(mv::VirtualCamera::Live(), cam);
        }
        if (c.set) {
            EXPECT_TRUE(Shown(am.*(c.set)));
        }
        EXPECT_TRUE(MusicOn(c.sound));
        if (c.role == Role::Lycan) {
            EXPECT_TRUE(Shown(am.TimerGO));
        }
        // The end stops the role's sound (the Seer's set shows once the zoom is done).
        if (c.role != Role::Wolf && c.role != Role::Witch) {
            if (c.role == Role::Seer) Seconds(5.f);  // the zoom (2.2 s, then about 2.6 s) first, then SeerGO
            // The Seer is the one row with a null `set`, so `SeerGO` stands in for it here.
            EXPECT_TRUE(Shown(am.*(c.set == nullptr ? &ActionManager::SeerGO : c.set)));
            am.EndAction(true);
            EXPECT_TRUE(Shown(am.Win));
            Seconds(0.5f);  // the music fades out
            EXPECT_FALSE(MusicOn(c.sound));
        }
        // GoogleTest calls these once around the whole test body, so the loop does it by hand.
        // Ending on `SetUp` matters: the framework's own `TearDown` still runs after the last
        // case.
        TearDown();
        SetUp();
    }
}

TEST_F(ActionManagerTest, RoleOutsideTheTableStartsNoRoutineAndNoCamera) {
    // 7 has no row in the role table. The scene must still open, stay on its first title and leave
    // the role's name hidden, even after the 9 s at which a known role would have begun.
    ActionManager& am = Open(static_cast<Role>(7));
    EXPECT_EQ(RoleTable::Find(static_cast<Role>(7)), nullptr);
    // None of the scene's views goes live (the lobby's own may be).
    for (auto* cam : {am.ActionCamera.get(), am.ActionCameraWolf.get(), am.WolfCamera.get(), am.WitchCamera.get(),
                      am.BodyguardCamera.get(), am.HunterCamera.get(), am.SeerCamera.get()})
        EXPECT_NE(mv::VirtualCamera::Live(), cam);
    Seconds(10.f);
    EXPECT_EQ(TitleOf(am), "Who do you need to find?");
    EXPECT_TRUE(Shown(am.ShowRole) == false);
    // It is judged as the Wolf is: no health left in time wins.
    am.countdown = true;
    am.health = 0.f;
    Seconds(2.2f);
    EXPECT_TRUE(Shown(am.Win));
}

TEST_F(ActionManagerTest, LowTimeWarnsOnceAndKeepsWarningAfterExtraTime) {
    ActionManager& am = Open(Role::Wolf, 7, 6);
    am.countdown = true;
    // Health above zero keeps the Wolf's win rule from ending the action and stopping the clock
    // before the warning is due.
    am.health = 1.f;
    EXPECT_FALSE(am.Scale);
    Frames(51);  // 0.02 a frame: 4.98 s left
    EXPECT_TRUE(am.Scale);
    EXPECT_EQ(am.timeText->color, glm::vec4(1.f, 0.f, 0.f, 1.f));
    // 4.98 s becomes 9.98 s, and two frames later 9.94 s. The warning is therefore latched: the
    // flag, the red text and the tween all stay on although the time is above 5 s again.
    am.ShowHelp();  // +5 s: above the threshold again
    Frames(2);
    EXPECT_GT(am.timer, 5.f);
    EXPECT_TRUE(am.Scale);
    EXPECT_EQ(am.timeText->color, glm::vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE(mv::Tweens::IsTweening(am.TimerGO.get()));
}

TEST_F(ActionManagerTest, TimeTextRoundsAndNeverShowsMinusZero) {
    // A half goes up: 4.5 reads 5s, where rounding to even would give 4s. Below zero, -0.0001
    // rounds to a negative zero and -0.6 to -1, so both have to be brought to plain 0 before
    // printing.
    EXPECT_EQ(ActionManager::TimeText(30.f), "30s");
    EXPECT_EQ(ActionManager::TimeText(4.5f), "5s");
    EXPECT_EQ(ActionManager::TimeText(4.49f), "4s");
    EXPECT_EQ(ActionManager::TimeText(-0.0001f), "0s");
    EXPECT_EQ(ActionManager::TimeText(-0.6f), "0s");
    // Counted down to the end, the label reads 0s.
    ActionManager& am = Open(Role::Bodyguard, 7, 1);
    am.countdown = true;
    am.health = 1.f;
    // 60 frames of 0.02 s make 1.2 s, enough to run out the one second the scene was opened with.
    Frames(60);
    EXPECT_EQ(am.timeText->text(), "0s");
}

// Drives the end check from a given state, the countdown on.
struct EndCase {
    const char* what;
    Role role;
    float health, timer;
    // Runs after the scene is open, so it can reach `ActionManager::manager` and replace the
    // static instances the end check reads. Empty where health and timer alone decide.
    std::function<void()> arrange;
    // Used only when `immediate` is false. The test looks a tenth of a second either side: for 2
    // s, no panel after about 1.9 s and the right one after about 2.1 s.
    float after;      // seconds until the panel
    bool win;         // which panel
    bool immediate;   // no panel before `after` would have passed... shown on the first frame
};

TEST_F(ActionManagerTest, EndRulesPerRole) {
    // Health means opposite things by role: the Wolf wins by emptying it in time, while the
    // Bodyguard loses when it is empty and wins by having some left when time is up. The time-out
    // rows start at 0.1 or 0.05 s and must end within one frame, so time counts as up slightly
    // before zero.
    const EndCase cases[] = {
        {"wolf emptied with 0.2 s left", Role::Wolf, 0.f, 0.2f, {}, 2.f, true, false},
        {"wolf out of time", Role::Wolf, 0.5f, 0.1f, {}, 2.f, false, false},
        {"bodyguard time out with health", Role::Bodyguard, 0.3f, 0.1f, {}, 2.f, true, false},
        {"bodyguard no health with time left", Role::Bodyguard, 0.f, 10.f, {}, 2.f, false, false},
        {"hunter out of time", Role::Hunter, 1.f, 0.1f, [] { ActionManager::manager->TimerGO->SetActive(true); }, 0.f,
         false, true},
        {"seer found three", Role::Seer, 1.f, 10.f,
         [] {
             // Static, because `FindItem::intances` keeps pointing at it after this lambda has
             // returned.
             static FindItem finder;
             finder.click = 3;
             FindItem::intances = &finder;
         },
         0.f, true, true},
        {"seer out of time", Role::Seer, 1.f, 0.05f, [] { FindItem::intances = nullptr; }, 0.f, false, true},
        {"lycan matched all", Role::Lycan, 1.f, 10.f,
         [] {
             static CardControl cards;
             cards.Result = true;
             CardControl::instance = &cards;
         },
         0.f, true, true},
        {"lycan out of time", Role::Lycan, 1.f, 0.05f, [] { CardControl::instance = nullptr; }, 0.f, false, true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        ActionManager& am = Open(c.role);
        if (c.arrange) c.arrange();
        am.health = c.health;
        // Set last, so the first counted frame judges exactly these values. A timer of 10 is later
        // recorded as 10 where the panel shows at once, but as 9 where it is delayed, since 9.98
        // is cut to a whole number.
        am.timer = c.timer;
        am.countdown = true;
        Frames(1);
        EXPECT_FALSE(am.countdown);
        if (!c.immediate) {
            EXPECT_FALSE(Shown(am.Win) || Shown(am.Lose));
            Seconds(c.after - 0.1f);
            EXPECT_FALSE(Shown(am.Win) || Shown(am.Lose));
            Seconds(0.2f);
        }
        EXPECT_EQ(Shown(am.Win), c.win);
        EXPECT_EQ(Shown(am.Lose), !c.win);
        EXPECT_EQ(Gm().ResultAction, c.win);
        // An end at once records the timer of that frame; a delayed end the timer after
        // that frame's step of 0.02 (the countdown then stops).
        EXPECT_EQ(Gm().TimePlayAction, static_cast<int>(c.immediate ? c.timer : c.timer - 0.02f));
        // Both may point at objects that outlive the scene; left in place, three finds or a
        // finished card game would carry over and decide a later case.
        FindItem::intances = nullptr;
        CardControl::instance = nullptr;
        TearDown();
        SetUp();
    }
}

TEST_F(ActionManagerTest, WolfWinWithFractionLeftRecordsZeroSeconds) {
    ActionManager& am = Open(Role::Wolf);
    am.health = 0.f;
    // One frame takes this to 0.18, which is cut to 0 whole seconds. The win must stand all the
    // same: a recorded 0 does not mean that time ran out.
    am.timer = 0.2f;
    am.countdown = true;
    Seconds(2.1f);
    EXPECT_TRUE(Shown(am.Win));
    EXPECT_EQ(Gm().TimePlayAction, 0);
}

TEST_F(ActionManagerTest, WitchTargetFollowsTheChoice) {
    struct Case {
        const char* what;
        bool kill;
        float health, timer;
        bool win;
    };
    // `Kill` turns the target round: health must reach 0 when attacking and 1 when reviving. The
    // third row has met its target but loses, because at 0.1 s the time already counts as up.
    const Case cases[] = {
        {"killed in time", true, 0.f, 5.f, true},
        {"revived in time", false, 1.f, 5.f, true},
        {"killed at 0.1 s", true, 0.f, 0.1f, false},
        {"revive missed at time out", false, 0.5f, 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionManager& am = Open(Role::Witch);
        // `WitchAttack::instance` is there only once the Witch's part has begun, at about 9 s.
        // Health, timer and countdown are set after that wait so that they describe the moment
        // being judged.
        Seconds(9.1f);
        ASSERT_NE(WitchAttack::instance, nullptr);
        WitchAttack::instance->Kill = c.kill;
        am.health = c.health;
        am.timer = c.timer;
        am.countdown = true;
        Seconds(2.2f);
        EXPECT_EQ(Shown(am.Win), c.win);
        EXPECT_EQ(Shown(am.Lose), !c.win);
        EXPECT_FALSE(WitchAttack::instance->play);
        TearDown();
        SetUp();
    }
}

// Unlike the other delayed ends, a missed target leaves the countdown running during the
// two-second wait, so the same loss is judged again on each of roughly 100 frames. The first one
// to come due must cancel the rest.
TEST_F(ActionManagerTest, MissedWitchTargetEndsOnceThoughAskedEveryFrame) {
    ActionManager& am = Open(Role::Witch);
    Seconds(9.1f);
    WitchAttack::instance->Kill = true;
    am.health = 0.6f;
    am.timer = 0.f;
    am.countdown = true;
    Seconds(1.f);
    EXPECT_TRUE(am.countdown);  // still asking every frame
    Seconds(1.2f);
    EXPECT_TRUE(Shown(am.Lose));
    EXPECT_FALSE(am.countdown);
    int loses = 0;
    // The panel is hidden by hand each round, since a repeated end could not be noticed while it
    // was still showing. 120 frames are 2.4 s, longer than the two-second delay, so a request left
    // pending would come due within the loop.
    for (int i = 0; i < 120; ++i) {
        bool before = Shown(am.Lose);
        am.Lose->SetActive(false);
        Frames(1);
        loses += Shown(am.Lose) && !before ? 1 : 0;
    }
    EXPECT_EQ(loses, 0);  // EndAction stopped the other requests
}

TEST_F(ActionManagerTest, EndingTwiceShowsOnePanelAndOneSound) {
    ActionManager& am = Open(Role::Wolf);
    am.EndAction(true);
    // A copy, so that a second draw of the clue by the next call would show up as a difference.
    std::string clue = Gm().ItemHint;
    am.EndAction(true);
    EXPECT_TRUE(Shown(am.Win));
    EXPECT_EQ(Played(GameSound::Seer), 1);
    EXPECT_EQ(Gm().ItemHint, clue);
    EXPECT_EQ(am.TextWin->text(), "This is the Wolf's item");
    EXPECT_FALSE(Shown(am.Title) || Shown(am.BloodGO) || Shown(am.TimerGO) || Shown(am.Map));
    EXPECT_FALSE(Shown(am.Wolf));
}

TEST_F(ActionManagerTest, WinShowsOneOfTheCulpritsItemsAsTheClue) {
    ActionManager& am = Open(Role::Wolf, 7);
    // Replaced after opening and before the end, because the clue is drawn from this list when the
    // action is won.
    Record()->ItemRoler = {"HatCrown", "GlassStar"};
    am.EndAction(true);
    EXPECT_TRUE(Gm().ItemHint == "HatCrown" || Gm().ItemHint == "GlassStar");
    EXPECT_TRUE(Shown(am.Item->gameObject()));
    EXPECT_EQ(am.Item->sprite->name, Gm().ItemHint);
    EXPECT_TRUE(Gm().ResultAction);
}

TEST_F(ActionManagerTest, WinWithoutCulpritItemsHidesTheClue) {
    ActionManager& am = Open(Role::Wolf, 7);
    // With nothing to draw from, the win still counts; only the clue's picture is hidden and the
    // hint left empty.
    Record()->ItemRoler.clear();
    am.EndAction(true);
    EXPECT_TRUE(Shown(am.Win));
    EXPECT_FALSE(Shown(am.Item->gameObject()));
    EXPECT_EQ(Gm().ItemHint, "");
    EXPECT_TRUE(Gm().ResultAction);
}

TEST_F(ActionManagerTest, CreationClearsTheLastClue) {
    // Only the main scene is opened here, so the old hint is in place before the action scene
    // loads. `Open` would have loaded that scene already.
    MainScene();
    Gm().ItemHint = "HatCrown";
    mv::SceneManager::LoadSceneAsync(2, mv::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_EQ(Gm().ItemHint, "");
}

TEST_F(ActionManagerTest, RedrawnLevelsDrawTheCulpritBeforeTheClue) {
    for (int round = 0; round < 2; ++round) {
        Open(Role::Wolf, 30);
        Level* level = Record();
        const Outfit& o = level->dictCharacter.at(level->Roler).character;
        ASSERT_FALSE(level->ItemRoler.empty());
        std::set<std::string> seen;
        // The clue list has to match what the current culprit wears. Had it been filled before the
        // culprit was redrawn, it would hold another character's items and fail here.
        for (const std::string& item : level->ItemRoler) {
            EXPECT_TRUE(item == o.Glass || item == o.Hair || item == o.Hat || item == o.Skin) << item;
            EXPECT_TRUE(seen.insert(item).second) << "listed twice: " << item;
        }
        // The scene's record lives with the catalogue: load it again on the same run.
        mv::SceneManager::UnloadSceneAsync(2);
        Frames(2);
        mv::SceneManager::LoadSceneAsync(2, mv::LoadSceneMode::Additive);
        Frames(2);
        // Fetched anew, as the record may have been replaced by the reload. Comparing the set's
        // size with the list's catches a reload that appends the items to the old ones instead of
        // rebuilding the list.
        level = Record();
        std::set<std::string> again(level->ItemRoler.begin(), level->ItemRoler.end());
        EXPECT_EQ(again.size(), level->ItemRoler.size());
        TearDown();
        SetUp();
    }
}

TEST_F(ActionManagerTest, OnlyRedrawnLevelsRebuildTheCulpritItemsOnOpening) {
    // A marker in the record's culprit items survives the opening only where the
    // culprit is kept.
    for (int level : {Level::kRedrawnFrom - 1, Level::kRedrawnFrom}) {
        SCOPED_TRACE(level);
        OnLevel(level);
        // Added before the action scene loads, as it is the loading that either rebuilds the list
        // and drops the marker or leaves it alone. The two levels lie on either side of the
        // boundary.
        Record()->ItemRoler.push_back("Marker");
        mv::SceneManager::LoadSceneAsync(2, mv::LoadSceneMode::Additive);
        Frames(2);
        const auto& items = Record()->ItemRoler;
        bool kept = std::find(items.begin(), items.end(), "Marker") != items.end();
        EXPECT_EQ(kept, level < Level::kRedrawnFrom);
        TearDown();
        SetUp();
    }
}

TEST_F(ActionManagerTest, HelpAddsTimeAndShowsTheBadgeForThreeSeconds) {
    ActionManager& am = Open(Role::Wolf);
    // The countdown is off, so the five seconds of help are the only change and the sum is exactly
    // 15.
    am.timer = 10.f;
    am.ShowHelp();
    EXPECT_FLOAT_EQ(am.timer, 15.f);
    EXPECT_TRUE(Shown(am.BonusTime));
    Seconds(2.9f);
    EXPECT_TRUE(Shown(am.BonusTime));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(am.BonusTime));
}

TEST_F(ActionManagerTest, SeerPicturePicksTheStoredSetAndResetsPastTheLastButOne) {
    struct Case { int stored, count, expected; };
    // With four sets, stored values up to 2 are kept, while 3 and anything above give -1, the same
    // as nothing stored.
    const Case cases[] = {{-1, 4, -1}, {0, 4, 0}, {2, 4, 2}, {3, 4, -1}, {7, 4, -1}};
    for (const Case& c : cases) EXPECT_EQ(ActionManager::PickPicture(c.stored, c.count), c.expected) << c.stored;
    for (int stored : {-1, 3}) {
        ActionManager& am = Open(Role::Seer);
        // Stored after opening but ahead of the 9 s mark, where the Seer's part starts. Both
        // values lead to picture 0, and that choice is written back to the player's data.
        PlayerDataManager::Instance->SetIDPicture(stored);
        Seconds(9.1f);
        EXPECT_EQ(am.PictureActive, 0);
        EXPECT_TRUE(Shown(am.Picture[0]));
        EXPECT_EQ(PlayerDataManager::Instance->GetIDPicture(), 0);
        // The zoom (2.2 s, then about 2.6 s from 60 degrees) shows the game and hides the pictures.
        Seconds(5.f);
        EXPECT_TRUE(Shown(am.SeerGO));
        EXPECT_FALSE(Shown(am.Picture[0]));
        TearDown();
        SetUp();
    }
}

TEST_F(ActionManagerTest, PausedGameStopsTheClock) {
    ActionManager& am = Open(Role::Wolf);
    am.countdown = true;
    am.health = 1.f;
    float before = am.timer;
    // Frames still pass at scale 0 but add no game time, so the timer must not move at all. The
    // scale is global and has to go back to 1 for the second half.
    mv::Time::SetTimeScale(0.f);
    Frames(30);
    EXPECT_FLOAT_EQ(am.timer, before);
    mv::Time::SetTimeScale(1.f);
    Frames(30);
    EXPECT_LT(am.timer, before);
}

TEST_F(ActionManagerTest, ClosingHandsOverToTheLevelAndUnloadsBuildIndexTwo) {
    ActionManager& am = Open(Role::Wolf);
    Gm().ActionSceneIndex = 5;  // closing unloads 2 whatever this says
    am.EndAction(false);
    am.LoseClose->onClick.Invoke();
    // Unloading is not immediate; the frames let it finish. The static `manager` is cleared with
    // the scene, and `am` must not be used from here on.
    Frames(3);
    auto scenes = mv::SceneManager::LoadedBuildIndices();
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), 2), 0);
    EXPECT_EQ(ActionManager::manager, nullptr);
}

}  // namespace
