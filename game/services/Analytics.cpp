/*
 * Gives each game event its name and parameters and hands it to AnalyticsPlatform, which writes
 * it. The event methods go through Send, directly or by way of SendOne for a single integer. Both
 * Send and SetUserProperty fetch the game service first, purely for the effect of having it exist.
 */
#include "game/services/Analytics.h"

#include "game/core/GameService.h"
#include "game/services/AnalyticsPlatform.h"

namespace moonvale {
namespace {

// The game service starts the analytics platform; the façade brings it up first.
void Send(const std::string& event, nlohmann::ordered_json params = nlohmann::ordered_json::object()) {
    GameService::Instance();
    AnalyticsPlatform::LogEvent(event, std::move(params));
}

// For events with one integer: LogEndGameWin(7) sends "end_game_win" with {"level": 7}.
void SendOne(const std::string& event, const char* param, int value) {
    nlohmann::ordered_json p;
    p[param] = value;
    Send(event, std::move(p));
}

}  // namespace

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    GameService::Instance();
    AnalyticsPlatform::SetUserProperty(key, value);
}

// Without parameters Send's default applies, an empty object. A default-constructed JSON value
// would be null, and the line would carry that instead of {}.
void Analytics::LogTapToPlay() { Send("tap_to_play"); }
void Analytics::LogFirstLogJoystick() { Send("first_log_joystick"); }
void Analytics::LogCollectCoinLevel1(int coins) { SendOne("collect_coin_level1", "coin", coins); }
void Analytics::LogEndGameWin(int lvl) { SendOne("end_game_win", "level", lvl); }
void Analytics::LogEndGameLose(int lvl) { SendOne("end_game_lose", "level", lvl); }
void Analytics::LogTimeWinLevel1(int seconds) { SendOne("time_win_level1", "time", seconds); }
void Analytics::LogTimeLoseLevel1(int seconds) { SendOne("time_lose_level1", "time", seconds); }
void Analytics::LogLevelCollectKeyTheFirst(int lvl) { SendOne("level_collect_key_the_first", "level", lvl); }
void Analytics::LogLevelCollectKeyTheSecond(int lvl) { SendOne("level_collect_key_the_second", "level", lvl); }
void Analytics::LogLevelCollectRainBowTheFirst(int lvl) { SendOne("level_collect_rain_bow_the_first", "level", lvl); }
void Analytics::LogLevelCollectRainBowTheSecond(int lvl) { SendOne("level_collect_rain_bow_the_second", "level", lvl); }
void Analytics::LogEventByName(const std::string& name) { Send(name); }

// Builds its own parameters because SendOne takes only an integer.
void Analytics::LogEventWatchVideo(const std::string& placement) {
    nlohmann::ordered_json p;
    p["placement"] = placement;
    Send("watch_video", std::move(p));
}

}  // namespace moonvale
