#pragma once
// A device that can rumble: the phone's vibrator, a gamepad's motors, or a test's fake.
#include <string>

namespace mv {

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual std::string name() const = 0;
    // Rumbles for the given milliseconds at the device's default strength; false when it failed.
    virtual bool Rumble(int milliseconds) = 0;
};

}  // namespace mv
