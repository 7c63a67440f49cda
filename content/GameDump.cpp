#include "content/GameDump.h"

#include "content/VerdictDump.h"
#include "content/LineupDump.h"
#include "content/shop/LookDump.h"
#include "content/AudioDump.h"
#include "content/RoleDump.h"
#include "content/RoleGamesDump.h"

#include "engine/automation/AutomationDriver.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerDataManager.h"

namespace moonvale {

namespace {
nlohmann::json StateOrNull() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->GameStateController() || !gm->GameStateController()->CurrentState()) return nullptr;
    return GameStateName(static_cast<GameState>(gm->GameStateController()->GetCurrentState()));
}
// A value of the dump: a member name, or a JSON pointer ("/prefs/GOLD").
nlohmann::json Member(const mv::AutomationDriver& driver, const std::string& path) {
    nlohmann::json dump = driver.Dump();
    if (!path.empty() && path[0] == '/') {
        auto ptr = nlohmann::json::json_pointer(path);
        return dump.contains(ptr) ? dump.at(ptr) : nlohmann::json();
    }
    return dump.contains(path) ? dump.at(path) : nlohmann::json();
}

// The expected value: JSON when it parses (1, null, [1]), else the text itself.
nlohmann::json Expected(const std::string& text) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(text) : parsed;
}

// expect-dump MEMBER VALUE
bool CmdExpectDump(mv::CommandContext& c) {
    if (c.args.size() != 3) {
        c.error = "usage: expect-dump MEMBER VALUE";
        return false;
    }
    nlohmann::json actual = Member(c.driver, c.args[1]), expected = Expected(c.args[2]);
    if (actual == expected) return true;
    c.error = "expect-dump " + c.args[1] + ": expected " + expected.dump() + ", got " + actual.dump();
    return false;
}

// until-dump MEMBER VALUE [SECONDS]: runs frames until the member has the value.
bool CmdUntilDump(mv::CommandContext& c) {
    float seconds = 10.f;
    if (c.args.size() < 3 || c.args.size() > 4 ||
        (c.args.size() == 4 && !mv::AutomationDriver::ParseFloat(c.args[3], seconds))) {
        c.error = "usage: until-dump MEMBER VALUE [SECONDS]";
        return false;
    }
    nlohmann::json expected = Expected(c.args[2]);
    std::string member = c.args[1];
    auto& driver = c.driver;
    if (driver.RunUntil([&] { return Member(driver, member) == expected; }, seconds)) return true;
    c.error = "until-dump " + member + ": still " + Member(driver, member).dump() + " after " + std::to_string(seconds).substr(0, std::to_string(seconds).find('.') + 2) + " s";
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
