#pragma once
// The mixer: output groups ("BGM" music, "FX" effects) whose volumes are exposed
// as parameters in decibels ("BGMVol", "FXVol"). -80 dB or less is silence;
// otherwise linear = 10^(dB/20), so 0 dB is full volume.
#include <string>
#include <vector>

namespace mv {

class AudioMixer {
public:
    AudioMixer();

    static constexpr float kSilentDb = -80.f;
    static float DbToLinear(float dB);
    static float LinearToDb(float linear);

    // Adds a group with its exposed volume parameter (0 dB at first).
    void AddGroup(const std::string& group, const std::string& parameter);
    // False (and a warning) when no group exposes that parameter.
    bool SetFloat(const std::string& parameter, float dB);
    bool GetFloat(const std::string& parameter, float& dB) const;
    // The parameter's value, or 0 dB (with a warning) when unknown.
    float GetFloat(const std::string& parameter) const;
    // Linear gain of a group; an empty or unknown group plays at full volume.
    float GroupLinear(const std::string& group) const;

private:
    struct Group {
        std::string name, parameter;
        float dB = 0.f;
    };
    const Group* FindParameter(const std::string& parameter) const;
    std::vector<Group> groups_;
};

}  // namespace mv
