/*
 * Turns a label's string into glyph quads through two caches. CachedLayout rebuilds the layout
 * when font, text, box or settings differ from the last build, and Populate emits the quads again
 * when that layout or a drawing input has changed; otherwise it appends the stored mesh. Layout()
 * shares the first cache, so asking with a different size replaces the layout Populate last used.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace mv {
namespace {
// Outline copies: the eight neighbours at the outline width.
constexpr glm::vec2 kOutlineDirs[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

void EmitGlyphs(UiMesh& mesh, const TextLayoutResult& layout, const glm::vec4& box, glm::vec2 offset,
                const glm::vec4& color, glm::vec2 atlasSize) {
    float top = box.y + box.w;
    for (const PlacedGlyph& g : layout.glyphs) {
        // Layout y runs down and mesh y runs up. In a box at y 0 with height 100, a glyph at y 10
        // and 20 tall gets its bottom edge at 70.
        glm::vec4 q{box.x + g.rect.x + offset.x, top - g.rect.y - g.rect.w + offset.y, g.rect.z, g.rect.w};
        glm::vec4 uv{g.atlas.x / atlasSize.x, g.atlas.y / atlasSize.y, (g.atlas.x + g.atlas.z) / atlasSize.x,
                     (g.atlas.y + g.atlas.w) / atlasSize.y};
        mesh.Quad(q, uv, color);
    }
}
}  // namespace

Text::Text() { raycastTarget = false; }

std::shared_ptr<Texture> Text::mainTexture() const {
    auto f = font ? font : Font::Default();
    return f ? f->atlas() : nullptr;
}

const TextLayoutResult& Text::CachedLayout(const std::shared_ptr<Font>& f, glm::vec2 box) {
    if (layoutKey_.font != f || layoutKey_.text != text_ || layoutKey_.box != box || layoutKey_.settings != settings) {
        layout_ = TextLayout::Build(*f, text_, box, settings);
        layoutKey_ = {f, text_, box, settings};
        // Part of the mesh key, so a new layout also makes the stored quads stale.
        ++layoutBuilds_;
    }
    return layout_;
}

TextLayoutResult Text::Layout() {
    auto f = font ? font : Font::Default();
    if (!f) return {};
    return CachedLayout(f, RectTransform::Of(gameObject())->size());
}

void Text::Populate(UiMesh& mesh, const glm::vec4& rect) {
    auto f = font ? font : Font::Default();
    if (!f || text_.empty()) return;
    const TextLayoutResult& layout = CachedLayout(f, {rect.z, rect.w});
    // After the layout: it may have grown the atlas for new glyphs.
    glm::vec2 atlasSize(f->atlas()->width(), f->atlas()->height());
    // The UVs are divided by the atlas size, so atlas growth alone must rebuild the quads.
    const MeshKey key{layoutBuilds_, rect, drawColor(), outlineColor, outline, outlineWidth, atlasSize};
    if (!(key == meshKey_)) {
        mesh_.Clear();
        if (outline) {
            glm::vec4 oc = outlineColor * glm::vec4(1, 1, 1, drawColor().a);
            // Emitted before the fill so that the text draws over its outline.
            for (glm::vec2 d : kOutlineDirs) EmitGlyphs(mesh_, layout, rect, d * outlineWidth, oc, atlasSize);
        }
        EmitGlyphs(mesh_, layout, rect, {0.f, 0.f}, drawColor(), atlasSize);
        meshKey_ = key;
    }
    mesh.Append(mesh_);
}

}  // namespace mv
