#pragma once
// The line-up's painted pictures: speech bubble, thought cloud, HUD panels and
// buttons, the selection ring. Drawn once on first use.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace moonvale {

class LineupArt {
public:
    static std::shared_ptr<mv::Sprite> SpeechBubble();
    static std::shared_ptr<mv::Sprite> ThoughtCloud();
    // A rounded panel or button face, white: the image's colour tints it.
    static std::shared_ptr<mv::Sprite> Rounded();
    static std::shared_ptr<mv::Sprite> Disc();
    static std::shared_ptr<mv::Sprite> Ring();
};

}  // namespace moonvale
