/*
 * Indexes the level records by id and answers look-ups for levels, scenes and the next level.
 * Awake fills dataLevel and scenes if they are empty, then BuildIndex maps ids to pointers into
 * dataLevel.levels, so that vector must not be resized without a rebuild. Update passes the
 * player's profile to PopulateLevelData, which works out currentLevel_. Going past the last id
 * renumbers an existing record in place and does not lengthen the vector.
 */
#include "game/progress/GameLevelManager.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/progress/LevelCatalogueFile.h"

namespace moonvale {

IGameLevelManager* IGameLevelManager::Instance = nullptr;

void GameLevelManager::Awake() {
    IGameLevelManager::Instance = this;
    if (dataLevel.levels.empty()) dataLevel = LevelCatalogueFile::LoadLevels();
    if (scenes.empty()) scenes = LevelCatalogueFile::LoadScenes();
    BuildIndex();
}

void GameLevelManager::OnDestroy() {
    // Another manager may have taken the pointer since, and its registration must survive.
    if (IGameLevelManager::Instance == this) IGameLevelManager::Instance = nullptr;
}

void GameLevelManager::BuildIndex() {
    ++catalogueRevision_;
    listLevel.clear();
    // Of records sharing an id, the last one stays in the index.
    for (Level& l : dataLevel.levels) listLevel[l.ID] = &l;
}

void GameLevelManager::Update() {
    if (IPlayerProgressManager::Instance) PopulateLevelData(IPlayerProgressManager::Instance->CurrentProfile());
}

void GameLevelManager::PopulateLevelData(const PlayerProfile& profile) {
    // valid is true here and false in a fresh seen_, so the first call scans. The size catches
    // entries added without a new revision.
    Seen now{&profile, profile.revision(), profile.ListLevel.size(), catalogueRevision_, true};
    if (now == seen_) return;
    seen_ = now;
    // The first entry of each id decides, as in the plain scan.
    std::unordered_map<int, LevelState> states;
    states.reserve(profile.ListLevel.size());
    for (const auto& e : profile.ListLevel) states.emplace(e.idLevel, e.state);
    int n = static_cast<int>(listLevel.size());
    for (int key = 1; key <= n; ++key) {
        auto it = listLevel.find(key);
        if (it == listLevel.end()) continue;
        auto entry = states.find(it->second->ID);
        // Later keys overwrite earlier ones: with 2 and 4 unlocked the result is 4. With none
        // unlocked the old value stays.
        if (entry != states.end() && entry->second == LevelState::Unlock) currentLevel_ = it->second->ID;
    }
}

void GameLevelManager::PopulateLevelDataPlain(const PlayerProfile& profile) {
    int n = static_cast<int>(listLevel.size());
    for (int key = 1; key <= n; ++key) {
        auto it = listLevel.find(key);
        if (it == listLevel.end()) continue;
        const LevelPlayerProfile* entry = profile.FindLevel(it->second->ID);
        if (entry && entry->state == LevelState::Unlock) currentLevel_ = it->second->ID;
    }
}

bool GameLevelManager::TryGetLevelData(int id, Level*& level) const {
    auto it = listLevel.find(id);
    level = it == listLevel.end() ? nullptr : it->second;
    return level != nullptr;
}

bool GameLevelManager::TryGetMapInfoFromLevel(int key, SceneInGame& scene) const {
    Level* level;
    if (!TryGetLevelData(key, level)) return false;
    // A record naming a scene the table does not hold has no map.
    if (level->IDScene < 0 || level->IDScene >= static_cast<int>(scenes.size())) return false;
    // IDScene is a position in scenes, not a SceneInGame::ID.
    scene = scenes[level->IDScene];
    return true;
}

bool GameLevelManager::TryGetNextLevel(int id, Level*& level) {
    level = nullptr;
    int n = static_cast<int>(listLevel.size());
    if (id == n) {
        // With 60 levels, asking for the one after 60 draws a position from 50 to 59 and turns
        // that record into level 61.
        int position = kReuseFirst + mv::Random::Range(0, kReuseCount);
        if (position >= static_cast<int>(dataLevel.levels.size())) {
            // Too few records for the reuse pool: there is no next level.
            mv::Debug::LogError("the level catalogue lacks reuse record " + std::to_string(position));
            return false;
        }
        level = &dataLevel.levels[position];
        level->ID = id + 1;
        // The new revision makes PopulateLevelData scan again although the profile is unchanged.
        ++catalogueRevision_;
        listLevel[id + 1] = level;
        return true;
    }
    auto next = listLevel.find(id + 1);
    if (listLevel.count(id) && n > 1 && next != listLevel.end()) return TryGetLevelData(next->second->ID, level);
    return false;
}

void GameLevelManager::HoldLevel(int id) {
    Level* level = nullptr;
    // Passing the current count as the id selects the case that reuses a record. A failed draw
    // ends the loop.
    while (static_cast<int>(listLevel.size()) < id)
        if (!TryGetNextLevel(static_cast<int>(listLevel.size()), level)) return;
}

}  // namespace moonvale
