#pragma once
// A haptic device opened through SDL (on Android SDL's first haptic device is the
// phone's vibrator; on a desktop a gamepad with rumble motors).
#include <memory>
#include <string>

#include "engine/platform/HapticDevice.h"

struct _SDL_Haptic;

namespace mv {

class SdlHapticDevice : public HapticDevice {
public:
    // The first device that can rumble, or null (with the reason in the log) when none can.
    static std::unique_ptr<SdlHapticDevice> OpenFirst();
    ~SdlHapticDevice() override;
    SdlHapticDevice(const SdlHapticDevice&) = delete;
    SdlHapticDevice& operator=(const SdlHapticDevice&) = delete;

    std::string name() const override { return name_; }
    bool Rumble(int milliseconds) override;

    // SDL's rumble strength (0..1) standing for the platform's default amplitude.
    static constexpr float kDefaultStrength = 0.75f;

private:
    SdlHapticDevice(_SDL_Haptic* haptic, std::string name) : haptic_(haptic), name_(std::move(name)) {}
    _SDL_Haptic* haptic_;
    std::string name_;
};

}  // namespace mv
