#pragma once
// Checks a TrueType file before stb_truetype reads it. The library trusts every
// offset and count in the file; a cut or scrambled font makes it read outside
// the buffer, recurse without end or allocate without bound. The check walks the
// same structures the library walks (table directory, head, hhea, maxp, hmtx,
// loca, every glyph outline, the cmap subtables, kern and the GPOS pair
// adjustments) and accepts a font only when every read stays inside its table.
#include <cstddef>
#include <cstdint>
#include <string>

namespace mv {

struct FontCheck {
    // True when the font is safe to hand to stb_truetype; otherwise why holds
    // the first fault found ("glyph 12: points past its end").
    static bool Validate(const uint8_t* data, size_t size, std::string* why = nullptr);
    // Coordinates stay inside 16 bits after composite transforms; glyph vertices
    // summed over composites stay below this.
    static constexpr long kMaxGlyphVertices = 1 << 20;
    static constexpr int kMaxCompositeDepth = 8;
};

}  // namespace mv
