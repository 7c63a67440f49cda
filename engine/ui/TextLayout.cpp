/*
 * Decodes a string to code points, breaks them into lines and places each visible glyph in the
 * box. Build picks the font size, trying smaller ones under best fit, and BuildAt does a full
 * layout at one size. Glyph metrics are in the font's base size, so the factor k scales them
 * throughout, including while lines are measured for wrapping.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace mv {
namespace {
// Lines as ranges of code points, broken where they overflow `width` (when wrapping).
struct Line {
    size_t begin, end;
    float width;
};

float Advance(Font& f, const std::vector<uint32_t>& cps, size_t i, float k) {
    float a = f.GetGlyph(cps[i]).advance;
    if (i + 1 < cps.size()) a += f.Kerning(cps[i], cps[i + 1]);
    return a * k;
}

float Width(Font& f, const std::vector<uint32_t>& cps, size_t b, size_t e, float k) {
    float w = 0;
    for (size_t i = b; i < e; ++i) w += Advance(f, cps, i, k);
    return w;
}

// Lines are half-open ranges into cps. An empty string gives one empty line, and a text that
// finishes with a newline gets an empty last line.
std::vector<Line> BreakLines(Font& f, const std::vector<uint32_t>& cps, float width, bool wrap, float k) {
    std::vector<Line> lines;
    size_t start = 0, i = 0;
    auto push = [&](size_t b, size_t e) {
        while (e > b && cps[e - 1] == ' ') --e;  // trailing spaces do not count
        lines.push_back({b, e, Width(f, cps, b, e, k)});
    };
    while (i <= cps.size()) {
        if (i == cps.size() || cps[i] == '\n') {
            push(start, i);
            start = ++i;
            continue;
        }
        if (wrap && cps[i] != ' ' && (i == start || cps[i - 1] == ' ')) {
            // At a word start: does the word still fit on the line?
            size_t end = i;
            while (end < cps.size() && cps[end] != ' ' && cps[end] != '\n') ++end;
            // A word that starts the line stays there even when it is wider than the box; breaking
            // before it would only leave an empty line.
            if (i > start && Width(f, cps, start, end, k) > width + 0.01f) {
                push(start, i);
                start = i;
            }
            i = end;
            continue;
        }
        ++i;
    }
    return lines;
}
}  // namespace

std::vector<uint32_t> TextLayout::DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (n < 0 || i + n >= s.size()) {
            out.push_back(0xFFFD);  // a stray or truncated byte
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For the bytes C3 A9, n is 1, the lead gives 3, and
        // the next byte makes (3 << 6) | 0x29, which is 0xE9.
        uint32_t cp = n == 0 ? c : c & (0x3F >> n);
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only one byte is skipped, so a valid character right behind it is
        // still decoded.
        i += ok ? n + 1 : 1;
    }
    return out;
}

TextLayoutResult TextLayout::Build(Font& font, const std::string& text, glm::vec2 box, const TextSettings& s) {
    std::vector<uint32_t> cps = DecodeUtf8(text);
    if (!s.bestFit) return BuildAt(font, cps, box, s, s.fontSize);
    // From 12 with a minimum of 10 this tries 12, then 11, and falls back to 10 without checking
    // that it fits.
    for (float size = s.fontSize; size > s.minSize; size -= 1.f) {
        TextLayoutResult r = BuildAt(font, cps, box, s, size);
        float widest = r.lineWidths.empty() ? 0.f : *std::max_element(r.lineWidths.begin(), r.lineWidths.end());
        if (r.height <= box.y + 0.01f && widest <= box.x + 0.01f) return r;
    }
    return BuildAt(font, cps, box, s, s.minSize);
}

TextLayoutResult TextLayout::BuildAt(Font& font, const std::vector<uint32_t>& cps, glm::vec2 box,
                                     const TextSettings& s, float size) {
    float k = size / Font::kBaseSize;
    TextLayoutResult r;
    r.fontSize = size;
    r.codepointCount = static_cast<int>(cps.size());
    std::vector<Line> lines = BreakLines(font, cps, box.x, s.wrap, k);
    float lineH = font.lineHeight() * k * s.lineSpacing;
    r.height = lineH * static_cast<float>(lines.size());
    int a = static_cast<int>(s.alignment);
    // Relies on the order of TextAnchor: MiddleRight is 5, so column is 2 * 0.5 = 1 and row is 1 *
    // 0.5 = 0.5.
    float column = static_cast<float>(a % 3) * 0.5f, row = static_cast<float>(a / 3) * 0.5f;
    float top = (box.y - r.height) * row;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        r.lineWidths.push_back(line.width);
        float pen = (box.x - line.width) * column;
        float baseline = top + lineH * static_cast<float>(li) + font.ascent() * k;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = font.GetGlyph(cps[i]);
            // Empty glyphs draw nothing but still move the pen below.
            if (!g.empty)
                r.glyphs.push_back({{pen + g.offset.x * k, baseline + g.offset.y * k, g.atlasRect.z * k, g.atlasRect.w * k},
                                    g.atlasRect, cps[i]});
            pen += Advance(font, cps, i, k);
        }
    }
    return r;
}

}  // namespace mv
