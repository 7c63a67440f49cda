// A font the check accepts must be safe for everything the game asks of the
// font library: metrics, glyph boxes, bitmaps and kerning, for any code point.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <stb_truetype.h>

#include "engine/ui/FontCheck.h"

extern "C" {
int checked_init(stbtt_fontinfo* info, const unsigned char* data);
float checked_scale(const stbtt_fontinfo* info, float pixels);
void checked_vmetrics(const stbtt_fontinfo* info, int* a, int* d, int* g);
void checked_hmetrics(const stbtt_fontinfo* info, int cp, int* adv, int* lsb);
void checked_box(const stbtt_fontinfo* info, int cp, float scale, int* x0, int* y0, int* x1, int* y1);
void checked_bitmap(const stbtt_fontinfo* info, unsigned char* out, int w, int h, float scale, int cp);
int checked_kern(const stbtt_fontinfo* info, int a, int b);
}

namespace {
// Code points the game draws, and a few from the edges of the ranges the cmap formats cover.
const int kCodepoints[] = {'A', 'g', 'W', ' ', '0', '?', 0xE9, 0x20AC, 0xFFFD, 0xFFFF, 0x1F600, 0x10FFFF, 0};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!mv::FontCheck::Validate(data, size)) return 0;
    // The library reads the buffer as it is: give it an exact-size copy so any overrun is seen.
    std::vector<unsigned char> font(data, data + size);
    stbtt_fontinfo record;
    stbtt_fontinfo* info = &record;
    if (!checked_init(info, font.data())) return 0;
    const float scale = checked_scale(info, 48.f);
    int a, d, g;
    checked_vmetrics(info, &a, &d, &g);
    for (int cp : kCodepoints) {
        int adv, lsb, x0, y0, x1, y1;
        checked_hmetrics(info, cp, &adv, &lsb);
        checked_box(info, cp, scale, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // The game's atlas takes glyphs up to 1024 x 2048 pixels; larger ones are not drawn.
        if (w > 0 && h > 0 && w <= 1024 && h <= 2048) {
            std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
            checked_bitmap(info, bitmap.data(), w, h, scale, cp);
        }
        for (int other : kCodepoints) checked_kern(info, cp, other);
    }
    return 0;
}
