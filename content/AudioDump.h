#pragma once
namespace moonvale {
// Adds the "audio" and "vibration" members to the driver's dump and the command
// "vibrate MS" (a vibration request as the game makes it, through the setting).
void RegisterAudioDump();
}
