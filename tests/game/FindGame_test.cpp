// The Seer's search and the intro's roulette in the real role-action scene.
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progress/Role.h"
#include "game/roles/ActionFind.h"
#include "game/roles/FindItem.h"
#include "game/roles/Seer.h"
#include "tests/support/RoleFixture.h"

using namespace moonvale;

namespace {

// Plays the Seer's search and the intro's roulette in the real role scene, waiting out the
// animations in simulated time. Start brings the search to the point where objects can be tapped.
// The drawn objects are random, so ButtonFor and Decoy find the right or wrong button by comparing
// sprites, and tests never rely on fixed positions. The roulette tests read the chosen slot the
// same way and derive the expected angle and figure from it.
class FindGameTest : public mvtest::RoleTest {
protected:
    // Opens the Seer's game, waits for its set and taps the start card.
    FindItem& Start(int level = 7) {
        Open(Role::Seer, level);
        // The waits add up to 11.2 s, which leaves 2.8 s for the zoom before the card must be on
        // screen.
        Seconds(14.f);  // 9 s, the zoom's wait of 2.2 s and the zoom itself
        Seer* seer = Am().SeerGO->GetComponent<Seer>();
        EXPECT_TRUE(Shown(seer->CloseBtn->gameObject()));
        seer->CloseBtn->onClick.Invoke();
        return *FindItem::intances;
    }
    // The button showing the strip's slot `slot`, and one showing nothing of the strip.
    static int ButtonFor(FindItem& f, int slot) {
        for (int i = 0; i < static_cast<int>(f.buttons.size()); ++i)
            if (f.ButtonSprite(i) == FindItem::SpriteOf(f.PictureFind[slot])) return i;
        // -1 means that no button shows the object, which the callers check for or rule out.
        return -1;
    }
    static int Decoy(FindItem& f) {
        // Compares each button with the whole strip, because a button is wrong only if it matches
        // none of the slots.
        for (int i = 0; i < static_cast<int>(f.buttons.size()); ++i) {
            bool inStrip = false;
            for (auto& s : f.PictureFind) inStrip |= f.ButtonSprite(i) == FindItem::SpriteOf(s);
            if (!inStrip) return i;
        }
        return -1;
    }
    ActionFind& Roulette() { return *Am().ActionObj->GetComponentInChildren<ActionFind>(true); }
};

TEST_F(FindGameTest, TheStripShowsThreeDifferentObjectsOfThePictureAndStartsTheClock) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // Seeding before the game opens makes the draw repeatable, so a failing seed named in the
        // trace can be run again.
        mv::Random::InitState(seed);
        FindItem& f = Start();
        EXPECT_TRUE(Am().countdown);
        EXPECT_TRUE(Shown(Am().TimerGO) && Shown(Am().GetHelpObj));
        std::set<std::string> names;
        for (auto& slot : f.PictureFind) {
            ASSERT_TRUE(slot->sprite);
            names.insert(slot->sprite->name);
            // `slot` refers to an element inside PictureFind, so the pointer difference is its
            // index. A copy in the loop would break this.
            EXPECT_GE(ButtonFor(f, static_cast<int>(&slot - &f.PictureFind[0])), 0) << slot->sprite->name;
        }
        EXPECT_EQ(names.size(), 3u);
        // The three drawn objects leave ListItem, so none of them can be drawn twice.
        EXPECT_EQ(f.ListItem.size(), f.items.ItemList.size() - 3);
        // Rebuilds the fixture by hand so that each seed gets a fresh scene. GoogleTest's own
        // TearDown then pairs with the last SetUp.
        TearDown();
        SetUp();
    }
}

TEST_F(FindGameTest, AWrongTapOnlySounds) {
    FindItem& f = Start();
    const int decoy = Decoy(f);
    ASSERT_GE(decoy, 0);
    const int sounds = Played(GameSound::Seer);
    f.ClickImage(decoy);
    // Longer than a real find takes, so a find started by mistake would have finished and shown up
    // in the checks.
    Seconds(0.6f);
    EXPECT_EQ(Played(GameSound::Seer), sounds + 1);
    EXPECT_EQ(f.click, 0);
    EXPECT_TRUE(f.buttons[decoy]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(f.buttons[decoy]->transform().localScale().x, 1.f);
}

TEST_F(FindGameTest, FindsADoubleTapApartBothCountAndADoubleTapCountsOnce) {
    FindItem& f = Start();
    const int first = ButtonFor(f, 0), second = ButtonFor(f, 1);
    f.ClickImage(first);
    Frames(3);
    f.ClickImage(first);  // a double tap: the find already runs
    Seconds(0.2f);
    f.ClickImage(second);  // 0.2 s after the first find
    // The first find is now 0.6 s old and done, while the second has run for only 0.35 s, so the
    // count is still 1.
    Seconds(0.35f);
    EXPECT_EQ(f.click, 1);
    EXPECT_FALSE(f.buttons[first]->gameObject()->activeSelf());
    EXPECT_FALSE(f.PictureFind[0]->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_EQ(f.click, 2);
    EXPECT_FALSE(f.buttons[second]->gameObject()->activeSelf());
    // The third find wins the action at once.
    f.ClickImage(ButtonFor(f, 2));
    Seconds(0.55f);
    EXPECT_EQ(f.click, 3);
    EXPECT_TRUE(Shown(Am().Win));
    EXPECT_TRUE(Gm().ResultAction);
}

TEST_F(FindGameTest, EverySlotTargetsItsEightTurnsAndTheRoleFigureStandsThere) {
    for (int s = 0; s < ActionFind::kSlots; ++s) {
        glm::vec3 a = ActionFind::CalculateAngle(s);
        EXPECT_FLOAT_EQ(a.x, -90.f);
        // 2880 is eight full turns of 360 and each slot adds 40 degrees: slot 3 ends at -120 -
        // 2880 = -3000.
        EXPECT_FLOAT_EQ(a.y, -40.f * s - 2880.f);
        EXPECT_FLOAT_EQ(a.z, 0.f);
    }
    Open(Role::Hunter, 7);
    ActionFind& r = Roulette();
    ASSERT_GE(r.selectedRole, 0);
    ASSERT_LT(r.selectedRole, ActionFind::kSlots);
    Seconds(6.2f);
    const glm::quat want = mv::Transform::FromEuler(ActionFind::CalculateAngle(r.selectedRole));
    // A quaternion and its negative are the same rotation, hence the absolute value. A result
    // close to 1 means that both point the same way.
    EXPECT_GT(std::abs(glm::dot(r.rotor->transform().localRotation(), want)), 0.9999f);
    ASSERT_NE(r.shownFigure(), nullptr);
    EXPECT_EQ(r.shownFigure()->name(), "Hunter");
    // The slot's own figure is hidden, because the role's figure now stands in its place.
    EXPECT_FALSE(r.CharacterRole[r.selectedRole]->activeSelf());
    const glm::vec3 at = r.PosCharacter[r.selectedRole]->transform().position();
    EXPECT_LT(glm::distance(r.shownFigure()->transform().position(), at), 1e-3f);
    EXPECT_EQ(Played(GameSound::Role_Appear), 1);
}

TEST_F(FindGameTest, TheRotorShowsAfterPointEightRealSecondsWhateverTheTimeScale) {
    OnLevel(7);
    // Set before the scene loads, so the roulette runs at half speed from its first frame.
    mv::Time::SetTimeScale(0.5f);
    mv::SceneManager::LoadSceneAsync(2, mv::LoadSceneMode::Additive);
    Frames(2);
    ActionFind& r = Roulette();
    EXPECT_FALSE(r.rotor->activeSelf());
    Frames(42);  // 0.7 real seconds, 0.35 game seconds
    EXPECT_FALSE(r.rotor->activeSelf());
    // 52 frames are now 0.87 real seconds but only 0.43 game seconds, so a timer on game time
    // would still keep the rotor hidden.
    Frames(8);
    EXPECT_TRUE(r.rotor->activeSelf());
    EXPECT_EQ(Played(GameSound::spinning), 1);
    mv::Time::SetTimeScale(1.f);
}

}  // namespace
