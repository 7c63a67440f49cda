/*
 * Builds the procedural meshes and keeps bounds and sub-mesh ranges in step with the vertex and
 * index arrays. Each shape function fills a new mesh and finishes by recalculating its bounds. Box
 * and Quad go through AddQuad, while the two rounded boxes share RoundedFaces and differ in the
 * grid lines they hand it. In every shape the cross product of a triangle's first two edges points
 * along the outward normal, and MeshPass relies on that winding when it culls back faces.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace mv {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) { boundsMin = boundsMax = glm::vec3(0); return; }
    // Starting from a real vertex instead of zero keeps the origin out of the box of a mesh that
    // lies away from it.
    boundsMin = boundsMax = vertices[0].position;
    for (auto& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

// This can only grow the box, so after moving or removing earlier vertices a full recalculation is
// needed. Starting at 0 can't extend, because the old box may not belong to these vertices at all.
void Mesh::ExtendBounds(size_t first) {
    if (first == 0) return RecalculateBounds();
    for (size_t i = first; i < vertices.size(); ++i) {
        boundsMin = glm::min(boundsMin, vertices[i].position);
        boundsMax = glm::max(boundsMax, vertices[i].position);
    }
}

SubMesh Mesh::GetSubMesh(int i) const {
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    // An index out of range gives a range of zero indices, so drawing it draws nothing.
    if (i < 0 || i >= static_cast<int>(subMeshes.size())) return {};
    return subMeshes[i];
}

void Mesh::AppendSubMesh(const Mesh& other, const glm::mat4& m) {
    // An empty list stands for one sub-mesh of all indices, so that range must be written down
    // before another is added. For a mesh of 36 indices the list becomes {0, 36} and then {36, n};
    // without this step the old triangles would belong to no sub-mesh.
    if (subMeshes.empty() && !indices.empty()) subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    uint32_t base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    // Scaling x by 2 turns the normal direction (1, 1, 0) into (0.5, 1, 0), which is then
    // normalized. The matrix must be invertible.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(m * glm::vec4(v.position, 1.f));
        v.normal = glm::normalize(nm * v.normal);
        vertices.push_back(v);
    }
    SubMesh sm{static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(other.indices.size())};
    // The other mesh's indices count from its own first vertex, so they shift by the vertices
    // already here. Any sub-meshes it has are merged into the one new range.
    for (uint32_t i : other.indices) indices.push_back(base + i);
    subMeshes.push_back(sm);
    RecalculateBounds();
    ++version;
}

namespace {
// u and v are half edges, so the quad measures twice their lengths. Texture v runs from 1 at the
// -v edge to 0 at the +v edge.
void AddQuad(Mesh& m, glm::vec3 c, glm::vec3 u, glm::vec3 v, glm::vec3 n) {
    uint32_t b = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({c - u - v, n, {0, 1}});
    m.vertices.push_back({c + u - v, n, {1, 1}});
    m.vertices.push_back({c + u + v, n, {1, 0}});
    m.vertices.push_back({c - u + v, n, {0, 0}});
    // Counter-clockwise seen from the side the normal points to.
    if (glm::dot(glm::cross(u, v), n) > 0) m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    else m.indices.insert(m.indices.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
}
}  // namespace

// Each face has its own four vertices, 24 in all, because a shared corner could hold only one
// normal and the edges would shade as if rounded.
std::shared_ptr<Mesh> Mesh::Box(glm::vec3 s) {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    glm::vec3 h = s * 0.5f;
    AddQuad(*m, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
    AddQuad(*m, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1});
    AddQuad(*m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0});
    AddQuad(*m, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, {-1, 0, 0});
    AddQuad(*m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0});
    AddQuad(*m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, {0, -1, 0});
    m->RecalculateBounds();
    return m;
}

namespace {
// The six faces of a box of half size h with edges rounded by r, each a grid
// over the face pushed out to the rounded surface: every vertex is the inner
// box point nearest to it plus r along the normal. grid(axis) gives the grid
// lines along a world axis (0 x, 1 y, 2 z) as fractions of h in [-1, 1]. Faces
// in the order +Z, -Z, +X, -X, +Y, -Y, all with the same number of vertices.
template <typename Grid>
void RoundedFaces(Mesh& m, glm::vec3 h, float r, Grid grid) {
    // r must not exceed the smallest half size, or the lower clamp limit below would pass the
    // upper one. Both callers clamp it first.
    const glm::vec3 inner = h - glm::vec3(r);
    const glm::vec3 axes[6][3] = {
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    auto axisOf = [](glm::vec3 a) { return a.x != 0.f ? 0 : a.y != 0.f ? 1 : 2; };
    for (auto& ax : axes) {
        const std::vector<float>& us = grid(axisOf(ax[1]));
        const std::vector<float>& vs = grid(axisOf(ax[2]));
        const int nu = static_cast<int>(us.size()) - 1, nv = static_cast<int>(vs.size()) - 1;
        uint32_t base = static_cast<uint32_t>(m.vertices.size());
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                float u = us[i], v = vs[j];
                glm::vec3 p = ax[0] * h + ax[1] * (u * h) + ax[2] * (v * h);
                // With h 1 and r 0.25, the flat point (1, 1, 0) clamps to (0.75, 0.75, 0). The
                // normal is then (0.707, 0.707, 0) and the vertex lands at about (0.927, 0.927,
                // 0).
                glm::vec3 c = glm::clamp(p, -inner, inner);
                glm::vec3 d = p - c;
                // With r 0 the point and its clamped copy coincide, so there is no direction to
                // normalize and the face's own normal gives a sharp box.
                glm::vec3 nrm = glm::length(d) > 1e-6f ? glm::normalize(d) : ax[0];
                m.vertices.push_back({c + nrm * r, nrm, {(u + 1.f) * 0.5f, 1.f - (v + 1.f) * 0.5f}});
            }
        // For +Z, (-1, 0, 0) x (0, 1, 0) is (0, 0, -1), against the normal, so the corners are
        // taken in the other order to face outwards.
        bool flip = glm::dot(glm::cross(ax[1], ax[2]), ax[0]) < 0;
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                uint32_t a = base + j * (nu + 1) + i, b = a + 1, c = a + nu + 1, d = c + 1;
                if (!flip) m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
                else m.indices.insert(m.indices.end(), {a, d, b, a, c, d});
            }
    }
    m.RecalculateBounds();
}
}  // namespace

std::shared_ptr<Mesh> Mesh::RoundedBox(glm::vec3 s, float r, int seg) {
    auto m = std::make_shared<Mesh>();
    m->name = "RoundedBox";
    glm::vec3 h = s * 0.5f;
    // A radius above half the shortest side would turn the inner box inside out.
    r = std::clamp(r, 0.f, std::min({h.x, h.y, h.z}));
    // The same even grid on every face, whatever the part of it the rounding takes.
    const int n = std::max(2, seg * 2 + 2);
    std::vector<float> even;
    // With seg 3, n is 8: nine lines from -1 to 1 in steps of 0.25, and 128 triangles a face.
    for (int i = 0; i <= n; ++i) even.push_back(-1.f + 2.f * i / n);
    RoundedFaces(*m, h, r, [&](int) -> const std::vector<float>& { return even; });
    return m;
}

std::shared_ptr<Mesh> Mesh::RoundedBlock(glm::vec3 s, float r, int seg) {
    auto m = std::make_shared<Mesh>();
    m->name = "RoundedBlock";
    glm::vec3 h = s * 0.5f;
    r = std::clamp(r, 0.f, std::min({h.x, h.y, h.z}));
    // seg divides the angle below, so it has to be at least 1.
    seg = std::max(1, seg);
    // Along each axis: one flat span in the middle, then seg lines across each
    // rounded band at even angles (a face's band turns the first 45 degrees of
    // the edge, its neighbour's the other 45).
    std::array<std::vector<float>, 3> grid;
    for (int a = 0; a < 3; ++a) {
        const float inner = h[a] - r;
        std::vector<float> side;  // from the flat span's end outwards
        // A face lies r beyond the inner box, so an offset of r x tan(angle) is pushed out at
        // exactly that angle. With r 1 and seg 2 the offsets are 0, 0.414 and 1. The last line
        // uses h itself instead of relying on tan to give exactly 1.
        for (int k = 0; k <= seg; ++k)
            side.push_back(k == seg ? h[a] : inner + r * std::tan(glm::quarter_pi<float>() * k / seg));
        const float scale = h[a] > 0.f ? 1.f / h[a] : 0.f;  // a flat box: every line at the middle
        // The mirrored half goes in reversed so the lines run in ascending order. With seg 2 there
        // are six lines on every axis, hence five spans and 50 triangles a face; equal counts keep
        // the faces' vertex counts equal.
        for (auto it = side.rbegin(); it != side.rend(); ++it) grid[a].push_back(-*it * scale);
        for (float t : side) grid[a].push_back(t * scale);
    }
    RoundedFaces(*m, h, r, [&](int a) -> const std::vector<float>& { return grid[a]; });
    return m;
}

// Both seg and rings must be at least 1, since angles and UVs divide by them.
std::shared_ptr<Mesh> Mesh::Sphere(float radius, int seg, int rings) {
    auto m = std::make_shared<Mesh>();
    m->name = "Sphere";
    for (int r = 0; r <= rings; ++r) {
        float phi = glm::pi<float>() * r / rings;
        // The last column repeats the first position with u 1 instead of 0, otherwise the final
        // strip would run the texture backwards. The defaults give 13 rows of 17 vertices.
        for (int s = 0; s <= seg; ++s) {
            float th = glm::two_pi<float>() * s / seg;
            glm::vec3 n(std::sin(phi) * std::sin(th), std::cos(phi), std::sin(phi) * std::cos(th));
            m->vertices.push_back({n * radius, n, {s / float(seg), r / float(rings)}});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < seg; ++s) {
            // a is a vertex and b the one below it in the next row. At the poles a whole row
            // shares one point, so one triangle of each cell there has no area.
            uint32_t a = r * (seg + 1) + s, b = a + seg + 1;
            m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int seg) {
    auto m = std::make_shared<Mesh>();
    m->name = "Capsule";
    // height includes both caps. If it is less than twice the radius there is no straight part and
    // the shape is a sphere.
    float half = std::max(0.f, height * 0.5f - radius);
    // Rounding down to an even count puts a row exactly on the equator, where the halves split.
    // seg must be at least 2, or rings is 0 and the angle divides by it.
    int rings = seg / 2 * 2;
    for (int r = 0; r <= rings + 1; ++r) {
        // Upper hemisphere rings 0..rings/2, lower from rings/2+1.
        int rr = r <= rings / 2 ? r : r - 1;
        float phi = glm::pi<float>() * rr / rings;
        float yOff = r <= rings / 2 ? half : -half;
        for (int s = 0; s <= seg; ++s) {
            float th = glm::two_pi<float>() * s / seg;
            glm::vec3 n(std::sin(phi) * std::sin(th), std::cos(phi), std::sin(phi) * std::cos(th));
            glm::vec3 p = n * radius + glm::vec3(0, yOff, 0);
            m->vertices.push_back({p, n, {s / float(seg), 0.5f - p.y / std::max(height, 1e-3f)}});
        }
    }
    // There are rings + 2 rows because the equator is written twice, once at +half and once at
    // -half. With seg 16 those are rows 8 and 9, and the strip between them is the straight side.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s < seg; ++s) {
            uint32_t a = r * (seg + 1) + s, b = a + seg + 1;
            m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int seg) {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    float h = height * 0.5f;
    for (int s = 0; s <= seg; ++s) {
        float th = glm::two_pi<float>() * s / seg;
        glm::vec3 n(std::sin(th), 0, std::cos(th));
        m->vertices.push_back({n * radius + glm::vec3(0, h, 0), n, {s / float(seg), 0}});
        m->vertices.push_back({n * radius - glm::vec3(0, h, 0), n, {s / float(seg), 1}});
    }
    for (int s = 0; s < seg; ++s) {
        // Top and bottom vertices alternate, so column s starts at 2s and the next column at 2s +
        // 2.
        uint32_t a = s * 2;
        m->indices.insert(m->indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    // The caps repeat the rim positions because their normals point along Y, while those of the
    // side point outwards.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? h : -h;
        glm::vec3 n(0, cap == 0 ? 1 : -1, 0);
        uint32_t centre = static_cast<uint32_t>(m->vertices.size());
        m->vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
        for (int s = 0; s <= seg; ++s) {
            float th = glm::two_pi<float>() * s / seg;
            m->vertices.push_back({{std::sin(th) * radius, y, std::cos(th) * radius}, n,
                                   {0.5f + 0.5f * std::sin(th), 0.5f + 0.5f * std::cos(th)}});
        }
        for (int s = 0; s < seg; ++s) {
            uint32_t a = centre + 1 + s;
            // Seen from below the rim runs the other way round, so the bottom fan swaps its last
            // two corners.
            if (cap == 0) m->indices.insert(m->indices.end(), {centre, a, a + 1});
            else m->indices.insert(m->indices.end(), {centre, a + 1, a});
        }
    }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Plane(glm::vec2 size, int div) {
    auto m = std::make_shared<Mesh>();
    m->name = "Plane";
    div = std::max(1, div);
    for (int j = 0; j <= div; ++j)
        for (int i = 0; i <= div; ++i) {
            float u = i / float(div), v = j / float(div);
            // The sheet faces +Y, and texture v is 1 along the -Z edge and 0 along the +Z edge.
            m->vertices.push_back({{(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, 1 - v}});
        }
    for (int j = 0; j < div; ++j)
        for (int i = 0; i < div; ++i) {
            uint32_t a = j * (div + 1) + i, b = a + 1, c = a + div + 1, d = c + 1;
            m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
        }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad(glm::vec2 size) {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    // Here u x v points to +Z, against the normal, so AddQuad picks its second index order.
    AddQuad(*m, {0, 0, 0}, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, {0, 0, -1});
    m->RecalculateBounds();
    return m;
}

}  // namespace mv
