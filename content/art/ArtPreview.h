#pragma once
// Writes the procedural art as PNG files so a person can look at it:
// the icon atlas, every skin and the face sheets.
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace moonvale {

class ArtPreview {
public:
    // Writes into an existing folder; returns the files written (empty on failure).
    static std::vector<std::string> WriteAll(const std::string& folder);
    static bool WritePng(const mv::Texture& texture, const std::string& path);
};

}  // namespace moonvale
