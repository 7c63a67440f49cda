#pragma once
// The pictures of the lucky wheel and the key chests, drawn by code once and
// cached by name: "Wheel" (eight coloured wedges, a gold rim with lights),
// "Pointer", "Hub", "CoinHeap", "WheelIcon" (the lobby button), "Bar",
// "BarFill", "MarkerOn", "MarkerOff", "Chest", "ChestOpen", "Burst".
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace moonvale {

class RewardArt {
public:
    // Null for a name it does not draw.
    static std::shared_ptr<mv::Sprite> Sprite(const std::string& name);
    // The wedge colours, piece 0 first.
    static glm::vec4 WedgeColour(int piece);
};

}  // namespace moonvale
