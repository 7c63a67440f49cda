/*
 * Loads the player profile from PlayerPrefs, repairs it and writes it back. Load parses the text
 * or makes a new profile, drops invalid entries, sees to an unlocked level and has the level
 * manager hold the highest one, in that order. The text under "playerData" is not overwritten
 * until the closing Save.
 */
#include "game/progress/PlayerManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/StoredText.h"

namespace moonvale {

IPlayerProgressManager* IPlayerProgressManager::Instance = nullptr;

namespace {
const char kPlayerData[] = "playerData";
}

void PlayerManager::Awake() {
    IPlayerProgressManager::Instance = this;
    Load();
}

void PlayerManager::OnDestroy() {
    if (IPlayerProgressManager::Instance == this) IPlayerProgressManager::Instance = nullptr;
}

void PlayerManager::Load() {
    std::string text = mv::PlayerPrefs::GetString(kPlayerData, "");
    const Level* def = GameManager::Instance ? GameManager::Instance->LevelDefault : nullptr;
    const int defaultId = def ? def->ID : 1;
    const int catalogue = IGameLevelManager::Instance ? IGameLevelManager::Instance->LevelCount() : 0;
    // Higher ids are dropped as invalid. Without a level manager the catalogue counts as 0, so
    // IGameLevelManager needs its instance before Load runs, or ids past the smaller limit are
    // lost.
    const int maxId = catalogue + PlayerProfile::kIdsPastCatalogue;
    bool read = false;
    if (!text.empty()) {
        try {
            profile_ = PlayerProfile::FromJson(text);
            read = true;
        } catch (const std::exception&) {
            KeepUnreadableText(kPlayerData, text);
        }
    }
    if (!read) profile_ = PlayerProfile::New(defaultId);
    // Readable but impossible entries (id 0, 10^12, repeats) are dropped, the text kept first.
    if (read && profile_.DropInvalidEntries(maxId)) KeepUnreadableText(kPlayerData, text);
    // Runs after the drop, which may have removed the only unlocked entry.
    if (profile_.EnsurePlayableLevel(defaultId, maxId))
        mv::Debug::LogWarning("\"playerData\" had no unlocked level; unlocked level " +
                              std::to_string(profile_.ListLevel.back().idLevel));
    // Levels past the authored records exist only in memory: make them again, so
    // a relaunch resumes at the profile's level instead of at none.
    if (IGameLevelManager::Instance) {
        // Nothing here sorts the list by id, so the highest one is searched for.
        int last = 0;
        for (const auto& e : profile_.ListLevel) last = std::max(last, e.idLevel);
        IGameLevelManager::Instance->HoldLevel(last);
    }
    Save();
}

void PlayerManager::Save() { mv::PlayerPrefs::SetString(kPlayerData, profile_.ToJson().dump()); }

}  // namespace moonvale
