/*
 * Generates simple solids and merges them into one mesh with a sub-mesh per colour. Add finds or
 * creates the colour's slot, and AppendToSubMesh puts the transformed shape into it. Sub-mesh,
 * colour and material with the same index belong together throughout. ApplyTo then gives an object
 * that mesh and its materials.
 */
#include "content/rig/ShapeBuilder.h"

#include <cmath>
#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/art/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace moonvale {

// Scales first, then turns, then moves, so the scale follows the shape's own axes: (1, 0, 0) with
// scale 2 and position (0, 1, 0) ends at (2, 1, 0).
glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDeg, glm::vec3 scale) {
    glm::mat4 t = glm::translate(glm::mat4(1.f), position);
    t *= glm::mat4_cast(mv::Transform::FromEuler(eulerDeg));
    return glm::scale(t, scale);
}

namespace {
// Gives the triangle three vertices of its own, so neighbouring faces can differ in normals and
// texture coordinates.
void Tri(mv::Mesh& m, mv::Vertex a, mv::Vertex b, mv::Vertex c) {
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}
}  // namespace

// Centred on the origin, with the tip at half the height up and the base as far down. The height
// must not be zero, as the slope divides by it.
std::shared_ptr<mv::Mesh> Cone(float radius, float height, int seg) {
    auto m = std::make_shared<mv::Mesh>();
    m->name = "Cone";
    // The side's normal rises by radius / height for each unit outwards: 0.44 for a radius of 0.08
    // and a height of 0.18.
    float h = height * 0.5f, slope = radius / height;
    glm::vec3 tip(0, h, 0);
    for (int s = 0; s < seg; ++s) {
        float a0 = glm::two_pi<float>() * s / seg, a1 = glm::two_pi<float>() * (s + 1) / seg;
        glm::vec3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
        glm::vec3 n0 = glm::normalize(d0 + glm::vec3(0, slope, 0)), n1 = glm::normalize(d1 + glm::vec3(0, slope, 0));
        // The tip has no single normal, so each side uses the average of its two edges.
        glm::vec3 nt = glm::normalize(n0 + n1);
        // Counter-clockwise seen from outside.
        Tri(*m, {d0 * radius - glm::vec3(0, h, 0), n0, {0, 1}}, {d1 * radius - glm::vec3(0, h, 0), n1, {1, 1}},
            {tip, nt, {0.5f, 0}});
        // The rim points come in reverse order here, so the base faces down.
        Tri(*m, {glm::vec3(0, -h, 0), {0, -1, 0}, {0.5f, 0.5f}}, {d1 * radius - glm::vec3(0, h, 0), {0, -1, 0}, {1, 1}},
            {d0 * radius - glm::vec3(0, h, 0), {0, -1, 0}, {0, 1}});
    }
    m->RecalculateBounds();
    return m;
}

// A ring around the y axis: radius reaches the tube's centre, so the outer edge is at radius +
// tube.
std::shared_ptr<mv::Mesh> Torus(float radius, float tube, int seg, int sides) {
    auto m = std::make_shared<mv::Mesh>();
    m->name = "Torus";
    // Both loops include the end value, repeating the first vertices at the seam so that texture
    // coordinates can reach 1.
    for (int i = 0; i <= seg; ++i) {
        float a = glm::two_pi<float>() * i / seg;
        glm::vec3 dir(std::sin(a), 0, std::cos(a));
        for (int j = 0; j <= sides; ++j) {
            float b = glm::two_pi<float>() * j / sides;
            glm::vec3 n = dir * std::cos(b) + glm::vec3(0, std::sin(b), 0);
            m->vertices.push_back({dir * radius + n * tube, n, {i / float(seg), j / float(sides)}});
        }
    }
    for (int i = 0; i < seg; ++i)
        for (int j = 0; j < sides; ++j) {
            // A ring of the tube holds sides + 1 vertices, so b is the same point on the next
            // ring: with 8 sides, i = 1 and j = 2 give a = 11 and b = 20.
            uint32_t a = i * (sides + 1) + j, b = a + sides + 1;
            m->indices.insert(m->indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    m->RecalculateBounds();
    return m;
}

// Fans the front and back out from the average of the points, so every edge must be visible from
// there, as in a star or heart. Neighbouring points must differ, the last and first included, or
// an edge has no normal. Fewer than three points give an empty mesh.
std::shared_ptr<mv::Mesh> Extrude(const std::vector<glm::vec2>& outline, float depth) {
    auto m = std::make_shared<mv::Mesh>();
    m->name = "Extrude";
    if (outline.size() < 3) return m;
    glm::vec2 c(0.f);
    for (auto& p : outline) c += p;
    c /= float(outline.size());
    // Orientation of the outline, so the faces end up counter-clockwise from outside.
    float area = 0;
    // Sums to twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 2, and the same
    // points backwards give -2.
    for (size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    float h = depth * 0.5f;
    for (size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Swapping each edge's ends has the effect of walking the outline the other way.
        if (area < 0) std::swap(a, b);
        glm::vec3 A(a, 0), B(b, 0), C(c, 0), z(0, 0, h);
        Tri(*m, {C + z, {0, 0, 1}, {0.5f, 0.5f}}, {A + z, {0, 0, 1}, {0, 0}}, {B + z, {0, 0, 1}, {1, 0}});
        Tri(*m, {C - z, {0, 0, -1}, {0.5f, 0.5f}}, {B - z, {0, 0, -1}, {1, 0}}, {A - z, {0, 0, -1}, {0, 0}});
        glm::vec2 e = b - a;
        // Points outwards for a counter-clockwise outline: the bottom edge (1, 0) gives (0, -1).
        glm::vec3 n = glm::normalize(glm::vec3(e.y, -e.x, 0));
        Tri(*m, {A + z, n, {0, 0}}, {A - z, n, {0, 1}}, {B - z, n, {1, 1}});
        Tri(*m, {A + z, n, {0, 0}}, {B - z, n, {1, 1}}, {B + z, n, {1, 0}});
    }
    m->RecalculateBounds();
    return m;
}

// An index past the last sub-mesh adds a new one at the end.
void AppendToSubMesh(mv::Mesh& mesh, int subMesh, const mv::Mesh& shape, const glm::mat4& place) {
    if (subMesh >= static_cast<int>(mesh.subMeshes.size())) {
        mesh.AppendSubMesh(shape, place);
        return;
    }
    // Insert the shape's indices at the end of that sub-mesh and shift the later ones.
    uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scales; a zero scale has no
    // inverse.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(place)));
    for (mv::Vertex v : shape.vertices) {
        v.position = glm::vec3(place * glm::vec4(v.position, 1.f));
        v.normal = glm::normalize(nm * v.normal);
        mesh.vertices.push_back(v);
    }
    mv::SubMesh& sm = mesh.subMeshes[subMesh];
    std::vector<uint32_t> added;
    for (uint32_t i : shape.indices) added.push_back(base + i);
    // Has to come before indexCount grows, as the old count marks the insertion point. With ranges
    // {0, 6} and {6, 3}, adding 3 indices to the first inserts at 6 and leaves {0, 9} and {9, 3}.
    mesh.indices.insert(mesh.indices.begin() + sm.firstIndex + sm.indexCount, added.begin(), added.end());
    sm.indexCount += static_cast<uint32_t>(added.size());
    for (size_t k = subMesh + 1; k < mesh.subMeshes.size(); ++k)
        mesh.subMeshes[k].firstIndex += static_cast<uint32_t>(added.size());
    mesh.ExtendBounds(base);
    ++mesh.version;
}

// Colours match only when exactly equal. A new one gets the next free slot, which is also the next
// sub-mesh, so the shape opens that sub-mesh.
ShapeBuilder& ShapeBuilder::Add(const std::shared_ptr<mv::Mesh>& shape, const glm::mat4& place, const glm::vec4& colour) {
    auto it = std::find(colours_.begin(), colours_.end(), colour);
    int slot = static_cast<int>(it - colours_.begin());
    if (it == colours_.end()) {
        colours_.push_back(colour);
        auto mat = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
        mat->color = colour;
        mat->mainTexture = ArtLibrary::White();
        materials_.push_back(mat);
    }
    AppendToSubMesh(*mesh_, slot, *shape, place);
    return *this;
}

// Hands over the shared mesh and materials, not copies, so objects given the same builder change
// together. A renderer already present is reused.
void ShapeBuilder::ApplyTo(mv::GameObject& obj) const {
    auto* r = obj.GetComponent<mv::MeshRenderer>();
    if (!r) r = obj.AddComponent<mv::MeshRenderer>();
    r->mesh = mesh_;
    r->materials = materials_;
}

}  // namespace moonvale
