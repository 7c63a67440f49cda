// Icons of the texture cosmetics: a small figure wearing each skin, and a
// head showing each pair of eyes and each mouth.
#include <memory>

#include "content/art/FacePainter.h"
#include "content/art/IconPainter.h"
#include "content/art/Palette.h"
#include "content/art/SkinLayout.h"
#include "content/art/SkinPainter.h"

namespace moonvale {

namespace {
using namespace palette;
using glm::vec2;

// Fills a rounded rectangle with a region of a texture stretched over it.
void Patch(Canvas& c, const mv::Texture& tex, vec2 min, vec2 max, float r, const glm::vec4& regionPx) {
    // The result is read as offset in x and y and size in z and w, which is how the fill below
    // uses it.
    glm::vec4 uv = skin_layout::Uv(regionPx, 4.f);
    c.Fill([=](vec2 p) { return sdf::RoundRect(p, min, max, r); }, {min, max}, [&tex, min, max, uv](vec2 p) {
        // t runs from 0 to 1 across the rectangle. The clamp keeps soft edge pixels just outside
        // it from sampling a neighbouring region of the texture.
        vec2 t = glm::clamp((p - min) / (max - min), 0.f, 1.f);
        return SampleTexture(tex, vec2(uv.x, uv.y) + t * vec2(uv.z, uv.w));
    });
}

// Limbs go down first so the body hides their inner ends: the left arm reaches x 30 while the body
// starts at 28, and the legs start at y 94 while the body ends at 100.
void MiniFigure(Canvas& c, const mv::Texture& skin) {
    namespace L = skin_layout;
    Patch(c, skin, {12, 58}, {30, 96}, 6, L::Hand);
    Patch(c, skin, {98, 58}, {116, 96}, 6, L::Hand);
    Patch(c, skin, {38, 94}, {62, 122}, 5, L::Leg);
    Patch(c, skin, {66, 94}, {90, 122}, 5, L::Leg);
    Patch(c, skin, {28, 54}, {100, 100}, 8, L::BodyFront);
    Patch(c, skin, {36, 6}, {92, 54}, 12, L::Head);
    c.Circle({54, 30}, 4, Ink);
    c.Circle({74, 30}, 4, Ink);
    c.Arc({64, 34}, 9, 0.6f, 2.5f, 3, Ink);
}

// The feature is stretched over a 124 x 62 box; with y 36 it covers 28 to 90.
void FaceIcon(Canvas& c, const mv::Texture& feature, float y) {
    c.RoundRect({14, 14}, {114, 114}, 26, SkinTones[1]);
    c.Image(feature, {2, y - 8}, {126, y + 54});
}
}  // namespace

void AddFaceAndSkinIcons(IconTable& t) {
    for (int i = 0; i < SkinPainter::SkinCount; ++i)
        t["Skin" + std::to_string(i)] = [i](Canvas& c) {
            // Painted only when the icon is drawn, and held here until MiniFigure has finished
            // sampling it.
            auto skin = SkinPainter::Paint(SkinPainter::ShopOutfit(i), "");
            MiniFigure(c, *skin);
        };
    for (int i = 0; i < FacePainter::EyeCount; ++i)
        t["Eye" + std::to_string(i)] = [i](Canvas& c) { FaceIcon(c, *FacePainter::Eye(i), 36); };
    for (int i = 0; i < FacePainter::MouthCount; ++i)
        t["Mouth" + std::to_string(i)] = [i](Canvas& c) { FaceIcon(c, *FacePainter::Mouth(i), 42); };
}

}  // namespace moonvale
