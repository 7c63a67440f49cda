/*
 * Holds RGBA8 pixels on the CPU, loads image files into them and maps sprite rectangles to texture
 * coordinates. SetPixel leaves the version alone while Fill raises it, so code that sets single
 * pixels must call MarkDirty once it is done. Render targets have an empty pixel vector, which the
 * pixel accessors check for. Load gives a usable texture even on failure, namely the placeholder.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stb_image.h>

#include "engine/core/Debug.h"

namespace mv {

// Sizes below 1 become 1 and the pixels start opaque white. pixels_ is sized from width_ and
// height_, so it must stay declared after them.
Texture::Texture(int width, int height, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)), name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 255) {}

Texture::Texture(int width, int height, std::string name, GpuOnly)
    : width_(std::max(1, width)), height_(std::max(1, height)), name_(std::move(name)) {}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return glm::vec4(0.f);
    // Reads outside the image return the nearest edge pixel, whereas SetPixel ignores such
    // coordinates.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5, which truncates to 255.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(std::clamp(c[i], 0.f, 1.f) * 255.f + 0.5f);
}

void Texture::Fill(const glm::vec4& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
    MarkDirty();
}

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& rgba, int size) {
    auto t = std::make_shared<Texture>(size, size, "solid");
    t->Fill(rgba);
    return t;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height, std::string name) {
    // This constructor is private and out of reach for make_shared, hence the plain new.
    std::shared_ptr<Texture> t(new Texture(width, height, std::move(name), GpuOnly{}));
    t->renderTarget = true;
    return t;
}

std::shared_ptr<Texture> Texture::Placeholder() {
    auto t = Solid({1, 0, 1, 1}, 8);
    t->SetName("missing");
    t->placeholder_ = true;
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // A damaged header can claim any size: look before the decoder allocates for it.
    if (stbi_info(path.c_str(), &w, &h, &n) && (w > kMaxSide || h > kMaxSide)) {
        Debug::LogError("Texture too large (" + std::to_string(w) + " x " + std::to_string(h) + "): " + path);
        return Placeholder();
    }
    // Asks for four channels whatever the file has; n receives the file's own count and must not
    // be used to size the copy.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        Debug::LogError("Texture not found or unreadable: " + path);
        return Placeholder();
    }
    auto t = std::make_shared<Texture>(w, h, path);
    // No MarkDirty is needed: a new texture starts at version 1 with a gpuVersion that differs.
    std::copy(data, data + static_cast<size_t>(w) * h * 4, t->pixels_.begin());
    stbi_image_free(data);
    return t;
}

glm::vec2 Sprite::size() const {
    if (rect.z > 0) return {rect.z, rect.w};
    return texture ? glm::vec2(texture->width(), texture->height()) : glm::vec2(0);
}

glm::vec4 Sprite::uv() const {
    if (!texture || rect.z <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // In a 256 x 128 texture the rectangle (64, 32, 32, 16) gives (0.25, 0.25, 0.375, 0.375).
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

std::shared_ptr<Sprite> Sprite::FromTexture(const std::shared_ptr<Texture>& t, const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->texture = t;
    // An empty name falls back to the texture's; rect stays zero, which selects the whole texture.
    s->name = name.empty() && t ? t->name() : name;
    return s;
}

}  // namespace mv
