#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace mv {
namespace {

// The file a clip name refers to, or "" when none of the candidates exists.
std::string Resolve(const std::string& name, std::string& tried) {
    const std::string base = Assets::Path(name);
    std::vector<std::string> candidates;
    if (std::filesystem::path(name).has_extension()) candidates = {base};
    else candidates = {base + ".wav", base + ".ogg"};
    std::error_code ec;
    for (const std::string& c : candidates) {
        if (std::filesystem::is_regular_file(c, ec)) return c;
        tried += (tried.empty() ? "" : ", ") + c;
    }
    return {};
}

// Without a device there is no mixer to decode into; a WAV header still gives the length.
float SilentLength(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
        Debug::LogError("AudioClip unreadable: " + path + " (" + SDL_GetError() + ")");
        return 0.f;
    }
    SDL_FreeWAV(buffer);
    const int perSecond = spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return perSecond > 0 ? static_cast<float>(bytes) / perSecond : 0.f;
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) { return AudioSystem::Get().LoadClip(name); }

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, bool deviceOpen, int bytesPerSecond) {
    std::string tried;
    const std::string path = Resolve(name, tried);
    if (path.empty()) {
        Debug::LogError("AudioClip not found: " + tried);
        return std::make_shared<AudioClip>(name, nullptr, 0.f);
    }
    if (!deviceOpen) return std::make_shared<AudioClip>(name, nullptr, SilentLength(path));
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Debug::LogError("AudioClip unreadable: " + path + " (" + Mix_GetError() + ")");
        return std::make_shared<AudioClip>(name, nullptr, 0.f);
    }
    const float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen) / bytesPerSecond : 0.f;
    return std::make_shared<AudioClip>(name, chunk, length);
}

}  // namespace mv
