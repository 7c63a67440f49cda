/*
 * Opens the device lazily: Vibrate calls Init, which looks for one only the first time.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <climits>

#include "engine/platform/SdlHapticDevice.h"

namespace mv {
namespace {
bool g_deviceAllowed = true;
}  // namespace

void Haptics::SetDeviceAllowed(bool allowed) { g_deviceAllowed = allowed; }

void Haptics::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (g_deviceAllowed && !device_) device_ = SdlHapticDevice::OpenFirst();
}

void Haptics::SetDevice(std::unique_ptr<HapticDevice> device) {
    // Stops a later Init from opening a real device after a null was set here.
    initialised_ = true;
    device_ = std::move(device);
}

void Haptics::Vibrate(long milliseconds) {
    Init();
    ++count_;
    lastMs_ = milliseconds;
    // long can be wider than int, so longer requests are capped at INT_MAX.
    if (device_ && milliseconds > 0) device_->Rumble(static_cast<int>(std::min<long>(milliseconds, INT_MAX)));
}

}  // namespace mv
