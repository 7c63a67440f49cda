#pragma once
// Where each body part finds its picture on a skin texture (pixels of a
// Size x Size texture, origin top left). The rig maps its meshes' faces into
// these regions; the skin painter paints them.
#include <glm/glm.hpp>

namespace moonvale::skin_layout {

inline constexpr int Size = 256;
inline constexpr glm::vec4 BodyFront{0, 0, 128, 128};  // x, y, w, h
inline constexpr glm::vec4 BodySide{128, 0, 128, 128};
inline constexpr glm::vec4 Head{0, 128, 64, 64};
inline constexpr glm::vec4 Hand{64, 128, 64, 64};
inline constexpr glm::vec4 Leg{128, 128, 128, 128};

// A region as a UV rectangle (u0, v0, width, height), pulled in by a few pixels
// so bilinear filtering never reaches the neighbouring region.
inline glm::vec4 Uv(const glm::vec4& px, float inset = 3.f) {
    return glm::vec4(px.x + inset, px.y + inset, px.z - 2 * inset, px.w - 2 * inset) / float(Size);
}
// A thin horizontal band of a region (from v0 to v1 of it), as a UV rectangle.
inline glm::vec4 Band(const glm::vec4& px, float v0, float v1) {
    glm::vec4 r = Uv(px);
    return {r.x, r.y + r.w * v0, r.z, r.w * (v1 - v0)};
}

}  // namespace moonvale::skin_layout
