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
    std::string text_;
};

}  // namespace mv
