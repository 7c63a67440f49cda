#pragma once
// The screens' own art: sliced faces for panels, pills and buttons (drawn white
// so an image's colour tints them) and the UI icons (gear, shirt, gift, hand,
// spinner...). Everything is drawn by code into one atlas on first use, so a
// screen of panels and icons batches into a few draw calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace moonvale {

class UiArt {
public:
    static constexpr int AtlasSize = 1024;

    // A face or icon by name; null (with a logged warning) for an unknown name.
    // Faces carry their slicing border.
    static std::shared_ptr<mv::Sprite> Sprite(const std::string& name);
    static std::shared_ptr<mv::Texture> Atlas();
    static const std::vector<std::string>& Names();
    // Forgets the atlas (the next use draws it again, identically).
    static void ClearCache();
};

}  // namespace moonvale
