#include "game/progress/PlayerManager.h"

#include <algorithm>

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
    bool read = false;
    if (!text.empty()) {
        try {
            profile_ = PlayerProfile::FromJson(text);
            read = true;
        } catch (const std::exception&) {
            KeepUnreadableText(kPlayerData, text);
        }
    }
    if (!read) {
        const Level* def = GameManager::Instance ? GameManager::Instance->LevelDefault : nullptr;
        profile_ = PlayerProfile::New(def ? def->ID : 1);
    }
    // Levels past the authored records exist only in memory: make them again, so
    // a relaunch resumes at the profile's level instead of at none.
    if (IGameLevelManager::Instance) {
        int last = 0;
        for (const auto& e : profile_.ListLevel) last = std::max(last, e.idLevel);
        IGameLevelManager::Instance->HoldLevel(last);
    }
    Save();
}

void PlayerManager::Save() { mv::PlayerPrefs::SetString(kPlayerData, profile_.ToJson().dump()); }

}  // namespace moonvale
