#include "game/progress/PlayerProfile.h"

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

bool PlayerProfile::TryGetLevelByID(int id, LevelPlayerProfile*& out) {
    out = const_cast<LevelPlayerProfile*>(FindLevel(id));
    return out != nullptr;
}

void PlayerProfile::UnlockLevel(int idLevel) {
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
    p.Dollar = j.at("Dollar").get<int>();
    for (const auto& e : j.at("ListLevel")) {
        int state = e.at("state").get<int>();
        if (state != 0 && state != 1) throw nlohmann::json::other_error::create(501, "bad level state", &e);
        p.ListLevel.push_back({e.at("idLevel").get<int>(), static_cast<LevelState>(state), e.at("countLose").get<int>()});
    }
    return p;
}

}  // namespace moonvale
