#pragma once
// The key slots of the lobby and of the top bar: every slot empty, then the
// held-key icon on as many of the first slots as the player has keys, at most three.
#include <vector>

#include "engine/core/Object.h"

namespace mv {
class Image;
}

namespace moonvale {

struct DataTexture;

class KeySlots {
public:
    static constexpr int kMaxShown = 3;
    static void Layout(const std::vector<mv::Ref<mv::Image>>& slots, int keys, const DataTexture& icons);
};

}  // namespace moonvale
