#pragma once
#include <cstdint>

namespace moonvale {

// The level being played and its scene; both 0 when closed.
struct GameplaySession {
    int32_t MapKey = 0;
    int32_t LevelID = 0;
    // As one 64-bit value: the level id is the high half, the map key the low half.
    int64_t Value() const {
        return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(LevelID)) << 32) |
                                    static_cast<uint32_t>(MapKey));
    }
    bool operator==(const GameplaySession&) const = default;
};

class IGameplayManager {
public:
    static IGameplayManager* Main;
    virtual ~IGameplayManager() = default;
    virtual GameplaySession Current() const = 0;
    virtual void OpenSession(GameplaySession session) = 0;
    virtual void CloseSession() = 0;
};

}  // namespace moonvale
