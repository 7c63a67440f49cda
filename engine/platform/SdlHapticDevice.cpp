/*
 * Opens SDL's first haptic device and plays simple rumbles on it. The object owns both the device
 * handle and one start of SDL's haptic subsystem, and gives both back when destroyed.
 */
#include "engine/platform/SdlHapticDevice.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace mv {

std::unique_ptr<SdlHapticDevice> SdlHapticDevice::OpenFirst() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Debug::Log(std::string("Haptics: none (") + SDL_GetError() + ")");
        return nullptr;
    }
    // Only the first device: that is the phone's vibrator where there is one.
    SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    // The order matters: support is asked first, and SDL needs the rumble set up before it can
    // play one.
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
        const char* name = SDL_HapticName(0);
        // The constructor is private, so make_unique can't be used.
        return std::unique_ptr<SdlHapticDevice>(new SdlHapticDevice(haptic, name ? name : "haptic device 0"));
    }
    Debug::Log(haptic ? "Haptics: the first device cannot rumble" : "Haptics: no device");
    // On failure no object exists to clean up, so the device and then the subsystem are released
    // here.
    if (haptic) SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlHapticDevice::~SdlHapticDevice() {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHapticDevice::Rumble(int milliseconds) {
    if (SDL_HapticRumblePlay(haptic_, kDefaultStrength, static_cast<Uint32>(milliseconds)) == 0) return true;
    Debug::LogWarning(std::string("Haptics: rumble failed: ") + SDL_GetError());
    return false;
}

}  // namespace mv
