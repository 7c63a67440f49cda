#pragma once
// A sound (WAV or OGG) from the assets folder. A clip that cannot be found or read
// logs an error with its path and stays a silent clip of length 0: playing it is
// harmless.
//
// A WAV clip is decoded when it is first played, not when it is loaded: loading
// reads only the file's header (its length), so a scene can name every clip it
// might play without paying for the ones it never does. Other formats are decoded
// as they load (their length needs the samples).
#include <memory>
#include <string>

struct Mix_Chunk;

namespace mv {

class AudioClip {
public:
    // "sounds/ButtonClick" finds assets/sounds/ButtonClick.wav (or .ogg); a name with an
    // extension is taken as it is. Clips are shared: loading a name twice gives one clip.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // Reads the file without the cache (the audio system's cache calls this): a WAV
    // file's header only; the samples wait for chunk().
    static std::shared_ptr<AudioClip> Open(const std::string& name);
    // Reads the file and decodes it at once, into the opened device's format.
    static std::shared_ptr<AudioClip> Decode(const std::string& name, bool deviceOpen, int bytesPerSecond);

    AudioClip(std::string name, Mix_Chunk* chunk, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds; 0 for a silent clip.
    float length() const { return length_; }
    bool silent() const { return length_ <= 0.f; }
    // The mixer's samples, decoded on the first call; null when no device is open or
    // the clip is silent or cannot be decoded (logged once).
    Mix_Chunk* chunk();
    // Whether the samples are in memory (a clip never asked to play has none).
    bool decoded() const { return chunk_ != nullptr; }

    // The length of a WAV file from its header, in seconds, or a negative value when
    // the file is not a WAV file this can read. Exposed for tests.
    static float WavLength(const std::string& path);

private:
    std::string name_;
    std::string path_;  // the file still to decode; empty once tried (or for a silent clip)
    Mix_Chunk* chunk_;
    float length_;
};

}  // namespace mv
