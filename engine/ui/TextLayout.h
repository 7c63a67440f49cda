#pragma once
// Lays out a UTF-8 string in a box: lines broken at '\n' and, when wrapping,
// between words; nine alignments; optional best fit (shrinks the size until
// the text fits). Coordinates are relative to the box's top left, y down.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace mv {

class Font;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct TextSettings {
    float fontSize = 40.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10.f;  // best fit shrinks no further
    float lineSpacing = 1.f;
    bool operator==(const TextSettings&) const = default;
};

struct PlacedGlyph {
    glm::vec4 rect;    // x, y, w, h from the box's top left, y down
    glm::vec4 atlas;   // atlas pixel rect
    uint32_t codepoint;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // visible glyphs (no spaces)
    std::vector<float> lineWidths;
    float fontSize = 0.f;  // the size used (best fit may shrink it)
    float height = 0.f;    // of all lines
    int codepointCount = 0;
};

class TextLayout {
public:
    static std::vector<uint32_t> DecodeUtf8(const std::string& s);
    static TextLayoutResult Build(Font& font, const std::string& text, glm::vec2 box, const TextSettings& s);

private:
    static TextLayoutResult BuildAt(Font& font, const std::vector<uint32_t>& cps, glm::vec2 box,
                                    const TextSettings& s, float size);
};

}  // namespace mv
