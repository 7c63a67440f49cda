#pragma once
// Small HUD pictures drawn by code: the map badge, the video play mark, the
// heart and clock of the bars, the tutorial hand, blood splashes, a bolt, a drop,
// the moon of the ad cards. Cached by name.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace moonvale {

class HudArt {
public:
    // "Map", "Video", "Heart", "Clock", "Hand", "Splash0".."Splash2", "Bolt", "Drop", "Moon";
    // null for an unknown name.
    static std::shared_ptr<mv::Sprite> Get(const std::string& name);
};

}  // namespace moonvale
