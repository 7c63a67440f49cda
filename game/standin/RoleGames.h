#pragma once
// Stand-ins for the Seer's find-item game and the Lycan's card game: the state the
// role-action controller reads to judge their end. Their real classes replace them.
namespace moonvale {

struct FindItem {
    static inline FindItem* intances = nullptr;
    int click = 0;  // objects found
};

struct CardControl {
    static inline CardControl* instance = nullptr;
    bool Result = false;  // every pair matched
};

}  // namespace moonvale
