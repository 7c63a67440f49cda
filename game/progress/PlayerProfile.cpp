/*
 * Keeps the player's Dollar amount and a list of opened levels with their state and loss count. An
 * id without an entry counts as not opened, and completing or losing it changes nothing. FromJson
 * checks the form of the entries but not their ids, so DropInvalidEntries and then
 * EnsurePlayableLevel are meant to follow a load.
 */
#include "game/progress/PlayerProfile.h"

#include <algorithm>
#include <unordered_set>

#include "game/progress/JsonNumber.h"

namespace moonvale {

PlayerProfile PlayerProfile::New(int defaultLevelId) {
    PlayerProfile p;
    p.ListLevel.push_back({defaultLevelId, LevelState::Unlock, 0});
    return p;
}

const LevelPlayerProfile* PlayerProfile::FindLevel(int id) const {
    for (const auto& e : ListLevel)
        if (e.idLevel == id) return &e;
    return nullptr;
}

// The pointer leads into ListLevel, so a later UnlockLevel, which may grow the vector, can leave
// it dangling.
bool PlayerProfile::TryGetLevelByID(int id, LevelPlayerProfile*& out) {
    out = const_cast<LevelPlayerProfile*>(FindLevel(id));
    return out != nullptr;
}

void PlayerProfile::UnlockLevel(int idLevel) {
    // Keeps ids unique and leaves the state and losses of a listed level alone.
    if (FindLevel(idLevel)) return;
    ListLevel.push_back({idLevel, LevelState::Unlock, 0});
    Touch();
}

void PlayerProfile::CompleteLevel(int idLevel) {
    LevelPlayerProfile* e;
    if (!TryGetLevelByID(idLevel, e)) return;
    e->CompleteLevel();
    Touch();
}

void PlayerProfile::LoseGame(int idLevel) {
    LevelPlayerProfile* e;
    if (!TryGetLevelByID(idLevel, e)) return;
    e->AddcountLose();
    Touch();
}

int PlayerProfile::CoutLose(int ID) const {
    const LevelPlayerProfile* e = FindLevel(ID);
    return e ? e->countLose : 0;
}

int PlayerProfile::GetLastLevelID() const {
    // An empty list has no last entry: it reads as the first level.
    if (ListLevel.size() <= 1) return 1;
    return ListLevel.back().idLevel;
}

nlohmann::json PlayerProfile::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : ListLevel)
        list.push_back({{"idLevel", e.idLevel}, {"state", static_cast<int>(e.state)}, {"countLose", e.countLose}});
    return {{"Dollar", Dollar}, {"ListLevel", list}};
}

PlayerProfile PlayerProfile::FromJson(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    PlayerProfile p;
    // at() throws when a member is absent, so a partial profile is rejected as a whole.
    p.Dollar = JsonNumber::Int(j.at("Dollar"));
    const nlohmann::json& list = j.at("ListLevel");
    if (!list.is_array()) throw nlohmann::json::type_error::create(302, "ListLevel must be an array", &list);
    p.ListLevel.reserve(list.size());
    for (const auto& e : list) {
        int state = JsonNumber::Int(e.at("state"));
        // Checked before the cast, so no other number gets in as a LevelState.
        if (state != 0 && state != 1) throw nlohmann::json::other_error::create(501, "bad level state", &e);
        p.ListLevel.push_back(
            {JsonNumber::Int(e.at("idLevel")), static_cast<LevelState>(state), JsonNumber::Int(e.at("countLose"))});
    }
    return p;
}

bool PlayerProfile::DropInvalidEntries(int maxId) {
    std::unordered_set<int> seen;
    seen.reserve(ListLevel.size());
    const size_t before = ListLevel.size();
    std::erase_if(ListLevel, [&](const LevelPlayerProfile& e) {
        // The range tests come first; insert then reports false for a repeat, so the first entry
        // of an id stays. With maxId 10, the ids 0, 3, 3, 12 leave a single 3.
        return e.idLevel < 1 || e.idLevel > maxId || !seen.insert(e.idLevel).second;
    });
    if (ListLevel.size() == before) return false;
    Touch();
    return true;
}

bool PlayerProfile::EnsurePlayableLevel(int defaultLevelId, int maxId) {
    int lastComplete = 0;
    for (const auto& e : ListLevel) {
        if (e.state == LevelState::Unlock) return false;
        lastComplete = std::max(lastComplete, e.idLevel);
    }
    // With levels 1 to 3 complete and maxId 10, level 4 opens. An empty list leaves lastComplete
    // at 0 and falls back to the default level.
    UnlockLevel(lastComplete > 0 ? std::min(lastComplete + 1, maxId) : defaultLevelId);
    return true;
}

}  // namespace moonvale
