#pragma once
// A small 2D raster for procedural art: anti-aliased shapes from signed
// distances, composited over a float RGBA buffer, and an outline grown by
// dilating what has been drawn. Coordinates are pixels, origin top left,
// y down (as texture rows are stored).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace moonvale {

// Signed distance in pixels from a point to a shape (negative inside).
using Sdf = std::function<float(glm::vec2)>;
// The colour a fill paints at a point (straight alpha).
using Paint = std::function<glm::vec4(glm::vec2)>;

namespace sdf {
float Circle(glm::vec2 p, glm::vec2 c, float r);
float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 radii);
float RoundRect(glm::vec2 p, glm::vec2 min, glm::vec2 max, float r);
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& pts);
}  // namespace sdf

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // The core fill: paints where sdf < 0 inside box (min x, min y, max x, max y).
    void Fill(const Sdf& shape, glm::vec4 box, const Paint& paint);
    void Fill(const Sdf& shape, glm::vec4 box, const glm::vec4& colour);
    // The same fill for any callables; the built-in shapes use it so that no
    // pixel pays for a std::function call.
    template <typename Shape, typename PaintFn>
    void FillWith(const Shape& shape, glm::vec4 box, const PaintFn& paint);

    void Circle(glm::vec2 c, float r, const glm::vec4& colour);
    void Ellipse(glm::vec2 c, glm::vec2 radii, const glm::vec4& colour);
    void RoundRect(glm::vec2 min, glm::vec2 max, float r, const glm::vec4& colour);
    void Polygon(const std::vector<glm::vec2>& pts, const glm::vec4& colour);
    void Line(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& colour);
    void Polyline(const std::vector<glm::vec2>& pts, float width, const glm::vec4& colour);
    void Ring(glm::vec2 c, float r, float width, const glm::vec4& colour);
    // A stroked arc from angle a0 to a1 (radians, 0 = +x, growing clockwise on screen).
    void Arc(glm::vec2 c, float r, float a0, float a1, float width, const glm::vec4& colour);

    // Draws a texture (straight alpha) into the rectangle min..max, sampled bilinearly.
    void Image(const mv::Texture& src, glm::vec2 min, glm::vec2 max);
    // Grows a border of the given width around everything drawn so far and puts it behind.
    void Outline(float width, const glm::vec4& colour);
    void Clear(const glm::vec4& colour);

    glm::vec4 At(int x, int y) const;  // straight alpha
    void CopyTo(mv::Texture& dst, int x, int y) const;
    std::shared_ptr<mv::Texture> ToTexture(const std::string& name) const;

private:
    // Per pixel: whether anything drawn lies within the (2r+1)-square around it.
    std::vector<uint8_t> NearDrawn(int r) const;
    float GrownAt(int x, int y, const std::vector<std::pair<glm::ivec2, float>>& disc) const;

    int width_, height_;
    std::vector<glm::vec4> px_;  // premultiplied alpha
};

template <typename Shape, typename PaintFn>
void Canvas::FillWith(const Shape& shape, glm::vec4 box, const PaintFn& paint) {
    int x0 = std::max(0, static_cast<int>(std::floor(box.x - 1.5f)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.y - 1.5f)));
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(box.z + 1.5f)));
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(box.w + 1.5f)));
    for (int y = y0; y <= y1; ++y) {
        glm::vec4* row = px_.data() + static_cast<size_t>(y) * width_;
        for (int x = x0; x <= x1; ++x) {
            glm::vec2 p(x + 0.5f, y + 0.5f);
            float cover = std::clamp(0.5f - shape(p), 0.f, 1.f);
            if (cover <= 0.f) continue;
            glm::vec4 c = paint(p);
            float a = c.a * cover;
            glm::vec4& d = row[x];
            d = glm::vec4(glm::vec3(c) * a, a) + d * (1.f - a);
        }
    }
}

// Points of a regular star or polygon (inner == outer gives a polygon).
std::vector<glm::vec2> StarPoints(glm::vec2 c, float outer, float inner, int points, float rotation = 0.f);
// Bilinear sample of a texture at uv (0..1, v down), straight alpha.
glm::vec4 SampleTexture(const mv::Texture& t, glm::vec2 uv);
std::vector<glm::vec2> HeartPoints(glm::vec2 c, float size, int steps = 48);

}  // namespace moonvale
