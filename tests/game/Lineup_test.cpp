// The line-up in the real level scenes: selection, evidence, the countdown and
// the video hint, driven by taps on the screen.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/automation/AutomationDriver.h"
#include "game/core/GameManager.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "game/investigation/SpawnSuspect.h"
#include "game/investigation/Suspect.h"
#include "game/investigation/ThinkOfSuspect.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/services/MevaltAdManager.h"
#include "tests/support/LevelFixture.h"

using namespace moonvale;

namespace {

// Plays the line-up in real levels by feeding presses at the points where the main camera shows
// the suspects, then reads the lobby's and the suspects' state back. Play loads a level and
// returns its LobbyManager; Tap turns a suspect into a screen point, and TapScreen runs the frames
// in which the press and release take effect. The index passed to At is the number the lobby
// reports in ID after a tap, so tests compare the two directly. The accuse and popup buttons are
// worked through onClick instead. A lobby reference holds just until its scene unloads.
class LineupTest : public mvtest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // A fixed seed, set after the base set-up, makes the random draws that follow repeat from
        // run to run.
        mv::Random::InitState(21);
    }
    void TearDown() override {
        // The time-up popup sets the time scale to 0, and a failed ASSERT can end a test while it
        // is open. The scale goes back to 1 before the base tears the level down.
        mv::Time::SetTimeScale(1.f);
        LevelTest::TearDown();
    }

    // Returns a reference rather than a copy, so a test can hold the record across a call such as
    // SetUpGame and compare its fields again afterwards.
    Level& Record() {
        Level* l = nullptr;
        IGameLevelManager::Instance->TryGetLevelData(IGameLevelManager::Instance->currentLevel(), l);
        return *l;
    }
    // Press and release go into separate frames, so the game sees a press begin and then end. The
    // second frame lets the release take effect before the caller checks anything.
    void TapScreen(glm::vec2 at) {
        mv::Input::FeedPress(at);
        Frames(1);
        mv::Input::FeedRelease(at);
        Frames(1);
    }
    // Where the main camera shows the figure's collider centre.
    glm::vec2 OnScreen(const Suspect& s) {
        // The collider's centre is in the figure's local space and has to be turned into a world
        // point before the camera can project it.
        glm::vec3 aim = s.transform().TransformPoint(s.collider->center);
        glm::vec3 p = mv::Camera::main()->WorldToScreenPoint(aim);
        // The depth in p.z is dropped, so the point is meaningful just for a suspect in front of
        // the camera.
        return {p.x, p.y};
    }
    void Tap(const Suspect& s) { TapScreen(OnScreen(s)); }
    // Taps a point of the screen where the camera sees bare ground.
    void TapGround() {
        mv::Camera* cam = mv::Camera::main();
        // Tries a grid of 24 rows by 9 columns: y from 200 to 1350 in steps of 50, x from 100 to
        // 900 in steps of 100.
        for (float y = 200.f; y < 1400.f; y += 50.f)
            for (float x = 100.f; x < 1000.f; x += 100.f) {
                mv::RaycastHit hit;
                // The ray reports the nearest collider, so a point where a figure or prop stands
                // before the ground is passed over.
                if (mv::Physics::Raycast(cam->ScreenPointToRay({x, y}), hit) && hit.gameObject->name() == "Ground") {
                    TapScreen({x, y});
                    return;
                }
            }
        // Records a failure without stopping the test, so the expectations after the call still
        // run and may fail too.
        ADD_FAILURE() << "no bare ground in view";
    }
    // Null counts as not shown, and so does an active object under an inactive parent. An
    // EXPECT_FALSE on it therefore also passes when the object does not exist.
    static bool Shown(const mv::GameObject* go) { return go && go->activeInHierarchy(); }
    template <class C>
    static bool Shown(const mv::Ref<C>& c) {
        return c && c->gameObject()->activeInHierarchy();
    }
    // For a Ref to a GameObject this overload wins over the template above, which is meant for
    // components and goes through gameObject().
    static bool Shown(const mv::Ref<mv::GameObject>& go) { return go && go->activeInHierarchy(); }
    Suspect& At(LobbyManager& lobby, int i) { return *lobby.listSuspect[static_cast<size_t>(i)]; }
    // The first suspect index that is not the culprit.
    int Innocent(LobbyManager& lobby) { return lobby.criminal == 0 ? 1 : 0; }
};

// ---- Selection ----------------------------------------------------------------

TEST_F(LineupTest, TutorialLevelsMarkTheCulpritAndAccuseOnlyIt) {
    LobbyManager& lobby = Play(1);
    ASSERT_EQ(lobby.MapId(), 0);
    EXPECT_FALSE(Shown(lobby.ModelHint)) << "no hint giver before level 3";
    int culprit = lobby.criminal, other = Innocent(lobby);
    // The innocent goes first: the accuse button must still be off after this tap, so finding it
    // on later can be put down to the culprit's tap.
    Tap(At(lobby, other));
    EXPECT_EQ(lobby.ID, other);
    EXPECT_TRUE(Shown(At(lobby, other).Arrow));
    EXPECT_FALSE(Shown(lobby.AccuseBtn));
    EXPECT_EQ(lobby.pick, Pick::Wrong);
    Tap(At(lobby, culprit));
    EXPECT_EQ(lobby.ID, culprit);
    EXPECT_TRUE(Shown(At(lobby, culprit).Arrow1));
    EXPECT_TRUE(Shown(lobby.AccuseBtn));
    EXPECT_EQ(lobby.pick, Pick::Right);
    // Selecting a second suspect also releases the first; PlayerTouch is set on one of the two,
    // not on both.
    EXPECT_TRUE(At(lobby, culprit).PlayerTouch);
    EXPECT_FALSE(At(lobby, other).PlayerTouch);
}

TEST_F(LineupTest, FromLevelThreeAnySuspectCanBeAccusedAndTheHintGiverOffersAClue) {
    LobbyManager& lobby = Play(6);  // a move-around level past the tutorial
    ASSERT_EQ(lobby.MapId(), 0);
    ASSERT_TRUE(Shown(lobby.ModelHint));
    int other = Innocent(lobby);
    Tap(At(lobby, other));
    EXPECT_TRUE(Shown(lobby.AccuseBtn));
    EXPECT_FALSE(Shown(At(lobby, other).Arrow)) << "arrows belong to the tutorial levels";
    EXPECT_EQ(lobby.pick, Pick::Wrong);

    // On this map the hint giver stands last in listSuspect, which the ASSERT below confirms.
    // Innocent gives 0 or 1, so the suspect tapped before is a different figure.
    int last = static_cast<int>(lobby.listSuspect.size()) - 1;
    Suspect& hint = At(lobby, last);
    ASSERT_EQ(&hint, lobby.ModelHint.get());
    Tap(hint);
    EXPECT_EQ(lobby.ID, last);
    EXPECT_TRUE(Shown(lobby.ShowADS));
    // The button was on after the innocent's tap, so this shows that selecting the hint giver
    // takes it away again.
    EXPECT_FALSE(Shown(lobby.AccuseBtn));
    EXPECT_FALSE(Shown(hint.ThinkTextObj));
    EXPECT_FALSE(Shown(hint.ThinkItems));
    EXPECT_EQ(hint.ShownThought(), "");
}

TEST_F(LineupTest, BystandersTurnUprightToFaceTheSelectedSuspect) {
    LobbyManager& lobby = Play(6);
    // Without a bystander the loop below would check nothing and the test would pass.
    ASSERT_FALSE(lobby.animatorFollowPLayer.empty());
    Suspect& s = At(lobby, Innocent(lobby));
    Tap(s);
    for (auto& a : lobby.animatorFollowPLayer) {
        const mv::Transform& t = a->transform();
        // The world's up axis turned by the bystander's rotation. Its y stays 1 just when the
        // figure is turned about the vertical alone; any pitch or roll lowers it.
        glm::vec3 up = t.rotation() * glm::vec3(0, 1, 0);
        EXPECT_NEAR(up.y, 1.f, 1e-4f) << a->gameObject()->name() << " leans";
        glm::vec3 f = t.forward(), to = s.transform().position() - t.position();
        // The height difference is left out, and want.y holds the z part. A suspect 3 to the right
        // and 4 ahead gives want = (0.6, 0.8), to be met by f.x and f.z.
        glm::vec2 want = glm::normalize(glm::vec2(to.x, to.z));
        EXPECT_NEAR(f.x, want.x, 1e-3f);
        EXPECT_NEAR(f.z, want.y, 1e-3f);
        EXPECT_TRUE(a->GetBool("Point"));
    }
}

TEST_F(LineupTest, AGroundTapReleasesKeepsTheIdAndTheSuspectWalksOn) {
    LobbyManager& lobby = Play(6);
    // The speed checks below mean something just on a level whose suspects walk.
    ASSERT_TRUE(Record().isMove);
    int other = Innocent(lobby);
    Suspect& s = At(lobby, other);
    Tap(s);
    ASSERT_TRUE(s.PlayerTouch);
    EXPECT_EQ(s.agent->speed, 0.f) << "a selected suspect stands still";
    Frames(40);
    EXPECT_EQ(s.agent->speed, 0.f) << "still standing while selected";
    EXPECT_NEAR(s.transform().localScale().x, 1.f, 1e-3f) << "the swell settles back";
    TapGround();
    // The id stays after a release, so ID alone does not tell whether a suspect is selected now;
    // PlayerTouch does.
    EXPECT_EQ(lobby.ID, other);
    EXPECT_FALSE(s.PlayerTouch);
    EXPECT_FALSE(Shown(lobby.AccuseBtn));
    EXPECT_EQ(s.agent->speed, Suspect::kWalkSpeed);
    // The destination the suspect holds after its release, which has to lie within the walking
    // rectangle, edges included.
    glm::vec3 dest = s.pos;
    EXPECT_GE(dest.x, Suspect::kMinX);
    EXPECT_LE(dest.x, Suspect::kMaxX);
    EXPECT_GE(dest.z, Suspect::kMinZ);
    EXPECT_LE(dest.z, Suspect::kMaxZ);
}

TEST_F(LineupTest, TapsOverTheHudOrBeforeTheStartDelaySelectNothing) {
    MainScene();
    StartFromTheLobby();  // level 1
    // Waits for the scene frame by frame, at most 60 frames, so that the checks below run before
    // the start delay is over.
    for (int i = 0; i < 60 && !LobbyManager::instance; ++i) Frames(1);
    Frames(10);
    LobbyManager* lobby = LobbyManager::instance.get();
    ASSERT_NE(lobby, nullptr);
    ASSERT_FALSE(lobby->StartGame);
    Suspect& s = *lobby->listSuspect[static_cast<size_t>(lobby->criminal)];
    Tap(s);
    EXPECT_TRUE(lobby->IsDragging) << "the press still counts for the tutorial";
    // -1 is the id before any suspect has been selected.
    EXPECT_EQ(lobby->ID, -1);
    for (int i = 0; i < 120 && !lobby->StartGame; ++i) Frames(1);
    ASSERT_TRUE(lobby->StartGame);
    Tap(s);
    ASSERT_EQ(lobby->ID, lobby->criminal);
    // A press on the HINT button neither selects nor releases.
    glm::vec4 r{-1.f};
    // Bounds are x, y, width and height. The -1 put in beforehand survives if the button is not
    // among the collected nodes, and the ASSERT on the width catches that.
    for (const mv::UiNode& node : engine->Module<mv::UiSystem>().Collect())
        if (node.go == lobby->HintBtn->gameObject()) r = node.bounds;
    ASSERT_GE(r.z, 0.f) << "the HINT button is not laid out";
    // Taps the middle of the button: bounds (100, 1600, 200, 80) give the canvas point (200,
    // 1640), which is then converted to screen coordinates.
    TapScreen(mv::AutomationDriver::CanvasToScreen(r.x + r.z * 0.5f, r.y + r.w * 0.5f));
    EXPECT_EQ(lobby->ID, lobby->criminal);
    EXPECT_TRUE(s.PlayerTouch);
}

// ---- Evidence ------------------------------------------------------------------

TEST_F(LineupTest, ASelectedSuspectLooksPointsAndShowsItsBubblesWhichStay) {
    LobbyManager& lobby = Play(15);  // every clue switched on
    Level& r = Record();
    ASSERT_TRUE(r.isLook && r.isItems && r.isThink);
    const ThinkOfSuspect& texts = ThinkOfSuspect::Default();
    int n = static_cast<int>(lobby.listSuspect.size());
    for (int i = 0; i < n; ++i) {
        Suspect& s = At(lobby, i);
        Tap(s);
        ASSERT_EQ(lobby.ID, i);
        Suspect& target = At(lobby, r.dictCharacter[i].target);
        // Looks at its target in the horizontal plane, arm held up.
        glm::vec3 f = s.transform().forward(), to = target.transform().position() - s.transform().position();
        EXPECT_NEAR(f.y, 0.f, 1e-4f);
        // A suspect may be its own target. The direction is then zero and cannot be normalized, so
        // just the level gaze is checked.
        if (&target != &s) {
            // (the target may have walked on a little since the look)
            glm::vec2 want = glm::normalize(glm::vec2(to.x, to.z));
            EXPECT_NEAR(f.x, want.x, 2e-2f);
            EXPECT_NEAR(f.z, want.y, 2e-2f);
        }
        EXPECT_TRUE(s.animator->GetBool("Point"));
        // The item bubble names one of the target's items.
        std::string item = s.ShownItem();
        // An empty list has to be handled apart, as the remainder below would divide by zero.
        if (target.ItemThink.empty()) {
            EXPECT_EQ(item, "");
        } else {
            // The item number wraps round the target's list: item 5 with three things to name
            // gives index 2.
            EXPECT_EQ(item, target.ItemThink[static_cast<size_t>(s.item) % target.ItemThink.size()]);
        }
        // The text bubble: the culprit's slip or an innocent's chat.
        const auto& list = i == lobby.criminal ? texts.CriminalThink : texts.NormalThink;
        // The culprit and the innocents keep their text index in different fields, each belonging
        // to its own list.
        int index = i == lobby.criminal ? s.currentThinkText : s.currentThinkText1;
        EXPECT_EQ(s.ShownThought(), list[static_cast<size_t>(index)]);
    }
    // Released (by the later taps), the earlier suspects keep their bubbles and drop the arm.
    Suspect& first = At(lobby, 0);
    EXPECT_FALSE(first.PlayerTouch);
    EXPECT_NE(first.ShownThought(), "");
    EXPECT_FALSE(first.animator->GetBool("Point"));
}

// ---- Countdown and the video hint --------------------------------------------------

TEST_F(LineupTest, NoCountdownBeforeLevelFour) {
    LobbyManager& lobby = Play(3);
    // 3300 frames, the same span within which the level 4 tests below expect the time-up popup.
    engine->RunFrames(60 * 55);
    EXPECT_FLOAT_EQ(lobby.timeRemaining, LobbyManager::kCountdown);
    EXPECT_FALSE(Shown(lobby.HintInter));
    EXPECT_FALSE(Shown(lobby.TimeText));
}

TEST_F(LineupTest, TimeUpFreezesAndOffersTheVideoThenClosingResumes) {
    LobbyManager& lobby = Play(4);
    ASSERT_TRUE(Shown(lobby.TimeText));
    // One frame takes a little off 48.2 but leaves it above 48, so rounding up gives 49 where
    // rounding down would give 48.
    lobby.timeRemaining = 48.2f;
    Frames(1);
    EXPECT_EQ(lobby.TimeText->text(), "0:49") << "seconds left, rounded up";
    for (int i = 0; i < 60 * 55 && !Shown(lobby.HintInter); ++i) Frames(1);
    ASSERT_TRUE(Shown(lobby.HintInter));
    EXPECT_EQ(mv::Time::timeScale(), 0.f);
    EXPECT_FALSE(Shown(lobby.AccuseBtn));
    EXPECT_FALSE(Shown(lobby.HintBtn));
    lobby.CloseHintADSBtn->onClick.Invoke();
    EXPECT_FALSE(Shown(lobby.HintInter));
    EXPECT_EQ(mv::Time::timeScale(), 1.f);
    // No frame has run since the click, so the full countdown can be compared exactly.
    EXPECT_FLOAT_EQ(lobby.timeRemaining, LobbyManager::kCountdown);
    EXPECT_FALSE(Shown(lobby.HintBtn)) << "enabled again, not shown again";
    EXPECT_TRUE(lobby.HintBtn->interactable());
    Frames(30);
    EXPECT_LT(lobby.timeRemaining, LobbyManager::kCountdown) << "the countdown runs again";
}

TEST_F(LineupTest, WatchingTheVideoShowsOneOfTheCulpritsItems) {
    LobbyManager& lobby = Play(4);
    for (int i = 0; i < 60 * 55 && !Shown(lobby.HintInter); ++i) Frames(1);
    ASSERT_TRUE(Shown(lobby.HintInter));
    lobby.WatchADSBtn->onClick.Invoke();
    EXPECT_FALSE(Shown(lobby.ShowHintObj)) << "shown when the video has been watched";
    WatchAd();
    EXPECT_FALSE(Shown(lobby.HintInter));
    EXPECT_EQ(mv::Time::timeScale(), 1.f);
    // Full again when the reward arrived, a frame before this.
    EXPECT_NEAR(lobby.timeRemaining, LobbyManager::kCountdown, 0.05f);
    ASSERT_TRUE(Shown(lobby.ShowHintObj));
    ASSERT_NE(lobby.HintImg->sprite, nullptr);
    // The clue picture is matched by name: its sprite must be called the same as one of the items
    // in the culprit's record.
    const auto& clues = Record().ItemRoler;
    EXPECT_NE(std::find(clues.begin(), clues.end(), lobby.HintImg->sprite->name), clues.end());
    EXPECT_TRUE(lobby.AccuseBtn->interactable());
    lobby.CloseBtn->onClick.Invoke();
    EXPECT_FALSE(Shown(lobby.ShowHintObj));
}

TEST_F(LineupTest, AVideoThatCannotBeShownDoesNotLeaveTheLevelFrozen) {
    LobbyManager& lobby = Play(4);
    for (int i = 0; i < 60 * 55 && !Shown(lobby.HintInter); ++i) Frames(1);
    ASSERT_EQ(mv::Time::timeScale(), 0.f);
    // Set before the click, so the request for a video finds none to show.
    AdsFill(0.f);  // "No Video!"
    lobby.WatchADSBtn->onClick.Invoke();
    // No frame runs between the click and these checks: the refusal itself has to close the popup,
    // restore the time scale and refill the countdown.
    EXPECT_FALSE(Shown(lobby.ShowHintObj));
    EXPECT_FALSE(Shown(lobby.HintInter));
    EXPECT_EQ(mv::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(lobby.timeRemaining, LobbyManager::kCountdown);
    Frames(30);
    EXPECT_LT(lobby.timeRemaining, LobbyManager::kCountdown);
}

// ---- Accusation and the later levels ----------------------------------------------

TEST_F(LineupTest, AccusingHandsThePickToTheVerdictAndUnloadsTheScene) {
    LobbyManager& lobby = Play(6);
    int other = Innocent(lobby);
    Tap(At(lobby, other));
    lobby.AccuseBtn->onClick.Invoke();
    EXPECT_EQ(LobbyManager::accusation.ID, other);
    EXPECT_EQ(LobbyManager::accusation.pick, Pick::Wrong);
    // Gives the scene time to unload. The lobby reference is dead afterwards, so the checks use
    // the static accusation and the local index.
    Frames(3);
    EXPECT_EQ(LobbyManager::instance.get(), nullptr);
    EXPECT_EQ(LobbyManager::accusation.ID, other) << "the record outlives the scene";
}

TEST_F(LineupTest, ALaterLevelKeepsTheCulpritTheRoleActionDrewWhenItsSceneLoads) {
    LobbyManager& lobby = Play(Level::kRedrawnFrom);
    Level& r = Record();
    int before = r.Roler;
    EXPECT_EQ(lobby.criminal, before) << "the line-up keeps the record's culprit";
    // A copy, because r refers to the live record and would show any redraw on both sides of the
    // comparison.
    std::vector<std::string> clues = r.ItemRoler;
    // A revive or a second set-up redraws nothing.
    lobby.SetUpGame();
    EXPECT_EQ(r.Roler, before);
    EXPECT_EQ(r.ItemRoler, clues);
}

// ---- Dressing at set-up -----------------------------------------------------------

// The suspects the dressing passes take: all but the hint giver on map 0.
static int Dressed(LobbyManager& lobby) {
    const int n = static_cast<int>(lobby.listSuspect.size());
    // The hint giver is last in the list, so a count one lower leaves it out: five entries give 4
    // on map 0 and 5 elsewhere.
    return lobby.MapId() == 0 ? n - 1 : n;
}

// Set-up dresses the line-up once: every thought list holds what one outfit pass gives.
TEST_F(LineupTest, SetUpFillsTheThoughtListsWithOnePassOnly) {
    for (int level : {5, 15, 26}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LobbyManager& lobby = Play(level);
        std::vector<std::vector<std::string>> atSetUp;
        for (int i = 0; i < Dressed(lobby); ++i) atSetUp.push_back(At(lobby, i).ItemThink);
        // The lists are emptied so that SetSkin fills them from nothing. If one pass gives two
        // items and set-up had run two adding passes, the saved list would hold four and differ.
        for (int i = 0; i < Dressed(lobby); ++i) At(lobby, i).ItemThink.clear();
        lobby.SetSkin();
        // Guards against a pass on empty lists, which would compare equal without proving
        // anything.
        bool any = false;
        for (int i = 0; i < Dressed(lobby); ++i) {
            EXPECT_EQ(atSetUp[static_cast<size_t>(i)], At(lobby, i).ItemThink) << "suspect " << i;
            any = any || !At(lobby, i).ItemThink.empty();
        }
        EXPECT_TRUE(any) << "the level's outfits name none of the catalogue's items";
        // Gives the next level a fresh fixture and the same random seed. After the last level it
        // leaves a set-up fixture for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// From the re-drawn levels on the random look is what the suspects wear: no outfit
// pass puts the record's hats back over it, and the thoughts name what is shown.
TEST_F(LineupTest, FromTheRedrawnLevelsTheRandomLookStays) {
    for (int level : {Level::kRedrawnFrom, 30, 31, 40}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LobbyManager& lobby = Play(level);
        const Level& r = Record();
        int asRecorded = 0;
        for (int i = 0; i < Dressed(lobby); ++i) {
            Suspect& s = At(lobby, i);
            const std::string& hat = r.dictCharacter.at(s.ID).character.Hat;
            bool same = true;
            // The look matches the record when the recorded hat is on and the others are off; with
            // no hat recorded, all must be off. Record A and worn B fail on both hats.
            for (auto& h : s.Hat)
                if (h && h->activeSelf() != (!hat.empty() && h->name() == hat)) same = false;
            asRecorded += same;
            for (const std::string& thought : s.ItemThink) {
                // Searching backwards from position 0 can match at the start alone, so this is a
                // prefix test.
                if (thought.rfind("Skin", 0) == 0) continue;  // the body's skin, not an object
                bool shown = false;
                // A thought may name a hat, hair or glasses, so all three lists are searched for
                // an active object of that name.
                for (auto* kind : {&s.Hat, &s.Hair, &s.Glass})
                    for (auto& h : *kind) shown = shown || (h && h->activeSelf() && h->name() == thought);
                EXPECT_TRUE(shown) << "suspect " << i << " thinks of " << thought << " and shows none";
            }
        }
        // A random draw may hit a suspect's recorded hat by chance, so single matches are allowed.
        // With five dressed suspects four matches pass and five fail.
        EXPECT_LT(asRecorded, Dressed(lobby)) << "every suspect wears the record's hats";
        TearDown();
        SetUp();
    }
}

}  // namespace
