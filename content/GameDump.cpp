#include "content/GameDump.h"

#include <cstdio>

#include "content/VerdictDump.h"
#include "content/LineupDump.h"
#include "content/shop/LookDump.h"
#include "content/AudioDump.h"
#include "content/RoleDump.h"
#include "content/RoleGamesDump.h"

#include "engine/automation/AutomationDriver.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/progress/GamePlayManager.h"
#include "game/progress/PlayerDataManager.h"

namespace moonvale {

namespace {
nlohmann::json StateOrNull() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->GameStateController() || !gm->GameStateController()->CurrentState()) return nullptr;
    return GameStateName(static_cast<GameState>(gm->GameStateController()->GetCurrentState()));
}
std::string Text(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// A value of the dump: a member name, or a JSON pointer ("/prefs/GOLD"). False, with
// error set, for a pointer that does not parse ("/a~2") or indexes out of all reason.
bool Member(const mv::AutomationDriver& driver, const std::string& path, nlohmann::json& out, std::string& error) {
    nlohmann::json dump = driver.Dump();
    out = nullptr;
    if (path.empty() || path[0] != '/') {
        if (dump.contains(path)) out = dump.at(path);
        return true;
    }
    try {
        auto ptr = nlohmann::json::json_pointer(path);
        if (dump.contains(ptr)) out = dump.at(ptr);
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = "not a usable JSON pointer '" + path + "': " + e.what();
        return false;
    }
}

// The expected value: JSON when it parses (1, null, [1]), else the text itself. False for
// bytes that are not UTF-8, which no dump value can equal.
bool Expected(const std::string& text, nlohmann::json& out, std::string& error) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    out = parsed.is_discarded() ? nlohmann::json(text) : parsed;
    try {
        (void)out.dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        error = "the expected value is not valid UTF-8";
        return false;
    }
}

// expect-dump MEMBER VALUE
bool CmdExpectDump(mv::CommandContext& c) {
    if (c.args.size() != 3) {
        c.error = "usage: expect-dump MEMBER VALUE";
        return false;
    }
    nlohmann::json actual, expected;
    std::string why;
    if (!Expected(c.args[2], expected, why) || !Member(c.driver, c.args[1], actual, why)) {
        c.error = "expect-dump: " + why;
        return false;
    }
    if (actual == expected) return true;
    c.error = "expect-dump " + c.args[1] + ": expected " + Text(expected) + ", got " + Text(actual);
    return false;
}

// until-dump MEMBER VALUE [SECONDS]: runs frames until the member has the value.
bool CmdUntilDump(mv::CommandContext& c) {
    float seconds = 10.f;
    if (c.args.size() < 3 || c.args.size() > 4) {
        c.error = "usage: until-dump MEMBER VALUE [SECONDS]";
        return false;
    }
    if (c.args.size() == 4 && !mv::AutomationDriver::ParseSeconds(c.args[3], seconds)) {
        c.error = "until-dump: SECONDS must be a number from 0 to 86400";
        return false;
    }
    nlohmann::json expected, actual;
    std::string why;
    const std::string member = c.args[1];
    if (!Expected(c.args[2], expected, why) || !Member(c.driver, member, actual, why)) {
        c.error = "until-dump: " + why;
        return false;
    }
    auto& driver = c.driver;
    if (driver.RunUntil([&] { return Member(driver, member, actual, why) && actual == expected; }, seconds)) return true;
    char secs[32];
    std::snprintf(secs, sizeof secs, "%.1f", seconds);
    c.error = "until-dump " + member + ": still " + Text(actual) + " after " + secs + " s";
    return false;
}

}  // namespace

void RegisterGameDump() {
    mv::AutomationDriver::RegisterCommand("expect-dump", CmdExpectDump);
    mv::AutomationDriver::RegisterCommand("until-dump", CmdUntilDump);
    using mv::AutomationDriver;
    RegisterLineupDump();
    RegisterAudioDump();
    RegisterRoleDump();
    RegisterRoleGamesDump();
    AutomationDriver::RegisterDumpSection("gameState", StateOrNull);
    RegisterLookDump();
    AutomationDriver::RegisterDumpSection("currentLevel", []() -> nlohmann::json {
        if (!GameManager::Instance) return nullptr;
        return GameManager::Instance->CurrentLevel();
    });
    AutomationDriver::RegisterDumpSection("levelStarts", [] { return GamePlayManager::SessionsOpened(); });
    AutomationDriver::RegisterDumpSection("coins", []() -> nlohmann::json {
        if (!PlayerDataManager::Instance) return nullptr;
        return PlayerDataManager::Instance->GetGold();
    });
    AutomationDriver::RegisterDumpSection("keys", []() -> nlohmann::json {
        if (!PlayerDataManager::Instance) return nullptr;
        return PlayerDataManager::Instance->GetKey();
    });
    AutomationDriver::RegisterDumpSection("verdict", VerdictDump);
}

}  // namespace moonvale
