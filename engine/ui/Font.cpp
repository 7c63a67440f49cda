/*
 * Loads a font file, then renders glyphs into a shared atlas the first time each is asked for.
 * Load validates the bytes before Init hands them to stb_truetype; GetGlyph caches what Rasterise
 * returns, and Rasterise calls GrowAtlas when the packer runs out of room. Growing replaces the
 * texture, so atlas() has to be fetched again after GetGlyph, not held across it.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stb_truetype.h>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/ui/FontCheck.h"

namespace mv {

struct Font::Info {
    stbtt_fontinfo font;
};

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kFirstAtlasHeight = 128;  // two rows of glyphs at the base size
constexpr int kMaxAtlasHeight = 2048;

// White with coverage in alpha, so tinting by vertex colour works.
void ClearCoverage(std::vector<uint8_t>& px, size_t from) {
    for (size_t i = from + 3; i < px.size(); i += 4) px[i] = 0;
}
}  // namespace

// Defined here, where Info is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Font not found: " + path);
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The font library trusts every offset in the file: a cut or scrambled font is refused here.
    std::string why;
    if (!FontCheck::Validate(data.data(), data.size(), &why)) {
        Debug::LogError("Font damaged: " + path + " (" + why + ")");
        return nullptr;
    }
    // The constructor is private, so make_shared cannot be used.
    std::shared_ptr<Font> f(new Font());
    if (!f->Init(std::move(data), path)) {
        Debug::LogError("Font unreadable: " + path);
        return nullptr;
    }
    return f;
}

std::shared_ptr<Font> Font::LoadFirst(const std::vector<std::string>& paths) {
    for (size_t i = 0; i < paths.size(); ++i) {
        if (auto f = Load(paths[i])) {
            if (i > 0) Debug::LogError("Font " + paths[0] + " could not be used; drawing text with " + paths[i]);
            return f;
        }
    }
    Debug::LogError("No bundled font could be used: texts are not drawn");
    return nullptr;
}

// The static keeps the result of the first call, null included, so a failed load is not repeated
// for every text.
std::shared_ptr<Font> Font::Default() {
    // Either bundled face stands in for the other when its file is missing or damaged.
    static std::shared_ptr<Font> font =
        LoadFirst({Assets::Path("fonts/Roboto-Regular.ttf"), Assets::Path("fonts/Roboto-Black.ttf")});
    return font;
}

std::shared_ptr<Font> Font::Heavy() {
    static std::shared_ptr<Font> font =
        LoadFirst({Assets::Path("fonts/Roboto-Black.ttf"), Assets::Path("fonts/Roboto-Regular.ttf")});
    return font;
}

bool Font::Init(std::vector<unsigned char> data, const std::string& name) {
    // stb_truetype keeps a pointer into these bytes instead of a copy, so data_ must live
    // unchanged as long as info_.
    data_ = std::move(data);
    info_ = std::make_unique<Info>();
    if (data_.empty() || !stbtt_InitFont(&info_->font, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)))
        return false;
    scale_ = stbtt_ScaleForPixelHeight(&info_->font, kBaseSize);
    int asc, desc, gap;
    stbtt_GetFontVMetrics(&info_->font, &asc, &desc, &gap);
    ascent_ = asc * scale_;
    // desc is negative below the baseline, so subtracting it adds its depth: asc 1900, desc -500
    // and gap 0 give scale 0.02, ascent 38 and line height 48.
    lineHeight_ = (asc - desc + gap) * scale_;
    atlas_ = std::make_shared<Texture>(kAtlasWidth, kFirstAtlasHeight, name + " glyphs");
    ClearCoverage(atlas_->pixels(), 0);
    packer_ = std::make_unique<ShelfPacker>(glm::ivec2(kAtlasWidth, kFirstAtlasHeight), 2);
    return true;
}

const Glyph& Font::GetGlyph(uint32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    // Glyphs that could not be drawn are cached too, so their warning comes once. References stay
    // valid as the map grows.
    return glyphs_.emplace(cp, Rasterise(cp)).first->second;
}

Glyph Font::Rasterise(uint32_t cp) {
    Glyph g;
    int adv, lsb, x0, y0, x1, y1;
    stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(cp), &adv, &lsb);
    g.advance = adv * scale_;
    stbtt_GetCodepointBitmapBox(&info_->font, static_cast<int>(cp), scale_, scale_, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    glm::ivec2 at;
    if (w <= 0 || h <= 0) return g;
    // Tested before packing because growing adds height only, up to the maximum; such a glyph
    // would never fit.
    if (w > kAtlasWidth || h > kMaxAtlasHeight) {  // a glyph box no atlas can hold (a damaged font)
        Debug::LogWarning("Font glyph " + std::to_string(cp) + " is " + std::to_string(w) + " x " + std::to_string(h) +
                          " pixels; not drawn");
        return g;
    }
    while (!packer_->Pack(w, h, at))
        if (!GrowAtlas()) {
            Debug::LogWarning("Font atlas full; glyph " + std::to_string(cp) + " not drawn");
            return g;
        }
    std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
    stbtt_MakeCodepointBitmap(&info_->font, bitmap.data(), w, h, w, scale_, scale_, static_cast<int>(cp));
    // Taken after the packing loop, since GrowAtlas may have replaced the texture. The index below
    // is that of the alpha byte: pixel (10, 2) has it at (2 * 1024 + 10) * 4 + 3 = 8235.
    auto& px = atlas_->pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[(static_cast<size_t>(at.y + y) * kAtlasWidth + at.x + x) * 4 + 3] = bitmap[static_cast<size_t>(y) * w + x];
    atlas_->MarkDirty();
    g.atlasRect = {at.x, at.y, w, h};
    g.offset = {static_cast<float>(x0), static_cast<float>(y0)};
    g.empty = false;
    return g;
}

bool Font::GrowAtlas() {
    int height = atlas_->height() * 2;
    if (height > kMaxAtlasHeight) return false;
    // A new texture object: draw lists built before keep the old one, which matches their uvs.
    auto taller = std::make_shared<Texture>(kAtlasWidth, height, atlas_->name());
    const std::vector<uint8_t>& old = atlas_->pixels();
    // The width is unchanged, so each old pixel keeps its index and the old rows fill the start of
    // the new buffer.
    std::copy(old.begin(), old.end(), taller->pixels().begin());
    ClearCoverage(taller->pixels(), old.size());
    atlas_ = std::move(taller);
    packer_->GrowHeight(height);
    return true;
}

float Font::Kerning(uint32_t a, uint32_t b) const {
    // The first code point fills the high half, so the pairs (a, b) and (b, a) have separate
    // entries.
    uint64_t key = static_cast<uint64_t>(a) << 32 | b;
    auto it = kerning_.find(key);
    if (it != kerning_.end()) return it->second;
    float k = stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(a), static_cast<int>(b)) * scale_;
    return kerning_.emplace(key, k).first->second;
}

}  // namespace mv
