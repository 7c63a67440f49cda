#pragma once
// The audio service: opens SDL_mixer on first use (or ahead of it, on a worker
// thread, with OpenInBackground), hands out mixer channels, caches clips and
// owns the mixer. When no audio device can be opened (not even
// SDL's dummy driver) the game runs silent: sources keep their full state
// (playing, paused, time) and only the mixer calls are skipped.
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace mv {

class AudioClip;

class AudioSystem : public EngineModule {
public:
    AudioSystem() = default;
    ~AudioSystem() override;

    static AudioSystem& Get() { return Engine::Get().Module<AudioSystem>(); }

    // Opens the device once; later calls return whether it is open. While a
    // background open runs, waits for it.
    bool EnsureOpen();
    // Starts opening the device on a worker thread, so the wait (a sound server
    // to ask, a missing card to give up on) happens while the game starts; the
    // first EnsureOpen takes the result. Does nothing once an open was tried.
    void OpenInBackground();
    // Whether the device is open (opening it, or waiting for the background open, first).
    bool deviceOpen() { return EnsureOpen(); }
    // With false, later opens keep the run silent (tests of the silent path).
    static void SetDeviceAllowed(bool allowed);

    AudioMixer& mixer() { return mixer_; }
    std::shared_ptr<AudioClip> LoadClip(const std::string& name);

    // A free mixer channel reserved for the caller, or -1 when silent.
    int AcquireChannel();
    // Halts the channel and frees it.
    void ReleaseChannel(int channel);
    // Bytes of one second of the opened format (0 when silent).
    int bytesPerSecond() const { return bytesPerSecond_; }

private:
    bool TryOpen();
    // The whole open: the device (or SDL's dummy driver), the mixer, the format.
    bool Open();
    bool attempted_ = false, open_ = false, sdlAudio_ = false;
    std::future<bool> opening_;
    int bytesPerSecond_ = 0;
    std::vector<bool> channelUsed_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    AudioMixer mixer_;
};

}  // namespace mv
