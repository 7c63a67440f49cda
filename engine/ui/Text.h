#pragma once
// A label: UTF-8 text in the bundled font (or another), sized, coloured,
// aligned in its rectangle, wrapped at word boundaries, optionally outlined
// and shrunk to fit.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace mv {

class Font;

class Text : public Graphic {
public:
    Text();
    std::shared_ptr<Font> font;  // the bundled font unless set
    TextSettings settings;
    bool outline = false;
    glm::vec4 outlineColor{0.f, 0.f, 0.f, 1.f};
    float outlineWidth = 2.f;  // canvas units

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { text_ = t; }

    // Shorthands for the common settings.
    void SetFontSize(float s) { settings.fontSize = s; }
    void SetAlignment(TextAnchor a) { settings.alignment = a; }

    // The layout for the element's current size.
    TextLayoutResult Layout();

    void Populate(UiMesh& mesh, const glm::vec4& rect) override;
    std::shared_ptr<Texture> mainTexture() const override;
    bool alphaIsCoverage() const override { return true; }

private:
    // The last layout and what it was built from: most labels keep their text
    // and size for many frames, and laying out is most of what they cost.
    struct LayoutKey {
        std::shared_ptr<Font> font;
        std::string text;
        glm::vec2 box{-1.f};
        TextSettings settings;
    };
    const TextLayoutResult& CachedLayout(const std::shared_ptr<Font>& font, glm::vec2 box);
    // And the glyph quads last emitted, with what else they were built from.
    struct MeshKey {
        unsigned layout = 0;  // layoutBuilds_ when emitted
        glm::vec4 rect{0.f}, color{0.f}, outlineColor{0.f};
        bool outline = false;
        float outlineWidth = 0.f;
        glm::vec2 atlasSize{0.f};
        bool operator==(const MeshKey&) const = default;
    };

    std::string text_;
    LayoutKey layoutKey_;
    TextLayoutResult layout_;
    unsigned layoutBuilds_ = 0;
    MeshKey meshKey_;
    UiMesh mesh_;
};

}  // namespace mv
