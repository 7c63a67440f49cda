/*
 * Shows the automation driver what the game's sound and vibration are doing, and lets it ask for a
 * vibration. The audio section finds the sound manager and describes its sources and mixer; the
 * vibration section reads the haptics object that records requests. Parts that do not exist appear
 * as null, so a reader can tell them from silent ones. The sections are registered as functions
 * and read the state afresh when called.
 */
#include "content/AudioDump.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/platform/Haptics.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectQuery.h"

namespace moonvale {
namespace {
using nlohmann::json;

// The live sound manager, without making one or keeping it (the dump only looks).
SoundManager* PeekSoundManager() {
    // Instance() is called only once the singleton exists. Until then the scene's managers are
    // searched, passing over those marked isDestroy.
    if (SoundManager::IsInstantiated()) return SoundManager::Instance();
    for (SoundManager* s : FindObjectsOfType<SoundManager>(true))
        if (!s->isDestroy) return s;
    return nullptr;
}

// Keeps three decimals: 0.12345 becomes 123.45, rounds to 123 and gives 0.123.
json Rounded(float v) { return std::round(v * 1000.f) / 1000.f; }

json ClipOrNull(const mv::AudioSource* s) {
    if (!s || !s->clip) return nullptr;
    return ClipBaseName(s->clip);
}

// A missing source gives null, while a source without a clip gives an object whose "clip" is null.
json SourceState(const mv::AudioSource* s) {
    if (!s) return nullptr;
    return {{"clip", ClipOrNull(s)}, {"playing", s->isPlaying()}, {"volume", Rounded(s->volume)}, {"mute", s->mute}};
}

json AudioSection() {
    SoundManager* sound = PeekSoundManager();
    if (!sound) return nullptr;
    json fx = SourceState(sound->fxSound.get());
    // The check matters because indexing a null JSON value by key turns it into an object, which
    // would make a missing source look present.
    if (fx.is_object()) fx["plays"] = sound->OneShotCounts();
    json mixer = nullptr;
    if (sound->audioMixer)
        mixer = {{"BGMVol", Rounded(sound->audioMixer->GetFloat("BGMVol"))},
                 {"FXVol", Rounded(sound->audioMixer->GetFloat("FXVol"))}};
    return {{"music", SourceState(sound->bgMusic.get())},
            {"fx", fx},
            {"footstep", SourceState(sound->fxSoundFootStep.get())},
            {"clockTick", SourceState(sound->clockTickFast.get())},
            {"coffin", SourceState(sound->coffinSource.get())},
            {"mixer", mixer}};
}

json VibrationSection() {
    // Null until the main scene's controller exists, even though the haptics object can be reached
    // without it.
    if (!GameManager::Instance || !GameManager::Instance->VibrationController()) return nullptr;
    mv::Haptics& haptics = mv::Haptics::Get();
    json lastMs = nullptr;
    if (haptics.lastMs()) lastMs = *haptics.lastMs();
    return {{"device", haptics.device() ? json(haptics.device()->name()) : json(nullptr)},
            {"count", haptics.count()},
            {"lastMs", lastMs}};
}

// vibrate MS
bool CmdVibrate(mv::CommandContext& c) {
    int ms = 0;
    // The count is tested first, so args[1] is read only when present. 0 is accepted and -1
    // refused.
    if (c.args.size() != 2 || !mv::AutomationDriver::ParseInt(c.args[1], ms) || ms < 0) {
        c.error = "usage: vibrate MS (milliseconds, 0 or more)";
        return false;
    }
    // Looked up after the arguments are checked, so a malformed command gets the usage text even
    // with no main scene loaded.
    VibrationController* vibration = GameManager::Instance ? GameManager::Instance->VibrationController() : nullptr;
    if (!vibration) {
        c.error = "vibrate: no vibration controller (the main scene is not loaded)";
        return false;
    }
    vibration->Vibrate(ms);
    return true;
}

}  // namespace

void RegisterAudioDump() {
    mv::AutomationDriver::RegisterDumpSection("audio", AudioSection);
    mv::AutomationDriver::RegisterDumpSection("vibration", VibrationSection);
    mv::AutomationDriver::RegisterCommand("vibrate", CmdVibrate);
}

}  // namespace moonvale
