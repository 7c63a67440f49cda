#pragma once
namespace moonvale {
// The driver's "ads" member and the commands "ads fill [FORMAT] F", "ads video",
// "ads interstitial", "ads none", "ads latency S", "ads autoclose on|off" and
// "app background|foreground".
void RegisterAdsDump();
}
