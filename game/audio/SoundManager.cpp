/*
 * Turns sound ids, level results and pickup types into playback on the manager's audio sources.
 * For a GameSound, a constant table gives the clip, whether it loops as music or plays once as an
 * effect, and how it is stopped. The play methods first try to apply the stored settings, which
 * succeeds once the player data store exists. Music volume is moved by tweens attached to the
 * music source, so starting or fading music first kills the tween in progress. A missing clip,
 * source or SoundData gives silence, while an unsupported id throws.
 */
#include "game/audio/SoundManager.h"

#include <array>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundData.h"
#include "game/progress/PlayerDataManager.h"
#include "game/services/Analytics.h"

namespace moonvale {
namespace {

// What each GameSound plays and how it is stopped.
enum class PlayAs { Nothing, Music, Effect };
// The two music fades differ only in length, 1 s against 0.3 s. Effect stops the shared effect
// source as a whole, not one clip on it.
enum class StopAs { Nothing, FadeMusicSlow, Footstep, Effect, FadeMusicFast };
struct SoundEntry {
    PlayAs play;
    SoundData::Clip SoundData::*clip;
    StopAs stop;
};

constexpr SoundEntry Music(SoundData::Clip SoundData::*clip) { return {PlayAs::Music, clip, StopAs::FadeMusicFast}; }
constexpr SoundEntry Effect(SoundData::Clip SoundData::*clip) { return {PlayAs::Effect, clip, StopAs::Effect}; }

// Indexed by the enum's value, so the rows must keep the order of GameSound: WitchAttackBGM is 8
// and takes the ninth row. A new id needs its row at the same position and a larger
// kGameSoundCount. Rows with a null clip are marked Nothing, which PlayFxSound rejects before it
// uses the member pointer.
constexpr std::array<SoundEntry, kGameSoundCount> kSounds{{
    {PlayAs::Nothing, nullptr, StopAs::FadeMusicSlow},  // BGM
    {PlayAs::Nothing, nullptr, StopAs::Footstep},       // Footstep
    {PlayAs::Nothing, nullptr, StopAs::Effect},         // Spin
    Music(&SoundData::AudiosLobby),                     // Lobby
    {PlayAs::Nothing, nullptr, StopAs::Nothing},        // ClockTick
    {PlayAs::Nothing, nullptr, StopAs::Nothing},        // RewardClick
    Effect(&SoundData::WolfAttack),
    Effect(&SoundData::VictimWolf),
    Music(&SoundData::WitchAttackBGM),
    Effect(&SoundData::WitchAttack),
    Effect(&SoundData::WitchRevive),
    Effect(&SoundData::VictimWitch),
    Music(&SoundData::Hunter),
    Music(&SoundData::HunterRun),
    Effect(&SoundData::WolfLose),
    Effect(&SoundData::Fruit_drop),
    Effect(&SoundData::Fruit_catch),
    Effect(&SoundData::Role_Appear),
    Effect(&SoundData::spinning),
    Effect(&SoundData::Seer),
    Music(&SoundData::LycanBGM),
    Effect(&SoundData::Card_Open),
    Effect(&SoundData::Card_Found),
    Music(&SoundData::RoundAskBGM),
    Effect(&SoundData::AnswerWrong),
    Effect(&SoundData::AnswerRight),
}};

constexpr float kMusicFadeIn = 1.f, kMusicFadeSlow = 1.f, kMusicFadeFast = 0.3f;

std::invalid_argument NotSupported(int value) {
    return std::invalid_argument(std::to_string(value) + " is not supported");
}

// The range check comes before the array access, so a value cast from a bad number, such as -1 or
// 26, throws instead of reading outside the table.
const SoundEntry& EntryOf(GameSound sound) {
    const int value = static_cast<int>(sound);
    if (value < 0 || value >= kGameSoundCount) throw NotSupported(value);
    return kSounds[value];
}

void CheckResult(LevelResult result) {
    if (result == LevelResult::NotDecided) throw std::out_of_range("NotDecided has no result sound");
    if (result != LevelResult::Win && result != LevelResult::Lose) throw NotSupported(static_cast<int>(result));
}

// COLLECT_SPEED is the upper bound, so a type added after it is rejected until this check is
// widened. NONE passes here and is dropped later by PlaySoundCollectible.
void CheckCollectible(TypeSoundIngame type) {
    const int value = static_cast<int>(type);
    if (value < 0 || value > static_cast<int>(TypeSoundIngame::COLLECT_SPEED)) throw NotSupported(value);
}

}  // namespace

// Cuts the folder first, so a dot in a folder name is not taken for the start of an extension.
// "sounds/a.b.wav" gives "a.b", ".wav" keeps its leading dot and stays whole, and a null clip
// gives an empty string.
std::string ClipBaseName(const std::shared_ptr<mv::AudioClip>& clip) {
    if (!clip) return {};
    const std::string& name = clip->name();
    const size_t slash = name.find_last_of('/');
    const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

// The mixer belongs to the audio system and is only pointed to here. PlayCoffinTheme does nothing
// until this pointer is set.
void SoundManager::OnAwake() { audioMixer = &mv::AudioSystem::Get().mixer(); }

void SoundManager::Start() {
    // Placed in the start scene: asking for the instance keeps it across loads.
    if (!isDestroy) Instance();
    ApplySettingsOnce();
}

// The settings live in the player data store of the main scene. Until it exists
// the sources keep their defaults (on) and the next sound tries again.
void SoundManager::ApplySettingsOnce() {
    // After the first success this returns at once and does not read the store again; a later
    // change has to come through SettingFxSound or SettingMusic.
    if (isSettingFirst || !PlayerDataManager::Instance) return;
    isSettingFirst = true;
    SettingFxSound(PlayerDataManager::Instance->GetSoundSetting());
    SettingMusic(PlayerDataManager::Instance->GetMusicSetting());
    isPlayFootStep = false;
}

void SoundManager::PlayFxSound(GameSound sound) {
    ApplySettingsOnce();
    const SoundEntry& entry = EntryOf(sound);
    // Must come before the clip lookup: these entries hold a null member pointer, and applying it
    // would be undefined behaviour.
    if (entry.play == PlayAs::Nothing) throw std::out_of_range(GameSoundName(sound) + " cannot be played");
    const Clip clip = soundData ? (*soundData).*entry.clip : nullptr;
    if (entry.play == PlayAs::Music) PlayBGM(clip);
    else PlayFxSound(clip);
}

void SoundManager::PlayFxSound(LevelResult result) {
    ApplySettingsOnce();
    CheckResult(result);
    // The second method plays AudioLose, so a Lose result gets the losing sound despite the
    // method's name.
    if (result == LevelResult::Win) PlaySoundWinCrewmate();
    else PlaySoundWinImposter();
}

void SoundManager::PlayFxSound(TypeSoundIngame type) {
    ApplySettingsOnce();
    CheckCollectible(type);
    PlaySoundCollectible(type);
}

void SoundManager::PlayFxSound(const Clip& clip) { OneShot(clip, fxSound.get()); }

void SoundManager::PlayFxSound(const Clip& clip, mv::AudioSource* source) { OneShot(clip, source); }

// The common end of the one-shot calls. The count rises only after a clip has been handed to a
// source, even if that source is muted, and clips from different folders with the same base name
// share one count.
void SoundManager::OneShot(const Clip& clip, mv::AudioSource* source) {
    ApplySettingsOnce();
    if (!clip || !source) return;  // a missing clip plays nothing
    source->PlayOneShot(clip);
    ++oneShots_[ClipBaseName(clip)];
}

// Acts on the source, not on the named sound: StopSound(Lobby) while Hunter is playing fades out
// Hunter. Callers should therefore stop a sound only while it is the one they mean to end.
void SoundManager::StopSound(GameSound sound) {
    switch (EntryOf(sound).stop) {
        case StopAs::Nothing: throw std::out_of_range(GameSoundName(sound) + " cannot be stopped");
        case StopAs::FadeMusicSlow: FadeOutMusic(kMusicFadeSlow); break;
        case StopAs::FadeMusicFast: FadeOutMusic(kMusicFadeFast); break;
        case StopAs::Footstep: StopFootStep(); break;
        case StopAs::Effect: StopFxSound(); break;
    }
}

void SoundManager::StopSound(LevelResult result) {
    CheckResult(result);
    StopFxSound();
}

void SoundManager::StopSound(TypeSoundIngame type) {
    CheckCollectible(type);
    StopFxSound();
}

void SoundManager::StopFxSound() {
    if (fxSound) fxSound->Stop();
}

void SoundManager::PlayBGM(const Clip& clip) {
    ApplySettingsOnce();
    mv::AudioSource* source = bgMusic.get();
    if (!source || !clip) return;
    source->loop = true;
    source->clip = clip;
    // The fade starts from silence. With music off bgVol is 0, so the clip still loops unheard and
    // SettingMusic(true) can make it audible without starting it again.
    source->volume = 0.f;
    mv::Tweens::Kill(source);  // a fade-out in progress must not stop the new clip
    // The handle is kept so that SettingMusic can cancel this fade, whose target is fixed at the
    // value bgVol has now.
    musicFadeIn_ = mv::Tweens::To<float>(
        source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, bgVol,
        kMusicFadeIn);
    source->Play();
}

void SoundManager::PlayBGM(int) { PlayBGM(soundData ? soundData->AudioBgs : nullptr); }

void SoundManager::FadeOutMusic(float seconds) {
    mv::AudioSource* source = bgMusic.get();
    if (!source) return;
    // Without this, a fade-in still running would write the same volume as the fade-out. The new
    // fade starts from the current level, so music stopped at 0.4 falls from 0.4.
    mv::Tweens::Kill(source);
    mv::Tweens::To<float>(source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, 0.f,
                          seconds)
        .OnComplete([source] { source->Stop(); });
}

// The conditional has type Clip, so the call picks the overload that plays on the effect source.
// Without soundData the clip is null and OneShot ignores it.
#define MOONVALE_ONE_SHOT(method, field) \
    void SoundManager::method() { PlayFxSound(soundData ? soundData->field : nullptr); }
MOONVALE_ONE_SHOT(PlaySoundButton, AudioClickBtn)
MOONVALE_ONE_SHOT(PlaySoundAccuse, AudioAccuseBtn)
MOONVALE_ONE_SHOT(PlaySoundSpin, AudioSpinWheel)
MOONVALE_ONE_SHOT(PlaySoundRevive, AudioRevive)
MOONVALE_ONE_SHOT(PlaySoundReward, AudioReward)
MOONVALE_ONE_SHOT(PlaySoundStartCrewmate, AudioStartCrewmate)
MOONVALE_ONE_SHOT(PlaySoundStartImpostor, AudioStartImpostor)
MOONVALE_ONE_SHOT(PlaySoundWinCrewmate, AudioWin)
MOONVALE_ONE_SHOT(PlaySoundWinImposter, AudioLose)
MOONVALE_ONE_SHOT(PlaySoundOverTime, AudioOverTime)
#undef MOONVALE_ONE_SHOT

// NONE (and a type with no clip of its own) plays nothing.
void SoundManager::PlaySoundCollectible(TypeSoundIngame type) {
    if (!soundData) return;
    // PICK_COIN (1) becomes index 0 and COLLECT_SPEED (2) index 1. The size check below also
    // covers a list that LoadCommitted has not filled yet.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(soundData->ListAudioCollects.size())) return;
    PlayFxSound(soundData->ListAudioCollects[index]);
}

void SoundManager::PlayFootStep() {
    ApplySettingsOnce();
    // The flag lets callers ask repeatedly while the player walks: the source starts, and the
    // analytics call is made, once until StopFootStep clears the flag.
    if (isPlayFootStep || !fxSoundFootStep) return;
    fxSoundFootStep->Play();
    isPlayFootStep = true;
    Analytics::LogFirstLogJoystick();
}

void SoundManager::StopFootStep() {
    if (fxSoundFootStep) fxSoundFootStep->Stop();
    isPlayFootStep = false;
}

// Swaps the clip on the tick's own source and starts it with Play, so a new tick replaces the
// previous one and is not counted in oneShots_.
void SoundManager::PlayClockTick(const Clip& clip) {
    ApplySettingsOnce();
    if (!clockTickFast || !clip) return;
    clockTickFast->clip = clip;
    clockTickFast->Play();
}

mv::Tween SoundManager::MuteGroup(const char* parameter, float delay, float duration) {
    mv::AudioMixer* mixer = audioMixer;
    // The lambdas outlive this call, so they hold their own copy of the name rather than the
    // caller's pointer.
    const std::string name = parameter;
    // The ease works on decibels and starts gently: from 0 dB towards -80 dB, half of the duration
    // brings the group only to about -23 dB.
    return mv::Tweens::To<float>(
               this, [mixer, name] { return mixer->GetFloat(name); },
               [mixer, name](float dB) { mixer->SetFloat(name, dB); }, mv::AudioMixer::kSilentDb, duration)
        .SetDelay(delay)
        .SetEase(mv::Ease::InSine);
}

void SoundManager::PlayCoffinTheme(bool isPlaying, float delay) {
    if (!audioMixer) return;
    // A fade still running would go on muting after the theme is switched off.
    bgmMute_.Kill();
    fxMute_.Kill();
    if (!isPlaying) {
        audioMixer->SetFloat("BGMVol", 0.f);
        audioMixer->SetFloat("FXVol", 0.f);
        if (coffinSource) coffinSource->Stop();
        return;
    }
    ApplySettingsOnce();
    // With a delay of 3 s, d is 1: both groups stay as they are for 1 s, fade for 2 s, and the
    // theme starts at 3 s.
    const float d = delay / 3.f;
    bgmMute_ = MuteGroup("BGMVol", d, 2.f * d);
    // The theme's start hangs on the end of the effects fade, so killing fxMute_ above also
    // cancels a start that is still pending.
    fxMute_ = MuteGroup("FXVol", d, 2.f * d).OnComplete([this] {
        if (coffinSource) coffinSource->Play();
    });
}

// Sets mute as well as volume, so a source switched off stays silent even if a running tween
// writes its volume afterwards.
void SoundManager::SetSourceSetting(mv::AudioSource* source, bool isOn) {
    if (!source) return;
    source->volume = isOn ? 1.f : 0.f;
    source->mute = !isOn;
}

// The clock tick is an effect too: with effects off it must not tick.
void SoundManager::SettingFxSound(bool isOn) {
    SetSourceSetting(fxSound.get(), isOn);
    SetSourceSetting(fxSoundFootStep.get(), isOn);
    SetSourceSetting(clockTickFast.get(), isOn);
}

// A fade-in started before the change would end at the old target (silent music
// switched on while the settings screen pauses the game): the setting wins at once.
// The coffin theme is music and follows the music setting.
void SoundManager::SettingMusic(bool isOn) {
    // Updated even when there is no music source, so the next PlayBGM fades in to the right level.
    bgVol = isOn ? 1.f : 0.f;
    musicFadeIn_.Kill();
    SetSourceSetting(bgMusic.get(), isOn);
    SetSourceSetting(coffinSource.get(), isOn);
}

bool SoundManager::IsOnVibration() const { return mv::PlayerPrefs::GetInt("OnVibration", 1) == 1; }

}  // namespace moonvale
