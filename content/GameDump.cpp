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
// Bytes that are not UTF-8 are replaced, since the strict default would throw while an error
// message is being put together.
std::string Text(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The word a script writes for a member the dump does not have.
constexpr const char* kMissing = "missing";

enum class Found { Value, Missing, Error };

// A value of the dump: a member name, or a JSON pointer ("/prefs/GOLD"). Error, with
// error set, for a pointer that does not parse ("/a~2") or indexes out of all reason.
Found Member(const mv::AutomationDriver& driver, const std::string& path, nlohmann::json& out, std::string& error) {
    nlohmann::json dump = driver.Dump();
    out = nullptr;
    if (path.empty() || path[0] != '/') {
        if (!dump.contains(path)) return Found::Missing;
        out = dump.at(path);
        return Found::Value;
    }
    try {
        auto ptr = nlohmann::json::json_pointer(path);
        if (!dump.contains(ptr)) return Found::Missing;
        out = dump.at(ptr);
        return Found::Value;
    } catch (const nlohmann::json::exception& e) {
        error = "not a usable JSON pointer '" + path + "': " + e.what();
        return Found::Error;
    }
}

// The expected value: JSON when it parses (1, null, [1]), else the text itself. False for
// bytes that are not UTF-8, which no dump value can equal.
bool Expected(const std::string& text, nlohmann::json& out, std::string& error) {
    // A text that parses loses its string form: 5 becomes a number, while baker stays a string. To
    // match a string member holding 5, the argument itself must carry JSON quotes.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    out = parsed.is_discarded() ? nlohmann::json(text) : parsed;
    // Serialising serves only as the UTF-8 check: the strict dump throws on a bad byte, and its
    // result is dropped.
    try {
        (void)out.dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        error = "the expected value is not valid UTF-8";
        return false;
    }
}

// One look at a member against the expected value (the word missing: no such member).
struct Check {
    std::string member;
    bool wantMissing = false;
    nlohmann::json expected;
    nlohmann::json actual;
    Found found = Found::Missing;

    // False, with error set, for arguments no look can satisfy.
    bool Parse(const std::string& memberArg, const std::string& expectedArg, std::string& error) {
        member = memberArg;
        wantMissing = expectedArg == kMissing;
        return wantMissing || Expected(expectedArg, expected, error);
    }
    bool Holds(const mv::AutomationDriver& driver, std::string& error) {
        found = Member(driver, member, actual, error);
        if (found == Found::Error) return false;
        return wantMissing ? found == Found::Missing : found == Found::Value && actual == expected;
    }
    std::string Want() const { return wantMissing ? kMissing : Text(expected); }
    std::string Got() const { return found == Found::Missing ? "missing (no such member in the dump)" : Text(actual); }
};

// expect-dump MEMBER VALUE
bool CmdExpectDump(mv::CommandContext& c) {
    if (c.args.size() != 3) {
        c.error = "usage: expect-dump MEMBER VALUE|missing";
        return false;
    }
    Check check;
    std::string why;
    if (!check.Parse(c.args[1], c.args[2], why)) {
        c.error = "expect-dump: " + why;
        return false;
    }
    if (check.Holds(c.driver, why)) return true;
    if (check.found == Found::Error) c.error = "expect-dump: " + why;
    else c.error = "expect-dump " + check.member + ": expected " + check.Want() + ", got " + check.Got();
    return false;
}

// until-dump MEMBER VALUE [SECONDS]: runs frames until the member has the value (a member
// that is not there yet may still come).
bool CmdUntilDump(mv::CommandContext& c) {
    float seconds = 10.f;
    if (c.args.size() < 3 || c.args.size() > 4) {
        c.error = "usage: until-dump MEMBER VALUE|missing [SECONDS]";
        return false;
    }
    if (c.args.size() == 4 && !mv::AutomationDriver::ParseSeconds(c.args[3], seconds)) {
        c.error = "until-dump: SECONDS must be a number from 0 to 86400";
        return false;
    }
    Check check;
    std::string why;
    if (!check.Parse(c.args[1], c.args[2], why)) {
        c.error = "until-dump: " + why;
        return false;
    }
    auto& driver = c.driver;
    bool bad = false;
    // A pointer that does not parse ends the wait at once.
    if (driver.RunUntil([&] { return check.Holds(driver, why) || (bad = check.found == Found::Error); }, seconds) &&
        !bad)
        return true;
    if (bad) {
        c.error = "until-dump: " + why;
        return false;
    }
    char secs[32];
    std::snprintf(secs, sizeof secs, "%.1f", seconds);
    c.error = "until-dump " + check.member + ": still " + check.Got() + " after " + secs + " s (expected " +
              check.Want() + ")";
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
