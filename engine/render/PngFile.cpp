#include "engine/render/PngFile.h"

// Debian's libstb carries the implementation: no STB_IMAGE_WRITE_IMPLEMENTATION here.
#include <stb_image_write.h>

namespace mv {

bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace mv
