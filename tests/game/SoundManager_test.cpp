// The sound manager over the committed clips: what each sound id plays and stops,
// music fades and settings, footsteps and the coffin theme.
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "content/scenes/SoundManagerPrefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundData.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/investigation/LobbyManager.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Drives a SoundManager through simulated frames at 60 to the second and reads back its audio
// sources, mixer levels and one-shot counts. Manager() stores the two settings, creates the
// PlayerDataManager and only then instantiates the prefab, so the manager finds both in place when
// it starts. A test then calls play and stop methods and steps time with Seconds(), since fades
// and delayed starts advance with the frames. One table of sound ids feeds both the play test and
// the stop test. The last two tests reach the manager through real scenes and game state changes
// instead of the helper.
class SoundTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        // Set before the base set-up so that audio opened from there on uses SDL's dummy driver
        // and needs no sound hardware. The last argument makes it replace a value already in the
        // environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ServicesTest::SetUp();
    }
    // The store and the manager as the game has them; settings stored beforehand.
    SoundManager& Manager(bool soundOn = true, bool musicOn = true) {
        // Both settings are written before the store and the manager exist, so neither can start
        // from a value left by something else.
        mv::PlayerPrefs::SetInt("SoundSetting", soundOn ? 1 : 0);
        mv::PlayerPrefs::SetInt("MusicSetting", musicOn ? 1 : 0);
        mv::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
        mv::GameObject* go = mv::Instantiate(SoundManagerPrefab());
        // One frame lets start-up work that waits for the first update finish before the test
        // makes its calls.
        Frames(1);
        return *go->GetComponent<SoundManager>();
    }
    // Rounds to the nearest frame: 0.05 s is 3 frames and 0.95 s is 57. Plain truncation could
    // lose a frame when the float product lands just under a whole number.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.f))); }
    static std::string MusicClip(const SoundManager& s) { return ClipBaseName(s.bgMusic->clip); }
    // A clip that was not played has no entry and counts as 0. The iterator is compared with end()
    // from a second OneShotCounts() call, so this depends on that method returning a reference to
    // one map, not a copy.
    static int Plays(const SoundManager& s, const std::string& clip) {
        auto it = s.OneShotCounts().find(clip);
        return it == s.OneShotCounts().end() ? 0 : it->second;
    }
    // In these tests 0 dB is the normal level of a group and kSilentDb is its muted level.
    static float Db(const SoundManager& s, const char* parameter) { return s.audioMixer->GetFloat(parameter); }
    GameFSM& Fsm() { return *GameManager::Instance->GameStateController(); }
};

// What each id does: the music it starts or the effect it plays ("" for neither:
// it throws), and how it stops.
enum class Stops { Throws, FadeSlow, FadeFast, Footstep, Effect };
// One row of expectations, with clips given by base name. Playing and stopping are independent:
// BGM has no clip to play and throws, yet stopping it fades the music out slowly.
struct SoundCase {
    GameSound sound;
    const char* music;
    const char* effect;
    Stops stop;
};
// A row names a music clip, an effect clip or neither, but not both. ClockTick and RewardClick
// throw for playing and stopping alike, while Spin throws when played but still stops the effect
// source.
const SoundCase kSoundCases[] = {
    {GameSound::BGM, "", "", Stops::FadeSlow},
    {GameSound::Footstep, "", "", Stops::Footstep},
    {GameSound::Spin, "", "", Stops::Effect},
    {GameSound::Lobby, "AudiosLobby", "", Stops::FadeFast},
    {GameSound::ClockTick, "", "", Stops::Throws},
    {GameSound::RewardClick, "", "", Stops::Throws},
    {GameSound::WolfAttack, "", "WolfAttack", Stops::Effect},
    {GameSound::VictimWolf, "", "VictimWolf", Stops::Effect},
    {GameSound::WitchAttackBGM, "WitchAttackBGM", "", Stops::FadeFast},
    {GameSound::WitchAttack, "", "WitchAttack", Stops::Effect},
    {GameSound::WitchRevive, "", "WitchRevive", Stops::Effect},
    {GameSound::VictimWitch, "", "VictimWitch", Stops::Effect},
    {GameSound::Hunter, "Hunter", "", Stops::FadeFast},
    {GameSound::HunterRun, "HunterRun", "", Stops::FadeFast},
    {GameSound::WolfLose, "", "WolfLose", Stops::Effect},
    {GameSound::Fruit_drop, "", "Fruit_drop", Stops::Effect},
    {GameSound::Fruit_catch, "", "Fruit_catch", Stops::Effect},
    {GameSound::Role_Appear, "", "Role_Appear", Stops::Effect},
    {GameSound::spinning, "", "spinning", Stops::Effect},
    {GameSound::Seer, "", "Seer", Stops::Effect},
    {GameSound::LycanBGM, "LycanBGM", "", Stops::FadeFast},
    {GameSound::Card_Open, "", "Card_Open", Stops::Effect},
    {GameSound::Card_Found, "", "Card_Found", Stops::Effect},
    {GameSound::RoundAskBGM, "RoundAskBGM", "", Stops::FadeFast},
    {GameSound::AnswerWrong, "", "AnswerWrong", Stops::Effect},
    {GameSound::AnswerRight, "", "AnswerRight", Stops::Effect},
};
// Compilation fails when the number of rows differs from the number of sound ids, so an added id
// needs a row here. Only the count is compared, so giving each id its own row is up to the table.
static_assert(std::size(kSoundCases) == kGameSoundCount);

// Each row starts from silence, so whatever is playing afterwards was started by that id.
TEST_F(SoundTest, EverySoundIdPlaysItsClipOrThrows) {
    SoundManager& s = Manager();
    for (const SoundCase& c : kSoundCases) {
        SCOPED_TRACE(GameSoundName(c.sound));
        // Both sources are stopped and the music clip is dropped, otherwise the clip of the
        // previous row could satisfy this row's checks.
        s.StopFxSound();
        s.bgMusic->Stop();
        s.bgMusic->clip = nullptr;
        // Counts add up over the whole test, so the effect is judged by the difference of one and
        // not by the total.
        const int before = c.effect[0] ? Plays(s, c.effect) : 0;
        if (!c.music[0] && !c.effect[0]) {
            // The throw has to come before either source is touched, which the two checks after it
            // confirm.
            EXPECT_THROW(s.PlayFxSound(c.sound), std::out_of_range);
            EXPECT_FALSE(s.bgMusic->isPlaying());
            EXPECT_FALSE(s.fxSound->isPlaying());
            continue;
        }
        s.PlayFxSound(c.sound);
        if (c.music[0]) {
            EXPECT_EQ(MusicClip(s), c.music);
            EXPECT_TRUE(s.bgMusic->isPlaying());
            EXPECT_TRUE(s.bgMusic->loop);
            // Music must leave the effect source alone, and in the other branch an effect must
            // leave the music source alone.
            EXPECT_FALSE(s.fxSound->isPlaying());
        } else {
            EXPECT_EQ(Plays(s, c.effect), before + 1);
            EXPECT_TRUE(s.fxSound->isPlaying());
            EXPECT_FALSE(s.bgMusic->isPlaying());
        }
    }
}

// Starts music, a button click and footsteps together, then stops one id and checks which of the
// three went quiet. WolfAttack, for example, must silence the click while the footsteps and music
// go on.
TEST_F(SoundTest, EverySoundIdStopsAsItsTableSays) {
    SoundManager& s = Manager();
    for (const SoundCase& c : kSoundCases) {
        SCOPED_TRACE(GameSoundName(c.sound));
        s.PlayBGM(s.soundData->AudiosLobby);
        s.PlaySoundButton();
        s.PlayFootStep();
        // Three frames are short enough that the click is still sounding when the stop arrives; a
        // longer wait could let it end by itself and hide the result.
        Seconds(0.05f);
        if (c.stop == Stops::Throws) {
            EXPECT_THROW(s.StopSound(c.sound), std::out_of_range);
            // This leaves the footsteps running into the next row, where PlayFootStep simply lets
            // the running loop continue.
            continue;
        }
        s.StopSound(c.sound);
        Frames(1);
        // Each comparison reads as still playing unless this id is the one that stops it.
        EXPECT_EQ(s.fxSound->isPlaying(), c.stop != Stops::Effect);
        EXPECT_EQ(s.fxSoundFootStep->isPlaying(), c.stop != Stops::Footstep);
        EXPECT_EQ(s.isPlayFootStep, c.stop != Stops::Footstep);
        if (c.stop == Stops::FadeSlow || c.stop == Stops::FadeFast) {
            // The fade is sampled halfway and just past its end. The slow one is checked after 1 +
            // 30 frames and again 33 frames later, 64 in all against a length of 60; the fast one
            // after 1 + 9 and then 12 more, 22 against 18.
            const float fade = c.stop == Stops::FadeSlow ? 1.f : 0.3f;
            Seconds(fade * 0.5f);
            EXPECT_TRUE(s.bgMusic->isPlaying());
            Seconds(fade * 0.5f + 0.05f);
            EXPECT_FALSE(s.bgMusic->isPlaying());
        } else {
            EXPECT_TRUE(s.bgMusic->isPlaying());
        }
        // Ends the footsteps so that the next row starts them afresh.
        s.StopFootStep();
    }
}

TEST_F(SoundTest, ResultsAndCollectiblesPlayTheirClips) {
    SoundManager& s = Manager();
    s.PlayFxSound(LevelResult::Win);
    s.PlayFxSound(LevelResult::Lose);
    s.PlayFxSound(TypeSoundIngame::PICK_COIN);
    s.PlayFxSound(TypeSoundIngame::COLLECT_SPEED);
    s.PlayFxSound(TypeSoundIngame::NONE);  // nothing to collect: silent, no error
    // Comparing the whole map also proves that NONE counted nothing, since any other clip would
    // add a key.
    EXPECT_EQ(s.OneShotCounts(), (std::map<std::string, int>{
                                     {"AudioWin", 1}, {"AudioLose", 1}, {"AudioRewardClick", 1}, {"AudioMoreTime", 1}}));
    // NotDecided is a real enum value without a clip, hence out_of_range; values outside the enum
    // give invalid_argument in the next test.
    EXPECT_THROW(s.PlayFxSound(LevelResult::NotDecided), std::out_of_range);
    EXPECT_THROW(s.StopSound(LevelResult::NotDecided), std::out_of_range);
    // Stopping one result silences the shared effect source, whichever clip was started on it
    // last.
    s.StopSound(LevelResult::Win);
    EXPECT_FALSE(s.fxSound->isPlaying());
    // A click is started first to show that stopping NONE still silences the effect source,
    // although playing NONE does nothing.
    s.PlaySoundButton();
    s.StopSound(TypeSoundIngame::NONE);
    EXPECT_FALSE(s.fxSound->isPlaying());
}

TEST_F(SoundTest, ValuesOutsideTheirEnumAreNotSupported) {
    SoundManager& s = Manager();
    // Returns the text of an invalid_argument, or a fixed text when nothing is thrown, so a call
    // that succeeds shows up as a mismatch. An out_of_range is not caught here and would fail the
    // test, because neither exception type derives from the other.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // With 26 ids in the table, 26 and -1 try both sides of the valid range.
    EXPECT_EQ(message([&] { s.PlayFxSound(static_cast<GameSound>(26)); }), "26 is not supported");
    EXPECT_EQ(message([&] { s.StopSound(static_cast<GameSound>(-1)); }), "-1 is not supported");
    EXPECT_EQ(message([&] { s.PlayFxSound(static_cast<LevelResult>(3)); }), "3 is not supported");
    EXPECT_EQ(message([&] { s.StopSound(static_cast<TypeSoundIngame>(7)); }), "7 is not supported");
    // The value is rejected before anything is counted as played.
    EXPECT_TRUE(s.OneShotCounts().empty());
}

TEST_F(SoundTest, MusicOffStartsTheLobbyClipMutedAndFadesToNothing) {
    SoundManager& s = Manager(true, false);
    // The clip starts even with music off, which is what lets a later switch make it audible
    // without starting it again.
    s.PlayFxSound(GameSound::Lobby);
    EXPECT_EQ(MusicClip(s), "AudiosLobby");
    EXPECT_TRUE(s.bgMusic->isPlaying());
    EXPECT_TRUE(s.bgMusic->mute);
    EXPECT_EQ(s.bgVol, 0.f);
    // Longer than the one-second fade-in, so a fade heading for full volume would have shown by
    // now.
    Seconds(1.5f);
    EXPECT_EQ(s.bgMusic->volume, 0.f);
    EXPECT_EQ(s.bgMusic->effectiveVolume(), 0.f);
}

TEST_F(SoundTest, NewMusicFadesInOverASecondAndIsNotStoppedByAnEarlierFadeOut) {
    SoundManager& s = Manager();
    s.PlayFxSound(GameSound::Lobby);
    // Halfway through the fade; the bounds are strict but leave the shape of the curve open.
    Seconds(0.5f);
    EXPECT_GT(s.bgMusic->volume, 0.f);
    EXPECT_LT(s.bgMusic->volume, 1.f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(s.bgMusic->volume, 1.f);
    s.StopSound(GameSound::BGM);  // a 1 s fade-out, then a stop
    // The new music starts with 0.8 s of the old fade-out left. The 2 s that follow cover the rest
    // of it and the whole new fade-in, so a stop left behind by the first fade would be caught.
    Seconds(0.2f);
    s.PlayFxSound(GameSound::RoundAskBGM);
    Seconds(2.f);
    EXPECT_EQ(MusicClip(s), "RoundAskBGM");
    EXPECT_TRUE(s.bgMusic->isPlaying());
    EXPECT_FLOAT_EQ(s.bgMusic->volume, 1.f);
    // All music shares one source: stopping the lobby fades the interrogation out.
    s.StopSound(GameSound::Lobby);
    // Longer than the 0.3 s fade that stopping the lobby uses.
    Seconds(0.4f);
    EXPECT_FALSE(s.bgMusic->isPlaying());
}

// The fade begun with music off is still unfinished when the music is switched on, and must not
// pull the volume back to 0 once time runs again.
TEST_F(SoundTest, MusicSwitchedOnDuringAPausedFadeEndsAudible) {
    SoundManager& s = Manager(true, false);
    s.PlayFxSound(GameSound::Lobby);
    Seconds(0.3f);
    mv::Time::SetTimeScale(0.f);  // the settings screen pauses the game
    // The setting changes in the store first and then in the manager, so the two agree when the
    // sources are updated.
    PlayerDataManager::Instance->SetMusicSetting(true);
    s.SettingMusic(true);
    EXPECT_FLOAT_EQ(s.bgMusic->volume, 1.f);  // heard at once, while still paused
    Seconds(0.5f);
    mv::Time::SetTimeScale(1.f);
    // More than the 0.7 s the first fade had left when the game was paused.
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(s.bgMusic->volume, 1.f);
    EXPECT_FALSE(s.bgMusic->mute);
    EXPECT_GT(s.bgMusic->effectiveVolume(), 0.f);
}

TEST_F(SoundTest, MusicSwitchedOffDuringAFadeInStaysSilent) {
    SoundManager& s = Manager();
    s.PlayFxSound(GameSound::Lobby);
    Seconds(0.4f);
    s.SettingMusic(false);
    // The fade-in had 0.6 s to go when the music was switched off, so a fade that survived the
    // switch would have raised the volume by now.
    Seconds(1.f);
    EXPECT_EQ(s.bgMusic->volume, 0.f);
    EXPECT_TRUE(s.bgMusic->mute);
}

TEST_F(SoundTest, EffectsOffMutesEffectsFootstepsAndTheClockTick) {
    // A button pressed on the frame the manager is made still follows the setting.
    mv::PlayerPrefs::SetInt("SoundSetting", 0);
    // Built by hand because Manager() steps a frame, and this test has to press the button before
    // any frame has run.
    mv::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
    auto* s = mv::Instantiate(SoundManagerPrefab())->GetComponent<SoundManager>();
    s->PlaySoundButton();
    // These three sources follow the effects setting; the music source is checked separately
    // because it follows its own.
    for (mv::AudioSource* source : {s->fxSound.get(), s->fxSoundFootStep.get(), s->clockTickFast.get()}) {
        SCOPED_TRACE(source->name());
        EXPECT_TRUE(source->mute);
        EXPECT_EQ(source->volume, 0.f);
    }
    EXPECT_FALSE(s->bgMusic->mute);
    EXPECT_EQ(Plays(*s, "AudioClickBtn"), 1);  // played, on a muted source
    EXPECT_EQ(s->fxSound->effectiveVolume(), 0.f);
    s->SettingFxSound(true);
    EXPECT_FALSE(s->clockTickFast->mute);
    EXPECT_EQ(s->fxSound->volume, 1.f);
}

TEST_F(SoundTest, FootstepsStartOnceUntilStopped) {
    SoundManager& s = Manager();
    s.PlayFootStep();
    Seconds(0.2f);
    // The position in the loop tells a continued loop from a restarted one, which would be back at
    // the beginning.
    const float into = s.fxSoundFootStep->time();
    s.PlayFootStep();  // already walking: the loop goes on where it was
    EXPECT_FLOAT_EQ(s.fxSoundFootStep->time(), into);
    EXPECT_EQ(Events("first_log_joystick").size(), 1u);
    s.StopFootStep();
    EXPECT_FALSE(s.fxSoundFootStep->isPlaying());
    s.PlayFootStep();
    EXPECT_TRUE(s.fxSoundFootStep->isPlaying());
    // The event is logged when walking starts, not on every call: three calls with one stop in
    // between give two events.
    EXPECT_EQ(Events("first_log_joystick").size(), 2u);
}

TEST_F(SoundTest, ClockTickPlaysTheGivenClipOnce) {
    SoundManager& s = Manager();
    s.PlayClockTick(s.soundData->AudioClockTickFast);
    EXPECT_EQ(ClipBaseName(s.clockTickFast->clip), "AudioClockTickFast");
    EXPECT_TRUE(s.clockTickFast->isPlaying());
    // Outlasts the clip, so a source left looping would still be playing here.
    Seconds(1.1f);
    EXPECT_FALSE(s.clockTickFast->isPlaying());
}

TEST_F(SoundTest, CoffinThemeMutesBothGroupsThenPlays) {
    SoundManager& s = Manager();
    s.PlayCoffinTheme(true, 3.f);
    // The samples fall at 57, 72, 177 and 183 frames. The groups are untouched just before 1 s, on
    // their way down at 1.2 s and silent at 3.05 s, and the theme starts only around the 3 s mark.
    Seconds(0.95f);
    EXPECT_EQ(Db(s, "BGMVol"), 0.f);
    EXPECT_EQ(Db(s, "FXVol"), 0.f);
    Seconds(0.25f);  // 1.2 s: on the way down, slowly at first (in-sine)
    EXPECT_LT(Db(s, "BGMVol"), 0.f);
    EXPECT_GT(Db(s, "BGMVol"), -10.f);
    Seconds(1.75f);  // 2.95 s
    EXPECT_FALSE(s.coffinSource->isPlaying());
    Seconds(0.1f);
    EXPECT_EQ(Db(s, "BGMVol"), mv::AudioMixer::kSilentDb);
    EXPECT_EQ(Db(s, "FXVol"), mv::AudioMixer::kSilentDb);
    EXPECT_TRUE(s.coffinSource->isPlaying());
    EXPECT_GT(s.coffinSource->effectiveVolume(), 0.f);  // on no group: still heard
    s.PlayCoffinTheme(false);
    // No frame is stepped after switching off, so the level must return at once and not by a fade.
    EXPECT_EQ(Db(s, "BGMVol"), 0.f);
    EXPECT_FALSE(s.coffinSource->isPlaying());
}

TEST_F(SoundTest, CoffinThemeSwitchedOffMidFadeLeavesTheGameAudible) {
    SoundManager& s = Manager();
    s.PlayCoffinTheme(true, 3.f);
    Seconds(2.f);
    // Makes sure the fade is really under way, since the checks below would otherwise prove
    // nothing.
    ASSERT_LT(Db(s, "FXVol"), 0.f);
    s.PlayCoffinTheme(false);
    // Runs on to 4 s, past the 3 s mark where a leftover fade or a delayed start of the theme
    // would show.
    Seconds(2.f);
    EXPECT_EQ(Db(s, "BGMVol"), 0.f);
    EXPECT_EQ(Db(s, "FXVol"), 0.f);
    EXPECT_FALSE(s.coffinSource->isPlaying());
}

TEST_F(SoundTest, MissingClipsPlayNothing) {
    mv::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
    mv::GameObject* go = mv::GameObject::Create("Bare");
    // Added without the prefab and given only an effect source and a music source, so the calls
    // below meet clips and a footstep source that nobody assigned.
    auto* s = go->AddComponent<SoundManager>();
    s->fxSound = mv::GameObject::Create("fx")->AddComponent<mv::AudioSource>();
    s->bgMusic = mv::GameObject::Create("bgm")->AddComponent<mv::AudioSource>();
    Frames(1);
    EXPECT_NO_THROW(s->PlayFxSound(GameSound::WolfAttack));
    EXPECT_NO_THROW(s->PlayFxSound(GameSound::Lobby));
    s->PlayFootStep();
    s->PlaySoundCollectible(TypeSoundIngame::PICK_COIN);
    EXPECT_FALSE(s->fxSound->isPlaying());
    EXPECT_FALSE(s->bgMusic->isPlaying());
    EXPECT_TRUE(s->OneShotCounts().empty());
}

TEST_F(SoundTest, SoundDataNamesEveryCommittedClip) {
    SoundManager& s = Manager();
    // Each entry pairs a clip's name with a pointer to the member that holds it, so a clip wired
    // to the wrong member fails the name check. The ASSERT comes first because the next lines use
    // the clip.
    for (const auto& [name, field] : SoundData::Fields()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE((*s.soundData).*field);
        EXPECT_EQ(ClipBaseName((*s.soundData).*field), name);
        EXPECT_FALSE(((*s.soundData).*field)->silent());
    }
    // The size is asserted before the two entries are indexed.
    ASSERT_EQ(s.soundData->ListAudioCollects.size(), 2u);
    EXPECT_EQ(ClipBaseName(s.soundData->ListAudioCollects[0]), "AudioRewardClick");
    EXPECT_EQ(ClipBaseName(s.soundData->ListAudioCollects[1]), "AudioMoreTime");
    EXPECT_EQ(ClipBaseName(s.coffinSource->clip), "CoffinTheme");
    EXPECT_EQ(s.coffinSource->outputGroup, "");
    EXPECT_EQ(s.bgMusic->outputGroup, "BGM");
    EXPECT_EQ(s.clockTickFast->outputGroup, "FX");
}

TEST_F(SoundTest, StartSceneManagerIsFoundAndKeptForTheRun) {
    RegisterScenes();
    mv::SceneManager::LoadSceneAsync(0);
    Frames(1);
    // Read before the second frame, because the checks below need the manager as the start scene
    // leaves it.
    SoundManager* kept = SoundManager::Instance();
    ASSERT_NE(kept, nullptr);
    // The start scene has no store, so the stored settings wait for the main scene's.
    ASSERT_EQ(PlayerDataManager::Instance, nullptr);
    EXPECT_FALSE(kept->isSettingFirst);
    Frames(1);
    EXPECT_EQ(kept->gameObject()->scene(), engine->DontDestroyScene());
    mv::SceneManager::LoadSceneAsync(1);  // replaces the start scene
    Frames(3);
    // The same pointer and a total of one show that the manager of the start scene outlived the
    // scene change and that no second one remains.
    EXPECT_EQ(SoundManager::Instance(), kept);
    EXPECT_EQ(FindObjectsOfType<SoundManager>(true).size(), 1u);
    // The lobby's music, the first sound once the store exists, applied them.
    EXPECT_TRUE(kept->isSettingFirst);
    EXPECT_EQ(MusicClip(*kept), "AudiosLobby");
}

TEST_F(SoundTest, EndOfLevelPlaysTheResultAndNothingWhenUndecided) {
    // The real scene is needed here because the sound is triggered by the state change, not by a
    // direct call.
    MainScene();
    Fsm().ChangeState(GameState::IN_GAME);
    EXPECT_NO_THROW(Fsm().ChangeState(GameState::END_GAME));  // no level: the result is undecided
    SoundManager* s = SoundManager::Instance();
    ASSERT_NE(s, nullptr);
    // Playing NotDecided throws, as tested above, so reaching this point without an error means
    // the end of the level checks the result before asking for a sound.
    EXPECT_EQ(Plays(*s, "AudioWin") + Plays(*s, "AudioLose"), 0);
    Fsm().ChangeState(GameState::IN_GAME);
    GameManager::Instance->LoadLevel();
    Frames(3);
    LobbyManager::Endgame(LevelResult::Lose);
    Frames(2);
    // Confirms that the level really ended before the counts are read.
    ASSERT_EQ(Fsm().GetCurrentState(), static_cast<int>(GameState::END_GAME));
    EXPECT_EQ(Plays(*s, "AudioLose"), 1);
    EXPECT_EQ(Plays(*s, "AudioWin"), 0);
}

}  // namespace
