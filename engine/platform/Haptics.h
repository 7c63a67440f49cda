#pragma once
// The vibration service: rumbles the first haptic device for a number of
// milliseconds. Where there is none (desktops, headless runs) a request is still
// recorded and otherwise does nothing, so the game and its tests behave the same.
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/HapticDevice.h"

namespace mv {

class Haptics : public EngineModule {
public:
    static Haptics& Get() { return Engine::Get().Module<Haptics>(); }

    // Opens the first device once; later calls keep what the first found.
    void Init();
    // With false, later Inits find no device (headless runs, tests).
    static void SetDeviceAllowed(bool allowed);
    // Replaces the device (tests, or a platform with its own vibrator); null removes it.
    void SetDevice(std::unique_ptr<HapticDevice> device);
    HapticDevice* device() const { return device_.get(); }

    // Rumbles the device, if any, and records the request either way.
    void Vibrate(long milliseconds);
    int count() const { return count_; }
    // The length of the last request; none before the first.
    std::optional<long> lastMs() const { return lastMs_; }

private:
    bool initialised_ = false;
    std::unique_ptr<HapticDevice> device_;
    int count_ = 0;
    std::optional<long> lastMs_;
};

}  // namespace mv
