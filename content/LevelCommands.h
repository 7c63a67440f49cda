#pragma once
// Driver commands that put the game where a test needs it:
//   level N       levels 1..N-1 complete, N current, saved
//   ads fill F    the share of video requests the ad layer fills (0 = "No Video!")
namespace moonvale {
void RegisterLevelCommands();
}
