/*
 * Finds a sound file, measures its length and turns it into mixer samples. Open takes the cheap
 * path for a WAV file, reading its header and remembering the path, and chunk() decodes that path
 * when the samples are first needed. Other formats go straight through Decode, because their
 * length comes from the decoded byte count. A failure on the way in logs an error and yields a
 * clip without samples, so callers get an object back, not null.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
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
    // A name without an extension tries WAV first, so when both files exist the .wav one is used.
    if (std::filesystem::path(name).has_extension()) candidates = {base};
    else candidates = {base + ".wav", base + ".ogg"};
    std::error_code ec;
    for (const std::string& c : candidates) {
        if (std::filesystem::is_regular_file(c, ec)) return c;
        // Collects the missed paths, so that the caller's error can list every place that was
        // looked at.
        tried += (tried.empty() ? "" : ", ") + c;
    }
    return {};
}

bool IsWav(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char may hold for non-ASCII bytes.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".wav";
}

// Reads four little-endian bytes whatever the host's byte order: 44 AC 00 00 (hex) gives 68 + 172
// * 256 = 44100. The top byte is widened first because shifting it as a signed int could overflow.
uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// Samples into the mixer's format; null (logged) when the file cannot be decoded.
Mix_Chunk* DecodeFile(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Debug::LogError("AudioClip unreadable: " + path + " (" + Mix_GetError() + ")");
    return chunk;
}

}  // namespace

// Walks the RIFF chunks after the 12-byte header: "fmt " supplies the byte rate, "data" the byte
// count, others are skipped. Running out of chunks before "data" gives -1.
float AudioClip::WavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
        return -1.f;
    uint32_t bytesPerSecond = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const uint32_t size = U32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1.f;
            bytesPerSecond = U32(fmt + 8);
            // Skips what is left of the format chunk. RIFF pads odd-sized chunks with one byte
            // that the size does not count, so a size of 18 skips 2 bytes and a size of 17 skips 1
            // + 1.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk, "data", 4)) {
            if (bytesPerSecond == 0) return -1.f;  // no format before the samples
            // A data size past the end of the file (a cut download) counts what is there.
            const auto at = static_cast<uint64_t>(in.tellg());
            std::error_code ec;
            const uint64_t fileSize = std::filesystem::file_size(path, ec);
            const uint64_t bytes = ec ? size : std::min<uint64_t>(size, fileSize > at ? fileSize - at : 0);
            // For example, 33075 bytes at 22050 bytes per second last 1.5 seconds.
            return static_cast<float>(static_cast<double>(bytes) / bytesPerSecond);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return -1.f;
}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) { return AudioSystem::Get().LoadClip(name); }

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& name) {
    std::string tried;
    const std::string path = Resolve(name, tried);
    if (path.empty()) {
        Debug::LogError("AudioClip not found: " + tried);
        return std::make_shared<AudioClip>(name, nullptr, 0.f);
    }
    if (!IsWav(path)) {
        AudioSystem& audio = AudioSystem::Get();
        // The device is opened before decoding, since Decode needs its format for both the samples
        // and the length.
        const bool open = audio.EnsureOpen();
        return Decode(name, open, audio.bytesPerSecond());
    }
    const float length = WavLength(path);
    if (length < 0.f) {
        Debug::LogError("AudioClip unreadable: " + path + " (not a WAV file)");
        return std::make_shared<AudioClip>(name, nullptr, 0.f);
    }
    auto clip = std::make_shared<AudioClip>(name, nullptr, length);
    // The path is kept only when there is something to play; an empty path tells chunk() not to
    // decode.
    if (length > 0.f) clip->path_ = path;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, bool deviceOpen, int bytesPerSecond) {
    std::string tried;
    const std::string path = Resolve(name, tried);
    if (path.empty()) {
        Debug::LogError("AudioClip not found: " + tried);
        return std::make_shared<AudioClip>(name, nullptr, 0.f);
    }
    if (!deviceOpen) {
        // Without a device there is no mixer to decode into; a WAV header still gives the length.
        const float length = IsWav(path) ? WavLength(path) : 0.f;
        if (length < 0.f) Debug::LogError("AudioClip unreadable: " + path + " (not a WAV file)");
        return std::make_shared<AudioClip>(name, nullptr, length > 0.f ? length : 0.f);
    }
    Mix_Chunk* chunk = DecodeFile(path);
    if (!chunk) return std::make_shared<AudioClip>(name, nullptr, 0.f);
    // alen counts bytes in the device's format, so the divisor must be that format's rate and not
    // the file's own.
    const float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen) / bytesPerSecond : 0.f;
    return std::make_shared<AudioClip>(name, chunk, length);
}

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ || path_.empty()) return chunk_;
    if (!AudioSystem::Get().EnsureOpen()) return nullptr;  // silent run: nothing to decode into
    chunk_ = DecodeFile(path_);
    path_.clear();  // tried once: a file that failed is not read again on every play
    return chunk_;
}

}  // namespace mv
