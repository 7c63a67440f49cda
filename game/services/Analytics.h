#pragma once
// The game-event façade called from gameplay and monetisation code. Each call
// makes sure the game service exists, then writes one analytics event named
// after the operation in snake case ("end_game_win" {"level"}, ...).
#include <string>

namespace moonvale {

class Analytics {
public:
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void LogTapToPlay();
    static void LogFirstLogJoystick();
    static void LogCollectCoinLevel1(int coins);
    static void LogEndGameWin(int lvl);
    static void LogEndGameLose(int lvl);
    static void LogTimeWinLevel1(int seconds);
    static void LogTimeLoseLevel1(int seconds);
    static void LogLevelCollectKeyTheFirst(int lvl);
    static void LogLevelCollectKeyTheSecond(int lvl);
    static void LogLevelCollectRainBowTheFirst(int lvl);
    static void LogLevelCollectRainBowTheSecond(int lvl);
    static void LogEventByName(const std::string& name);
    static void LogEventWatchVideo(const std::string& placement);
};

}  // namespace moonvale
