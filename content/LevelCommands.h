#pragma once
// Driver commands that put the game where a test needs it:
//   level N       levels 1..N-1 complete, N current (later levels forgotten), saved
namespace moonvale {
void RegisterLevelCommands();
}
