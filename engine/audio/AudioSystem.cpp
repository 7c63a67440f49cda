#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>


#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace mv {
namespace {
bool g_deviceAllowed = true;
constexpr int kInitialChannels = 16;
// The rate of the game's own sounds (tools/gen_sounds.py): mixing at it spares
// resampling every clip as it is decoded (SDL's resampler made the whole set take
// about 0.3 s to load at 44.1 kHz); the device resamples the one mixed stream.
constexpr int kMixRate = 22050;
}  // namespace

void AudioSystem::SetDeviceAllowed(bool allowed) { g_deviceAllowed = allowed; }

AudioSystem::~AudioSystem() {
    EnsureOpen();  // a background open ends before the mixer is closed
    clips_.clear();
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        sdlAudio_ = true;
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool AudioSystem::EnsureOpen() {
    if (opening_.valid()) open_ = opening_.get();
    if (attempted_) return open_;
    attempted_ = true;
    if (!g_deviceAllowed) return false;
    open_ = Open();
    return open_;
}

void AudioSystem::OpenInBackground() {
    if (attempted_) return;
    attempted_ = true;
    if (!g_deviceAllowed) return;
    // Only this thread touches the mixer until EnsureOpen takes the result.
    opening_ = std::async(std::launch::async, [this] {
        const bool open = Open();
        SDL_TLSCleanup();  // SDL's per-thread error text, kept for threads it did not start
        return open;
    });
}

bool AudioSystem::Open() {
    bool open = TryOpen();
    if (!open) {
        // No sound card (servers, CI): SDL's dummy driver still mixes, so the game
        // behaves the same; it only fails where SDL has no audio at all. A hint, not
        // the environment: other threads may be reading it.
        Debug::LogWarning(std::string("Audio: no device (") + SDL_GetError() + "), using the dummy driver");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = TryOpen();
    }
    if (!open) {
        Debug::LogWarning(std::string("Audio: running silent: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    bytesPerSecond_ = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    channelUsed_.assign(Mix_AllocateChannels(kInitialChannels), false);
    return true;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    auto clip = AudioClip::Open(name);
    clips_[name] = clip;
    return clip;
}

int AudioSystem::AcquireChannel() {
    if (!open_) return -1;
    for (size_t i = 0; i < channelUsed_.size(); ++i)
        if (!channelUsed_[i]) {
            channelUsed_[i] = true;
            return static_cast<int>(i);
        }
    int first = static_cast<int>(channelUsed_.size());
    channelUsed_.resize(Mix_AllocateChannels(first * 2), false);
    if (first >= static_cast<int>(channelUsed_.size())) return -1;
    channelUsed_[first] = true;
    return first;
}

void AudioSystem::ReleaseChannel(int channel) {
    if (channel < 0 || channel >= static_cast<int>(channelUsed_.size())) return;
    Mix_HaltChannel(channel);
    channelUsed_[channel] = false;
}

}  // namespace mv
