// The stored "playerData" text, read as the game reads it on launch: parsed,
// impossible entries dropped, a playable level ensured. Whatever it held, the
// repaired profile has an unlocked level, only possible ids, and saves to a
// text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "game/progress/PlayerProfile.h"

using moonvale::LevelState;
using moonvale::PlayerProfile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    constexpr int kCatalogue = 30;
    constexpr int kMaxId = kCatalogue + PlayerProfile::kIdsPastCatalogue;
    PlayerProfile profile;
    try {
        profile = PlayerProfile::FromJson(text);
    } catch (const std::exception&) {
        return 0;  // unreadable: the game keeps it aside and starts fresh
    }
    profile.DropInvalidEntries(kMaxId);
    profile.EnsurePlayableLevel(1, kMaxId);
    bool unlocked = false;
    std::set<int> ids;
    for (const auto& e : profile.ListLevel) {
        if (e.idLevel < 1 || e.idLevel > kMaxId || !ids.insert(e.idLevel).second) std::abort();
        unlocked = unlocked || e.state == LevelState::Unlock;
    }
    if (!unlocked) std::abort();
    const std::string saved = profile.ToJson().dump();
    if (PlayerProfile::FromJson(saved).ToJson().dump() != saved) std::abort();
    return 0;
}
