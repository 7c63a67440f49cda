/*
 * Runs each sound as a voice whose state advances by game time, with a mixer channel attached only
 * when one can be had. Begin starts a voice and End releases its channel and resets it. LateUpdate
 * moves the voices on, refreshes their volume and ends those that have run out. A voice without a
 * channel goes through the same steps, so timing does not depend on the device.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace mv {

template <class F>
void AudioSource::ForEachVoice(F f) {
    f(main_);
    for (Voice& v : oneShots_) f(v);
}

float AudioSource::Gain(const Voice& v) const {
    if (mute || !v.active) return 0.f;
    auto* audio = Engine::Get().FindModule<AudioSystem>();
    const float group = audio ? audio->mixer().GroupLinear(outputGroup) : 1.f;
    // For example, volume 0.5, scale 1 and a group at -20 dB (0.1) give 0.05. The clamp keeps
    // products above 1 at full volume.
    return std::clamp(volume * v.scale * group, 0.f, 1.f);
}

void AudioSource::ApplyVolume(Voice& v) {
    if (v.channel < 0) return;
    const int level = static_cast<int>(std::lround(Gain(v) * MIX_MAX_VOLUME));
    // The mixer is called only when the rounded level changes. A fresh voice holds -1, which no
    // level equals, so its first call goes through.
    if (level == v.appliedVolume) return;
    Mix_Volume(v.channel, level);
    v.appliedVolume = level;
}

void AudioSource::Begin(Voice& v, const std::shared_ptr<AudioClip>& c, bool looping, float scale) {
    // Replaying a voice first gives back its old channel, which would otherwise stay reserved.
    End(v);
    v.clip = c;
    v.loop = looping;
    v.scale = scale;
    v.playhead = 0.f;
    v.active = true;
    AudioSystem& audio = AudioSystem::Get();
    if (!audio.EnsureOpen() || !c->chunk()) return;  // silent: the state still runs
    v.channel = audio.AcquireChannel();
    if (v.channel < 0) return;
    // Set before playback starts, because a mixer channel keeps the volume its previous user left.
    ApplyVolume(v);
    if (Mix_PlayChannel(v.channel, c->chunk(), looping ? -1 : 0) < 0)
        Debug::LogWarning("AudioSource: cannot play " + c->name() + ": " + Mix_GetError());
    // A one-shot started while the source is paused is held too, until UnPause.
    if (paused_) Mix_Pause(v.channel);
}

void AudioSource::End(Voice& v) {
    if (v.channel >= 0)
        if (auto* audio = Engine::Get().FindModule<AudioSystem>()) audio->ReleaseChannel(v.channel);
    // Resetting drops the clip and puts the channel back to -1, so a second End does nothing.
    v = Voice{};
}

void AudioSource::Play() {
    if (!clip) {
        Debug::LogWarning("AudioSource '" + name() + "': Play without a clip");
        return;
    }
    paused_ = false;
    Begin(main_, clip, loop, 1.f);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("AudioSource '" + name() + "': PlayOneShot without a clip");
        return;
    }
    oneShots_.emplace_back();
    Begin(oneShots_.back(), oneShot, false, volumeScale);
}

void AudioSource::Stop() {
    ForEachVoice([this](Voice& v) { End(v); });
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    paused_ = true;
    ForEachVoice([](Voice& v) { if (v.channel >= 0) Mix_Pause(v.channel); });
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    ForEachVoice([](Voice& v) { if (v.channel >= 0) Mix_Resume(v.channel); });
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return main_.active || std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.active; });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Advance(Voice& v, float dt) {
    if (!v.active) return false;
    v.playhead += dt;
    const float length = v.clip->length();
    if (v.loop) {
        // Wraps instead of resetting to 0, so the overshoot is kept: 2.1 seconds into a 2 second
        // loop becomes 0.1.
        if (length > 0.f) v.playhead = std::fmod(v.playhead, length);
        return true;
    }
    return v.playhead < length;
}

void AudioSource::LateUpdate() {
    // While paused the playheads stand still, but volumes are still applied.
    const float dt = paused_ ? 0.f : Time::unscaledDeltaTime();
    ForEachVoice([&](Voice& v) {
        if (!v.active) return;
        if (Advance(v, dt)) ApplyVolume(v);
        else End(v);
    });
    // Finished one-shots are removed after the loop, since erasing inside it would disturb the
    // iteration.
    std::erase_if(oneShots_, [](const Voice& v) { return !v.active; });
}

}  // namespace mv
