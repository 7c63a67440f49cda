#pragma once
// The player's progress: which levels are unlocked or complete and how often
// each was lost. Stored as JSON under "playerData".
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace moonvale {

enum class LevelState : int32_t { Unlock = 0, Complete = 1 };

struct LevelPlayerProfile {
    int idLevel = 0;
    LevelState state = LevelState::Unlock;
    int countLose = 0;
    void CompleteLevel() { state = LevelState::Complete; }
    void AddcountLose() { ++countLose; }
};

class PlayerProfile {
public:
    int Dollar = 0;
    std::vector<LevelPlayerProfile> ListLevel;

    // A new player's profile: the default level unlocked.
    static PlayerProfile New(int defaultLevelId);

    int& dollar() { return Dollar; }
    std::vector<LevelPlayerProfile>& levelInventory() { return ListLevel; }

    bool TryGetLevelByID(int id, LevelPlayerProfile*& out);
    const LevelPlayerProfile* FindLevel(int id) const;
    void UnlockLevel(int idLevel);
    void CompleteLevel(int idLevel);
    void LoseGame(int idLevel);
    int CoutLose(int ID) const;
    int GetLastLevelID() const;
    void AddDollar(int n) { Dollar += n; }
    void DeductDollarr(int n) { Dollar -= n; }

    nlohmann::json ToJson() const;
    // Throws nlohmann::json::exception for text that is not a profile.
    static PlayerProfile FromJson(const std::string& text);
};

}  // namespace moonvale
