#pragma once
// The player's progress: which levels are unlocked or complete and how often
// each was lost. Stored as JSON under "playerData".
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/IntMath.h"

namespace moonvale {

enum class LevelState : int32_t { Unlock = 0, Complete = 1 };

struct LevelPlayerProfile {
    int idLevel = 0;
    LevelState state = LevelState::Unlock;
    int countLose = 0;
    void CompleteLevel() { state = LevelState::Complete; }
    void AddcountLose() { countLose = mv::SaturatingAdd(countLose, 1); }
};

class PlayerProfile {
public:
    int Dollar = 0;
    std::vector<LevelPlayerProfile> ListLevel;

    // A new player's profile: the default level unlocked.
    static PlayerProfile New(int defaultLevelId);

    int& dollar() { return Dollar; }
    // Writable access counts as a change (see revision()).
    std::vector<LevelPlayerProfile>& levelInventory() {
        Touch();
        return ListLevel;
    }
    // A stamp unique to the profile's content, renewed by every change through
    // this class (copies share it with their source, and their content). Code
    // that writes ListLevel directly calls Touch() so cached derivations recompute.
    uint64_t revision() const { return revision_; }
    void Touch() { revision_ = NextStamp(); }

    bool TryGetLevelByID(int id, LevelPlayerProfile*& out);
    const LevelPlayerProfile* FindLevel(int id) const;
    void UnlockLevel(int idLevel);
    void CompleteLevel(int idLevel);
    void LoseGame(int idLevel);
    int CoutLose(int ID) const;
    int GetLastLevelID() const;
    void AddDollar(int n) { Dollar = mv::SaturatingAdd(Dollar, n); }
    void DeductDollarr(int n) { Dollar = mv::SaturatingSub(Dollar, n); }

    // Level ids a profile may hold: beyond the catalogue, won levels reuse records,
    // but nobody plays a hundred thousand of them.
    static constexpr int kIdsPastCatalogue = 100000;
    // Drops entries whose id is outside 1..maxId or repeats an earlier one; true when any
    // was dropped (the stored text was damaged).
    bool DropInvalidEntries(int maxId);
    // A profile with no unlocked entry gets the level after its last complete one (or
    // defaultLevelId) unlocked, so there is always a level to play; true when it did.
    bool EnsurePlayableLevel(int defaultLevelId, int maxId);

    nlohmann::json ToJson() const;
    // Throws nlohmann::json::exception for text that is not a profile.
    static PlayerProfile FromJson(const std::string& text);

private:
    static uint64_t NextStamp() {
        static uint64_t stamps = 0;
        return ++stamps;
    }
    uint64_t revision_ = NextStamp();
};

}  // namespace moonvale
