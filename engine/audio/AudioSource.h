#pragma once
// Plays clips on an object. Each sound in flight (the main clip and every one-shot)
// holds a mixer channel whose volume is volume x one-shot scale x the output group's
// gain, or 0 while muted, re-applied every frame so tweens of `volume` are heard.
// Playback time is tracked in unscaled game time: a non-looping clip stops after its
// length, the same with a real device, the dummy driver or none at all.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mv {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float volume = 1.f;  // 0..1
    // Kept for callers that vary it; SDL_mixer channels cannot resample, so it is not heard.
    float pitch = 1.f;
    // "BGM" (music) or "FX" (effects) of the AudioSystem's mixer; "" plays at full gain.
    std::string outputGroup;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever else this source plays; Stop ends it too.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);

    // True while the main clip or a one-shot is playing (muted counts; paused does not).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the main clip.
    float time() const { return main_.playhead; }
    // The gain the main clip plays at now (what its channel is set to).
    float effectiveVolume() const { return Gain(main_); }
    // The main clip's mixer channel, -1 when not playing or silent.
    int channel() const { return main_.channel; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float playhead = 0.f, scale = 1.f;
        bool loop = false, active = false;
        int channel = -1, appliedVolume = -1;
    };
    void Begin(Voice& v, const std::shared_ptr<AudioClip>& c, bool looping, float scale);
    void End(Voice& v);
    // Advances a voice; false once a non-looping one has ended.
    bool Advance(Voice& v, float dt);
    void ApplyVolume(Voice& v);
    float Gain(const Voice& v) const;
    template <class F>
    void ForEachVoice(F f);

    Voice main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

}  // namespace mv
