// The settings screen on the real main scene: labels and tints from the store,
// the switches, the pause it holds, the store link and the way home.
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePause.h"
#include "game/progress/PlayerDataManager.h"
#include "game/roles/ActionManager.h"
#include "game/ui/UISetting.h"
#include "game/ui/UiController.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Opens the settings screen on the main scene and works it both by scripted taps and by calling
// its methods. Each switch is checked in three places: its label and tint, the stored preference,
// and the sound sources it mutes. The screen also holds the game's pause while open, and the tests
// follow that pause through closing, through another holder and through the way home. Open must
// run before anything reads the screen, because it loads the scene that contains it.
class SettingsTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        // SDL's dummy driver needs no sound device. It is set before the base SetUp so that it is
        // in place before any audio starts there.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ServicesTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
        // Links are recorded instead of opened, and the reset drops those an earlier test left in
        // this shared list.
        mv::UrlOpener::SetRecordOnly(true);
        mv::UrlOpener::Reset();
    }
    UISetting& Open() {
        MainScene();
        UISetting* s = GameManager::Instance->UiController()->uISetting.get();
        // An EXPECT because the function returns a value: an ASSERT contains a bare return and
        // would not compile here.
        EXPECT_NE(s, nullptr);
        GameManager::Instance->UiController()->OpenSetting();
        Frames(1);
        return *s;
    }
    PlayerDataManager& Store() { return *PlayerDataManager::Instance; }
};

TEST_F(SettingsTest, LabelsAndTintsFollowTheStoredSettings) {
    mv::PlayerPrefs::SetInt("MusicSetting", 0);  // stored before the scene starts
    UISetting& s = Open();
    EXPECT_EQ(s.txtMusic->text(), "MUSIC OFF");
    EXPECT_EQ(s.txtMusic->color, s.colorOff);
    EXPECT_EQ(s.imageMusic->color, s.colorOff);
    EXPECT_EQ(s.txtSound->text(), "SOUND ON");
    EXPECT_EQ(s.imageSound->color, s.colorON);
    EXPECT_EQ(s.txtVibra->text(), "VIBRA ON");
    EXPECT_FLOAT_EQ(s.colorOff.a, 100.f / 255.f);

    // Each switch flips its own label, tint and stored value, and nothing else.
    struct Case {
        const char* tap;
        mv::Text* text;
        const char* after;
    };
    // Music was stored as off, so its switch turns it on, while the other two start on and turn
    // off. Both directions are covered in one pass.
    const Case cases[] = {{"UISetting/btnMusic", s.txtMusic.get(), "MUSIC ON"},
                          {"UISetting/btnSound", s.txtSound.get(), "SOUND OFF"},
                          {"UISetting/btnVibra", s.txtVibra.get(), "VIBRA OFF"}};
    for (const Case& c : cases) {
        // Run returns the error text, so an empty string means the tap reached its button.
        ASSERT_EQ(Run(std::string("tap ") + c.tap), "");
        EXPECT_EQ(c.text->text(), c.after) << c.tap;
    }
    EXPECT_TRUE(Store().GetMusicSetting());
    EXPECT_FALSE(Store().GetSoundSetting());
    EXPECT_FALSE(Store().GetVibraSetting());
    EXPECT_EQ(s.imageSound->color, s.colorOff);
    EXPECT_EQ(s.txtMusic->color, s.colorON);
}

TEST_F(SettingsTest, MusicOffMutesTheMusicAndVibrationLeavesIt) {
    UISetting& s = Open();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    // Vibration is switched first, while the music still plays, so that a change leaking over to
    // the music would be seen.
    s.ToggleVibra();
    EXPECT_FALSE(sound->bgMusic->mute);
    EXPECT_TRUE(Store().GetMusicSetting());
    s.ToggleMusic();
    EXPECT_EQ(s.txtMusic->text(), "MUSIC OFF");
    EXPECT_TRUE(sound->bgMusic->mute);
    // The default of 1 makes a missing entry read as on, so this passes only if the 0 was really
    // written.
    EXPECT_EQ(mv::PlayerPrefs::GetInt("MusicSetting", 1), 0);  // kept for the next start
    s.ToggleSound();
    EXPECT_TRUE(sound->fxSound->mute);
    // Switching the effects off must not reapply the wrong state to the music, which is already
    // muted.
    EXPECT_TRUE(sound->bgMusic->mute);
}

TEST_F(SettingsTest, ItsPauseIsItsOwnAndTheCountdownReturnsAsItWas) {
    MainScene();
    auto* action = mv::GameObject::Create("ActionManager")->AddComponent<ActionManager>();
    Frames(1);
    action->health = 1.f;  // level 1's Wolf: a victim at 0 would be won and end the countdown
    UISetting& s = *GameManager::Instance->UiController()->uISetting;
    // Both values are needed: a close that simply set the countdown to true would pass the first
    // round and fail the second.
    for (bool running : {true, false}) {
        action->countdown = running;
        GameManager::Instance->UiController()->OpenSetting();
        Frames(1);
        EXPECT_EQ(mv::Time::timeScale(), 0.f);
        EXPECT_FALSE(action->countdown);
        ASSERT_EQ(Run("tap UISetting/btnClose"), "");
        EXPECT_FALSE(s.gameObject()->activeSelf());
        EXPECT_EQ(mv::Time::timeScale(), 1.f);
        EXPECT_EQ(action->countdown, running) << "settings closed in the intro or after the result start nothing";
    }
    // Another screen's pause outlives the settings screen's.
    int other = 0;
    // A pause is held under the address of its owner; this variable serves only as a second owner.
    // Time stays at 0 until both have let go.
    GamePause::Hold(&other);
    s.Show(true, true);
    s.Show(false, true);
    EXPECT_EQ(mv::Time::timeScale(), 0.f);
    GamePause::Release(&other);
    EXPECT_EQ(mv::Time::timeScale(), 1.f);
}

TEST_F(SettingsTest, RateOpensTheStorePageAndHomeStartsOver) {
    UISetting& s = Open();
    ASSERT_EQ(Run("tap UISetting/btnRateUs"), "");
    ASSERT_EQ(mv::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(mv::UrlOpener::Opened()[0], "market://details?id=com.moonvale.detective");
    EXPECT_TRUE(s.gameObject()->activeSelf());  // the store opens over the screen

    std::vector<std::pair<int, mv::LoadSceneMode>> loads;
    // The listener writes into loads by reference, so it has to be removed while that vector still
    // exists.
    const int listener = mv::SceneManager::AddSceneLoaded(
        [&loads](mv::Scene* scene, mv::LoadSceneMode mode) { loads.emplace_back(scene->buildIndex(), mode); });
    ASSERT_EQ(Run("tap UISetting/btnHome"), "");
    Frames(3);
    mv::SceneManager::RemoveListener(listener);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads[0].first, 0);  // the start scene, in single mode: the game starts over
    EXPECT_EQ(loads[0].second, mv::LoadSceneMode::Single);
    // Leaving through Home must let go of the screen's pause too, or the restarted game would
    // stand still.
    EXPECT_EQ(mv::Time::timeScale(), 1.f);
}

}  // namespace
