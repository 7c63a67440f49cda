#pragma once
// Shared UI helpers of the game.
namespace moonvale {

class UIUlti {
public:
    // Whether the pointer (the first touch) is over a UI element that takes rays.
    static bool IsPointerOverUIObject();
};

}  // namespace moonvale
