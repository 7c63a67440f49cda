// The font library compiled into the font target itself, with the fuzzer's
// sanitizers, so a read past the buffer is caught where it happens (the game
// links the system's prebuilt copy, which they cannot see into).
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

int checked_init(stbtt_fontinfo* info, const unsigned char* data) {
    return stbtt_InitFont(info, data, stbtt_GetFontOffsetForIndex(data, 0));
}
float checked_scale(const stbtt_fontinfo* info, float pixels) { return stbtt_ScaleForPixelHeight(info, pixels); }
void checked_vmetrics(const stbtt_fontinfo* info, int* a, int* d, int* g) { stbtt_GetFontVMetrics(info, a, d, g); }
void checked_hmetrics(const stbtt_fontinfo* info, int cp, int* adv, int* lsb) { stbtt_GetCodepointHMetrics(info, cp, adv, lsb); }
void checked_box(const stbtt_fontinfo* info, int cp, float scale, int* x0, int* y0, int* x1, int* y1) {
    stbtt_GetCodepointBitmapBox(info, cp, scale, scale, x0, y0, x1, y1);
}
void checked_bitmap(const stbtt_fontinfo* info, unsigned char* out, int w, int h, float scale, int cp) {
    stbtt_MakeCodepointBitmap(info, out, w, h, w, scale, scale, cp);
}
int checked_kern(const stbtt_fontinfo* info, int a, int b) { return stbtt_GetCodepointKernAdvance(info, a, b); }
