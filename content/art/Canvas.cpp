/*
 * Rasterises shapes by evaluating a signed distance at pixel centres and blending paint over a
 * premultiplied float buffer. The shape methods build a distance function and a bounding box, and
 * FillWith turns them into coverage. Outline works from the alpha gathered so far, so it must
 * follow the shapes it should surround. Colours enter and leave with straight alpha: writes
 * multiply by it, while At and SampleTexture divide it out again.
 */
#include "content/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace moonvale {

namespace {
// A constant paint for the shape helpers.
struct Solid {
    glm::vec4 colour;
    glm::vec4 operator()(glm::vec2) const { return colour; }
};
}  // namespace

namespace sdf {
float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 radii) {
    // The usual gradient-scaled estimate: exact on the axes, close elsewhere.
    glm::vec2 q = p - c;
    // k0 is 1 on the edge, and k1 rescales it to pixels. With radii (10, 5) and q = (20, 0), k0 =
    // 2 and k1 = 0.2, giving 2 * 1 / 0.2 = 10, the true distance.
    float k0 = glm::length(q / radii), k1 = glm::length(q / (radii * radii));
    // At the centre both lengths are 0, so the formula would divide by zero; the nearest edge lies
    // one smaller radius away.
    if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.f) / k1;
}

float RoundRect(glm::vec2 p, glm::vec2 min, glm::vec2 max, float r) {
    glm::vec2 c = (min + max) * 0.5f, h = (max - min) * 0.5f;
    // A radius larger than half the box would turn the corners inside out, so it is capped and the
    // shape becomes a pill.
    r = std::min({r, h.x, h.y});
    glm::vec2 q = glm::abs(p - c) - h + glm::vec2(r);
    // The first term measures outside the inner box, the second inside it. For a 20 x 10 box with
    // r = 2, the centre has q = (-8, -3), so the result is 0 - 3 - 2 = -5, the distance to the
    // nearest side.
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    glm::vec2 pa = p - a, ba = b - a;
    // Clamping the projection to the ends gives round caps. When a equals b, t stays 0 and the
    // segment becomes a dot instead of dividing by zero.
    float t = glm::dot(ba, ba) > 0 ? std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f) : 0.f;
    return glm::length(pa - ba * t) - halfWidth;
}

float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    // Too few points to enclose an area: a huge distance leaves every pixel uncovered.
    if (v.size() < 3) return 1e9f;
    // d holds the squared distance until the end, so only one square root is needed. s starts as
    // outside.
    float d = glm::dot(p - v[0], p - v[0]), s = 1.f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        // Flips the sign for each edge that a horizontal ray from p crosses, so an odd count means
        // inside and the winding direction does not matter. Pairing >= with < makes a corner
        // shared by two edges count once.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
}  // namespace sdf

// At least one pixel each way, so At has a pixel to clamp to. The buffer starts fully transparent.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      px_(static_cast<size_t>(width_) * height_, glm::vec4(0.f)) {}

void Canvas::Fill(const Sdf& shape, glm::vec4 box, const Paint& paint) { FillWith(shape, box, paint); }

void Canvas::Fill(const Sdf& shape, glm::vec4 box, const glm::vec4& colour) {
    FillWith(shape, box, [colour](glm::vec2) { return colour; });
}

void Canvas::Circle(glm::vec2 c, float r, const glm::vec4& col) {
    FillWith([=](glm::vec2 p) { return sdf::Circle(p, c, r); }, {c - r, c + r}, Solid{col});
}

void Canvas::Ellipse(glm::vec2 c, glm::vec2 radii, const glm::vec4& col) {
    FillWith([=](glm::vec2 p) { return sdf::Ellipse(p, c, radii); }, {c - radii, c + radii}, Solid{col});
}

void Canvas::RoundRect(glm::vec2 min, glm::vec2 max, float r, const glm::vec4& col) {
    FillWith([=](glm::vec2 p) { return sdf::RoundRect(p, min, max, r); }, {min, max}, Solid{col});
}

void Canvas::Polygon(const std::vector<glm::vec2>& pts, const glm::vec4& col) {
    if (pts.size() < 3) return;
    glm::vec2 lo = pts[0], hi = pts[0];
    for (auto& p : pts) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Capturing pts by reference is enough, because FillWith finishes before this call returns.
    FillWith([&pts](glm::vec2 p) { return sdf::Polygon(p, pts); }, {lo, hi}, Solid{col});
}

void Canvas::Line(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& col) {
    float h = width * 0.5f;
    // The box grows by half the width on each side, since the stroke and its round caps reach that
    // far beyond the end points.
    FillWith([=](glm::vec2 p) { return sdf::Segment(p, a, b, h); }, {glm::min(a, b) - h, glm::max(a, b) + h}, Solid{col});
}

void Canvas::Polyline(const std::vector<glm::vec2>& pts, float width, const glm::vec4& col) {
    if (pts.size() < 2) return;
    // One fill for the whole line, so joints do not darken where segments overlap.
    glm::vec2 lo = pts[0], hi = pts[0];
    for (auto& p : pts) lo = glm::min(lo, p), hi = glm::max(hi, p);
    float h = width * 0.5f;
    FillWith(
        [&pts, h](glm::vec2 p) {
            float d = 1e9f;
            for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, sdf::Segment(p, pts[i - 1], pts[i], h));
            return d;
        },
        {lo - h, hi + h}, Solid{col});
}

void Canvas::Ring(glm::vec2 c, float r, float width, const glm::vec4& col) {
    float h = width * 0.5f;
    // Distance to the circle of radius r, less half the width: r = 10 and width = 4 cover radii 8
    // to 12.
    FillWith([=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - h; }, {c - r - h, c + r + h}, Solid{col});
}

void Canvas::Arc(glm::vec2 c, float r, float a0, float a1, float width, const glm::vec4& col) {
    std::vector<glm::vec2> pts;
    // About one segment per three pixels of arc length, and at least four. A sweep of 0.6 pi at
    // radius 18 is 33.9 pixels long, so it gets 11 segments.
    int steps = std::max(4, static_cast<int>(std::abs(a1 - a0) * r / 3.f));
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * i / steps;
        pts.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    Polyline(pts, width, col);
}

namespace {
// Weighting colour by alpha before interpolation stops the hidden colour of transparent texels
// from bleeding into edges.
glm::vec4 Premultiplied(const mv::Texture& t, int x, int y) {
    glm::vec4 c = t.GetPixel(x, y);
    return {glm::vec3(c) * c.a, c.a};
}

glm::vec4 SampleBilinear(const mv::Texture& t, glm::vec2 uv) {
    // Texel centres lie at half positions. In a texture 4 wide, u = 0.5 gives p.x = 1.5, an equal
    // mix of texels 1 and 2.
    glm::vec2 p = uv * glm::vec2(t.width(), t.height()) - 0.5f;
    // Floor, not a plain cast, because p can be negative near the border; a cast would round -0.5
    // to 0 and make the blend factor negative.
    glm::ivec2 i(std::floor(p.x), std::floor(p.y));
    glm::vec2 f = p - glm::vec2(i);
    glm::vec4 a = glm::mix(Premultiplied(t, i.x, i.y), Premultiplied(t, i.x + 1, i.y), f.x);
    glm::vec4 b = glm::mix(Premultiplied(t, i.x, i.y + 1), Premultiplied(t, i.x + 1, i.y + 1), f.x);
    return glm::mix(a, b, f.y);
}
}  // namespace

void Canvas::Image(const mv::Texture& src, glm::vec2 min, glm::vec2 max) {
    int x0 = std::max(0, static_cast<int>(min.x)), y0 = std::max(0, static_cast<int>(min.y));
    int x1 = std::min(width_, static_cast<int>(std::ceil(max.x)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(max.y)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            glm::vec2 uv = (glm::vec2(x + 0.5f, y + 0.5f) - min) / (max - min);
            // Pixels whose centre falls outside the rectangle are skipped whole, so image borders
            // get no partial coverage.
            if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) continue;
            glm::vec4 s = SampleBilinear(src, uv);
            glm::vec4& d = px_[static_cast<size_t>(y) * width_ + x];
            d = s + d * (1.f - s.a);
        }
}

std::vector<uint8_t> Canvas::NearDrawn(int r) const {
    // Two sliding-window passes (rows, then columns) over "has any alpha".
    auto window = [r](const std::vector<int>& prefix, int i, int n) {
        // prefix[k] counts the marks in the first k cells, so the difference counts those from i -
        // r to i + r, clipped to the canvas. The cost per pixel does not depend on r.
        return prefix[std::min(n, i + r + 1)] - prefix[std::max(0, i - r)] > 0;
    };
    std::vector<uint8_t> rows(px_.size()), near(px_.size());
    std::vector<int> prefix(static_cast<size_t>(std::max(width_, height_)) + 1);
    for (int y = 0; y < height_; ++y) {
        const glm::vec4* row = px_.data() + static_cast<size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) prefix[x + 1] = prefix[x] + (row[x].a > 0.f);
        for (int x = 0; x < width_; ++x) rows[static_cast<size_t>(y) * width_ + x] = window(prefix, x, width_);
    }
    for (int x = 0; x < width_; ++x) {
        // The second pass counts the row results, not the alpha, which widens the horizontal reach
        // into a full square.
        for (int y = 0; y < height_; ++y) prefix[y + 1] = prefix[y] + rows[static_cast<size_t>(y) * width_ + x];
        for (int y = 0; y < height_; ++y) near[static_cast<size_t>(y) * width_ + x] = window(prefix, y, height_);
    }
    return near;
}

float Canvas::GrownAt(int x, int y, const std::vector<std::pair<glm::ivec2, float>>& disc) const {
    float best = 0.f;
    for (auto& [d, w] : disc) {
        int sx = x + d.x, sy = y + d.y;
        if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
        best = std::max(best, px_[static_cast<size_t>(sy) * width_ + sx].a * w);
        // Alpha and weight do not exceed 1 in normal use, so no later neighbour can beat this one.
        if (best >= 1.f) break;
    }
    return best;
}

void Canvas::Outline(float width, const glm::vec4& col) {
    // Dilation: each pixel takes the strongest covered neighbour within the width,
    // weighted by how far inside the disc that neighbour lies (a soft edge).
    int r = static_cast<int>(std::ceil(width + 0.5f));
    std::vector<std::pair<glm::ivec2, float>> disc;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float w = std::clamp(width + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
            if (w > 0) disc.push_back({{dx, dy}, w});
        }
    // Pixels with nothing drawn within reach grow nothing: skip their disc.
    std::vector<uint8_t> near = NearDrawn(r);
    // Growth goes to its own buffer and px_ stays untouched until the scan ends; otherwise the
    // border would grow from itself.
    std::vector<float> grown(px_.size(), 0.f);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            size_t i = static_cast<size_t>(y) * width_ + x;
            // A fully covered pixel hides its outline anyway.
            if (near[i] && px_[i].a < 0.999f) grown[i] = GrownAt(x, y, disc);
        }
    for (size_t i = 0; i < px_.size(); ++i) {
        float a = grown[i] * col.a;
        // Blends the border behind the drawing: it fills only the transparency left over. A pixel
        // of alpha 0.5 with an opaque border becomes 0.5 + 1 * 0.5 = 1.
        px_[i] = px_[i] + glm::vec4(glm::vec3(col) * a, a) * (1.f - px_[i].a);
    }
}

// Replaces the contents instead of blending, so a translucent colour leaves a translucent canvas.
void Canvas::Clear(const glm::vec4& col) {
    std::fill(px_.begin(), px_.end(), glm::vec4(glm::vec3(col) * col.a, col.a));
}

// Coordinates off the canvas read the nearest edge pixel. Zero alpha yields transparent black,
// which avoids dividing by zero.
glm::vec4 Canvas::At(int x, int y) const {
    glm::vec4 p = px_[static_cast<size_t>(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1)];
    return p.a > 0 ? glm::vec4(glm::vec3(p) / p.a, p.a) : glm::vec4(0.f);
}

void Canvas::CopyTo(mv::Texture& dst, int ox, int oy) const {
    // Writes the bytes straight into the part of dst it covers, rounded as SetPixel rounds.
    int x0 = std::max(0, -ox), y0 = std::max(0, -oy);
    int x1 = std::min(width_, dst.width() - ox), y1 = std::min(height_, dst.height() - oy);
    uint8_t* out = dst.pixels().data();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            glm::vec4 c = At(x, y);
            uint8_t* p = out + (static_cast<size_t>(oy + y) * dst.width() + ox + x) * 4;
            for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(std::clamp(c[k], 0.f, 1.f) * 255.f + 0.5f);
        }
    // The bytes were changed without going through SetPixel, so the texture has to be told.
    dst.MarkDirty();
}

std::shared_ptr<mv::Texture> Canvas::ToTexture(const std::string& name) const {
    auto t = std::make_shared<mv::Texture>(width_, height_, name);
    CopyTo(*t, 0, 0);
    return t;
}

glm::vec4 SampleTexture(const mv::Texture& t, glm::vec2 uv) {
    glm::vec4 p = SampleBilinear(t, uv);
    return p.a > 0 ? glm::vec4(glm::vec3(p) / p.a, p.a) : glm::vec4(0.f);
}

std::vector<glm::vec2> StarPoints(glm::vec2 c, float outer, float inner, int points, float rotation) {
    std::vector<glm::vec2> pts;
    // Equal radii need one point per corner; otherwise outer and inner points alternate, so five
    // points give ten vertices.
    bool star = inner != outer;
    int n = star ? points * 2 : points;
    for (int i = 0; i < n; ++i) {
        // The quarter turn back puts the first point straight up, because y grows downwards.
        float a = rotation - glm::half_pi<float>() + glm::two_pi<float>() * i / n;
        float r = star && (i % 2) ? inner : outer;
        pts.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return pts;
}

std::vector<glm::vec2> HeartPoints(glm::vec2 c, float size, int steps) {
    // The classic parametric heart, scaled so it spans about 2 * size.
    std::vector<glm::vec2> pts;
    for (int i = 0; i < steps; ++i) {
        float t = glm::two_pi<float>() * i / steps;
        float x = 16.f * std::pow(std::sin(t), 3.f);
        float y = 13.f * std::cos(t) - 5.f * std::cos(2 * t) - 2.f * std::cos(3 * t) - std::cos(4 * t);
        // Negating y turns the heart upright on a y-down canvas, and the shift by 2 roughly
        // centres it. At size 16 the lower tip, where y = -17, lands 15 pixels below c.
        pts.push_back(c + glm::vec2(x, -y - 2.f) * (size / 16.f));
    }
    return pts;
}

}  // namespace moonvale
