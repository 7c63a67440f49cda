#pragma once
// All music and effects of the game. Five sources: music (mixer group "BGM"),
// effects, footsteps and the clock tick (group "FX"), and the coffin theme on no
// group, so it is still heard while both groups are faded out. Found in the start
// scene on first use and kept for the whole run; made from the "SoundManager"
// resource when none exists.
#include <map>
#include <memory>
#include <string>

#include "engine/tween/Tweens.h"
#include "game/audio/GameSound.h"
#include "game/audio/TypeSoundIngame.h"
#include "game/core/GameState.h"
#include "game/core/Singleton.h"

namespace mv {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace mv

namespace moonvale {

class SoundData;

class SoundManager : public Singleton<SoundManager> {
public:
    using Clip = std::shared_ptr<mv::AudioClip>;
    static SingletonAttribute Marker() { return {"SoundManager", true}; }

    mv::Ref<SoundData> soundData;
    mv::AudioMixer* audioMixer = nullptr;  // the engine's mixer, set when the manager wakes
    mv::Ref<mv::AudioSource> bgMusic, fxSound, fxSoundFootStep, clockTickFast, coffinSource;
    float bgVol = 1.f;  // what music fades in to: 1 on, 0 off
    bool isPlayFootStep = false;
    bool isSettingFirst = false;  // the stored settings were applied

    void OnAwake() override;
    void Start() override;

    // The dispatcher. Values the game never passes throw: std::out_of_range for a
    // value with nothing to play, std::invalid_argument for one outside its enum.
    void PlayFxSound(GameSound sound);
    void PlayFxSound(LevelResult result);
    void PlayFxSound(TypeSoundIngame type);
    // One-shots of a clip on the effect source, or on the given source.
    void PlayFxSound(const Clip& clip);
    void PlayFxSound(const Clip& clip, mv::AudioSource* source);

    // The stopper; throws as the dispatcher does.
    void StopSound(GameSound sound);
    void StopSound(LevelResult result);
    void StopSound(TypeSoundIngame type);
    void StopFxSound();

    // Loops clip on the music source, fading in over 1 s to bgVol; replaces what played.
    void PlayBGM(const Clip& clip);
    // The in-game background music, whatever the index.
    void PlayBGM(int index);

    void PlaySoundButton();
    void PlaySoundAccuse();
    void PlaySoundSpin();
    void PlaySoundRevive();
    void PlaySoundReward();
    void PlaySoundStartCrewmate();
    void PlaySoundStartImpostor();
    void PlaySoundWinCrewmate();
    void PlaySoundWinImposter();
    void PlaySoundOverTime();
    void PlaySoundCollectible(TypeSoundIngame type);

    void PlayFootStep();
    void StopFootStep();
    void PlayClockTick(const Clip& clip);
    // true: after delay/3 both mixer groups fade to -80 dB over 2*delay/3, then the
    // coffin theme starts. false: both groups back to 0 dB at once, the theme stops.
    void PlayCoffinTheme(bool isPlaying, float delay = 0.f);

    // Apply a setting the settings screen has just stored.
    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);
    // The preference "OnVibration" (default 1) is 1. Nothing writes it; vibration
    // follows the store's vibration setting instead.
    bool IsOnVibration() const;

    // One-shots this manager started in this run, by clip name (for the driver's dump).
    const std::map<std::string, int>& OneShotCounts() const { return oneShots_; }

private:
    void ApplySettingsOnce();
    void OneShot(const Clip& clip, mv::AudioSource* source);
    void FadeOutMusic(float seconds);
    static void SetSourceSetting(mv::AudioSource* source, bool isOn);
    mv::Tween MuteGroup(const char* parameter, float delay, float duration);

    mv::Tween musicFadeIn_, bgmMute_, fxMute_;
    std::map<std::string, int> oneShots_;
};

// The clip's file name without its folder ("sounds/AudiosLobby" -> "AudiosLobby").
std::string ClipBaseName(const std::shared_ptr<mv::AudioClip>& clip);

}  // namespace moonvale
