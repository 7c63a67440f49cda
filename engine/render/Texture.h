#pragma once
// A texture as the game sees it: RGBA8 pixels on the CPU side. The renderer
// uploads it when its version changes; headless runs never upload.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace mv {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    Texture(int width, int height, std::string name = "");

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(const std::string& n) { name_ = n; }

    std::vector<uint8_t>& pixels() { return pixels_; }  // row 0 is the top row
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& rgba);
    void Fill(const glm::vec4& rgba);
    // Call after changing pixels so the renderer uploads them again.
    void MarkDirty() { ++version_; }
    unsigned version() const { return version_; }

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    // Set by render textures (see RenderTarget): the GPU side is drawn into, not uploaded.
    bool renderTarget = false;
    // Renderer-owned handle (0 = not on the GPU yet).
    uint32_t gpuHandle = 0;
    unsigned gpuVersion = ~0u;

    static std::shared_ptr<Texture> Solid(const glm::vec4& rgba, int size = 4);
    // A texture cameras draw into: it lives on the GPU only, so it holds no pixels
    // here (GetPixel reads transparent black, SetPixel does nothing).
    static std::shared_ptr<Texture> RenderTarget(int width, int height, std::string name = "");
    // Loads a PNG (or other stb_image format); a missing or bad file logs an error
    // with its path and gives a magenta placeholder.
    static std::shared_ptr<Texture> Load(const std::string& path);
    static std::shared_ptr<Texture> Placeholder();
    bool isPlaceholder() const { return placeholder_; }
    // Image files wider or taller than this are refused (a phone's GPU takes no more).
    static constexpr int kMaxSide = 8192;

private:
    struct GpuOnly {};
    Texture(int width, int height, std::string name, GpuOnly);
    int width_, height_;
    std::string name_;
    std::vector<uint8_t> pixels_;
    unsigned version_ = 1;
    bool placeholder_ = false;
};

// A rectangle of a texture (pixels, origin top left), as UI images show them.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0, 0, 0, 0};  // x, y, w, h in pixels; w = 0 means the whole texture
    // Sliced images keep these margins (pixels: left, bottom, right, top) unstretched.
    glm::vec4 border{0, 0, 0, 0};
    glm::vec2 size() const;
    glm::vec4 uv() const;  // u0, v0, u1, v1
    static std::shared_ptr<Sprite> FromTexture(const std::shared_ptr<Texture>& t, const std::string& name = "");
};

}  // namespace mv
