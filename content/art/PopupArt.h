#pragma once
// Procedural art of the small service popups: rounded cards drawn at their own
// size (no stretching, so corners stay round) and their icons.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace moonvale {

class PopupArt {
public:
    // A card of w x h pixels: face colour, a darker rim and a soft drop shadow.
    static std::shared_ptr<mv::Sprite> Card(int w, int h, glm::vec4 face, glm::vec4 rim, float radius);
    // A pill-shaped button face with a darker lower lip.
    static std::shared_ptr<mv::Sprite> Pill(int w, int h, glm::vec4 face);
    // The "no signal" icon: three arcs and a dot, crossed out.
    static std::shared_ptr<mv::Sprite> NoSignal(int size);
    // The small screens' icons, drawn at size x size and cached: "Music",
    // "Sound", "Vibra", "Star", "StarEmpty", "Home", "Lock", "Check", "Shield",
    // "Close", "NoSignal". Null for an unknown name.
    static std::shared_ptr<mv::Sprite> Icon(const std::string& name, int size = 128);
};

}  // namespace moonvale
