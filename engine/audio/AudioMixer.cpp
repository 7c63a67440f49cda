/*
 * Holds output groups with a level in decibels, which callers set by parameter name and read back
 * as a linear gain by group name. Both lookups scan the list in the order of adding, so the first
 * match wins if a name is added twice.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace mv {

AudioMixer::AudioMixer() {
    AddGroup("BGM", "BGMVol");
    AddGroup("FX", "FXVol");
}

// For example, -20 dB gives 10^-1 = 0.1.
float AudioMixer::DbToLinear(float dB) { return dB <= kSilentDb ? 0.f : std::pow(10.f, dB / 20.f); }

float AudioMixer::LinearToDb(float linear) {
    // Zero has no logarithm, so it maps to the silence floor; 0.5 gives about -6 dB.
    if (linear <= 0.f) return kSilentDb;
    float dB = 20.f * std::log10(linear);
    return dB < kSilentDb ? kSilentDb : dB;
}

void AudioMixer::AddGroup(const std::string& group, const std::string& parameter) {
    groups_.push_back({group, parameter, 0.f});
}

const AudioMixer::Group* AudioMixer::FindParameter(const std::string& parameter) const {
    for (const Group& g : groups_)
        if (g.parameter == parameter) return &g;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
    auto* g = const_cast<Group*>(FindParameter(parameter));
    if (!g) {
        Debug::LogWarning("AudioMixer: no exposed parameter '" + parameter + "'");
        return false;
    }
    g->dB = dB;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
    const Group* g = FindParameter(parameter);
    // An unknown parameter leaves dB untouched, which is how the overload below ends up returning
    // its initial 0.
    if (g) dB = g->dB;
    return g != nullptr;
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    float dB = 0.f;
    if (!GetFloat(parameter, dB)) Debug::LogWarning("AudioMixer: no exposed parameter '" + parameter + "'");
    return dB;
}

float AudioMixer::GroupLinear(const std::string& group) const {
    for (const Group& g : groups_)
        if (g.name == group) return DbToLinear(g.dB);
    return 1.f;
}

}  // namespace mv
