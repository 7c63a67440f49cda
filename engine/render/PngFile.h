#pragma once
// Writes RGBA8 pixels (row 0 at the top) as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace mv {
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
}
