#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace mv {
namespace {
// The uv of a point of the rectangle (uv rows run top to bottom).
glm::vec2 UvAt(const glm::vec4& r, const glm::vec4& uv, glm::vec2 p) {
    float fx = r.z > 0 ? (p.x - r.x) / r.z : 0.f, fy = r.w > 0 ? (p.y - r.y) / r.w : 0.f;
    return {uv.x + (uv.z - uv.x) * fx, uv.w + (uv.y - uv.w) * fy};
}
// Where a ray from the centre at `deg` (0 = right, counter-clockwise) leaves the
// rectangle, measured on the unit square so corners sit at 45 degrees.
glm::vec2 EdgePoint(const glm::vec4& r, float deg) {
    float a = glm::radians(deg);
    glm::vec2 d(std::cos(a), std::sin(a));
    d /= std::max(std::abs(d.x), std::abs(d.y));
    return {r.x + r.z * (0.5f + 0.5f * d.x), r.y + r.w * (0.5f + 0.5f * d.y)};
}
constexpr float kRadialStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    glm::vec2 s = sprite->size();
    // Keep stretched axes stretched: native size applies on top of the anchors.
    glm::vec2 parent = rt->size() - rt->sizeDelta;
    rt->sizeDelta = s - parent;
}

glm::vec4 Image::DrawRect(const glm::vec4& r) const {
    if (!preserveAspect || !sprite) return r;
    glm::vec2 s = sprite->size();
    if (s.x <= 0 || s.y <= 0 || r.z <= 0 || r.w <= 0) return r;
    float aspect = s.x / s.y;
    glm::vec4 out = r;
    if (r.z / r.w > aspect) {
        out.z = r.w * aspect;
        out.x += (r.z - out.z) * 0.5f;
    } else {
        out.w = r.z / aspect;
        out.y += (r.w - out.w) * 0.5f;
    }
    return out;
}

void Image::Populate(UiMesh& mesh, const glm::vec4& rect) {
    if (!sprite && !drawWithoutSprite) return;
    glm::vec4 r = DrawRect(rect);
    glm::vec4 uv = sprite ? sprite->uv() : glm::vec4(0, 0, 1, 1);
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (type == Type::Simple) return mesh.Quad(r, uv, drawColor());
    if (type == Type::Sliced) return PopulateSliced(mesh, r, uv);
    if (amount <= 0.f) return;
    if (fillMethod == FillMethod::Radial360) return PopulateRadial(mesh, r, uv, amount);
    PopulateLinear(mesh, r, uv, amount);
}

void Image::PopulateLinear(UiMesh& mesh, const glm::vec4& r, const glm::vec4& uv, float amount) const {
    glm::vec4 part = r;
    bool horizontal = fillMethod == FillMethod::Horizontal;
    float& pos = horizontal ? part.x : part.y;
    float& len = horizontal ? part.z : part.w;
    float full = len;
    len = full * amount;
    if (fillOrigin == 1) pos += full - len;  // from the right / from the top
    glm::vec2 a = UvAt(r, uv, {part.x, part.y}), b = UvAt(r, uv, {part.x + part.z, part.y + part.w});
    mesh.Quad(part, {a.x, b.y, b.x, a.y}, drawColor());
}

void Image::PopulateSliced(UiMesh& mesh, const glm::vec4& r, const glm::vec4& uv) const {
    if (!sprite || sprite->border == glm::vec4(0.f)) return mesh.Quad(r, uv, drawColor());
    glm::vec2 px = sprite->size();
    glm::vec4 b = sprite->border;  // left, bottom, right, top (pixels)
    // Margins in canvas units; a rectangle smaller than both margins shrinks them alike
    // so the corners meet instead of overlapping.
    glm::vec2 lo(b.x * borderScale, b.y * borderScale), hi(b.z * borderScale, b.w * borderScale);
    glm::vec2 room(r.z, r.w), need = lo + hi;
    for (int k = 0; k < 2; ++k)
        if (need[k] > room[k] && need[k] > 0.f) {
            float f = room[k] / need[k];
            lo[k] *= f;
            hi[k] *= f;
        }
    const float xs[4] = {r.x, r.x + lo.x, r.x + r.z - hi.x, r.x + r.z};
    const float ys[4] = {r.y, r.y + lo.y, r.y + r.w - hi.y, r.y + r.w};  // bottom to top
    // uv rows run top to bottom: the bottom margin sits at the sprite's last rows.
    float du = (uv.z - uv.x) / std::max(px.x, 1.f), dv = (uv.w - uv.y) / std::max(px.y, 1.f);
    const float us[4] = {uv.x, uv.x + b.x * du, uv.z - b.z * du, uv.z};
    const float vs[4] = {uv.w, uv.w - b.y * dv, uv.y + b.w * dv, uv.y};
    glm::vec4 c = drawColor();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            glm::vec4 cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            if (cell.z <= 0.f || cell.w <= 0.f) continue;
            mesh.Quad(cell, {us[i], vs[j + 1], us[i + 1], vs[j]}, c);
        }
}

void Image::PopulateRadial(UiMesh& mesh, const glm::vec4& r, const glm::vec4& uv, float amount) const {
    float start = kRadialStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = 360.f * amount * (fillClockwise ? -1.f : 1.f);
    // Fan angles: the start, every corner passed, the end.
    std::vector<float> angles{start};
    for (int k = -8; k <= 8; ++k) {
        float corner = 45.f + 90.f * k;
        float t = (corner - start) / sweep;
        if (t > 0.f && t < 1.f) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    glm::vec4 c = drawColor();
    glm::vec2 centre(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    uint32_t mid = mesh.Add(centre, UvAt(r, uv, centre), c);
    uint32_t prev = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
        glm::vec2 p = EdgePoint(r, angles[i]);
        uint32_t cur = mesh.Add(p, UvAt(r, uv, p), c);
        if (i > 0) fillClockwise ? mesh.Triangle(mid, cur, prev) : mesh.Triangle(mid, prev, cur);
        prev = cur;
    }
}

}  // namespace mv
