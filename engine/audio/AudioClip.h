#pragma once
// A decoded sound (WAV or OGG) from the assets folder. A clip that cannot be
// found or decoded logs an error with its path and stays a silent clip of length 0:
// playing it is harmless.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace mv {

class AudioClip {
public:
    // "sounds/ButtonClick" finds assets/sounds/ButtonClick.wav (or .ogg); a name with an
    // extension is taken as it is. Clips are shared: loading a name twice gives one clip.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // Reads the file without the cache (the audio system's cache calls this).
    static std::shared_ptr<AudioClip> Decode(const std::string& name, bool deviceOpen, int bytesPerSecond);

    AudioClip(std::string name, Mix_Chunk* chunk, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds; 0 for a silent clip.
    float length() const { return length_; }
    bool silent() const { return length_ <= 0.f; }
    // The mixer's samples; null when no device is open or the clip is silent.
    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    float length_;
};

}  // namespace mv
