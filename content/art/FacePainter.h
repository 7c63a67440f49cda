#pragma once
// Paints the faces: eye and mouth textures (transparent around the features)
// that the head's face quads show.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace moonvale {

class FacePainter {
public:
    static constexpr int EyeCount = 12, MouthCount = 12;
    static constexpr int Width = 128, Height = 64;
    static std::shared_ptr<mv::Texture> Eye(int id);      // "Eye0".."Eye11"
    static std::shared_ptr<mv::Texture> Mouth(int id);    // "Mouth0".."Mouth11"
    // The story faces: "EyeWolf", "EyeSad", "MouthWolf", "MouthSad"; null for other names.
    static std::shared_ptr<mv::Texture> Special(const std::string& name);
};

}  // namespace moonvale
