#pragma once
// A TrueType font rasterised on demand (stb_truetype) into one glyph atlas at a
// single base pixel size; texts of other sizes scale the quads. The atlas
// starts as a strip of a few rows and is replaced by a taller copy when full
// (glyphs keep their pixel rects), so a screen of short labels does not carry
// megabytes of empty atlas on the CPU and the GPU.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/ShelfPacker.h"

namespace mv {

struct Glyph {
    glm::vec4 atlasRect{0.f};  // x, y, w, h in atlas pixels
    glm::vec2 offset{0.f};     // from the pen on the baseline to the top left, base pixels, y down
    float advance = 0.f;       // base pixels
    bool empty = true;         // spaces have no bitmap
};

class Font {
public:
    static constexpr float kBaseSize = 48.f;

    // Loads a .ttf file; null (logged) when it is missing or unreadable.
    // A file that fails FontCheck is refused with an error naming it and the fault.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The first of paths that loads; an error names the first when another stands in.
    static std::shared_ptr<Font> LoadFirst(const std::vector<std::string>& paths);
    // The bundled font (assets/fonts/Roboto-Regular.ttf), loaded once.
    static std::shared_ptr<Font> Default();
    // The heavy weight of the same family (assets/fonts/Roboto-Black.ttf), for titles
    // and buttons; the bundled font when that file is missing.
    static std::shared_ptr<Font> Heavy();
    ~Font();

    // The glyph of a code point (the font's missing-glyph box if it has none).
    const Glyph& GetGlyph(uint32_t codepoint);
    float Kerning(uint32_t a, uint32_t b) const;  // base pixels
    float ascent() const { return ascent_; }      // base pixels above the baseline
    float lineHeight() const { return lineHeight_; }
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

private:
    Font() = default;
    bool Init(std::vector<unsigned char> data, const std::string& name);
    Glyph Rasterise(uint32_t codepoint);
    bool GrowAtlas();

    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    float scale_ = 1.f, ascent_ = 0.f, lineHeight_ = 0.f;
    std::shared_ptr<Texture> atlas_;
    std::unique_ptr<ShelfPacker> packer_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    // stb_truetype searches the kerning table on every call; texts are laid out every frame.
    mutable std::unordered_map<uint64_t, float> kerning_;
};

}  // namespace mv
