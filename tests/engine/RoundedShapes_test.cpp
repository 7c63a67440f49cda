// The rounded boxes the figures are made of: RoundedBlock spends its triangles
// on the rounded edges only, and must still be a closed, truly rounded surface
// mapped like RoundedBox.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace {
using mv::Mesh;

struct Shape {
    const char* what;
    glm::vec3 size;
    float radius;
    int segments;
};

const Shape kShapes[] = {
    {"a figure's hand", {0.2f, 0.5f, 0.24f}, 0.044f, 2},
    {"a head", {0.96f, 0.84f, 0.84f}, 0.18f, 2},
    {"a thin hair strand", {0.03f, 0.03f, 0.42f}, 0.01f, 1},
    {"round all the way (radius = half the smallest side)", {0.4f, 0.2f, 0.3f}, 0.1f, 3},
    {"a radius past half the smallest side is clamped", {0.4f, 0.2f, 0.3f}, 0.5f, 2},
    {"no rounding at all", {1.f, 2.f, 3.f}, 0.f, 1},
};

float Clamped(const Shape& s) { return std::min({s.radius, s.size.x * 0.5f, s.size.y * 0.5f, s.size.z * 0.5f}); }

TEST(RoundedBlock, EveryVertexLiesOnTheRoundedSurfaceWithItsNormal) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        auto m = Mesh::RoundedBlock(s.size, s.radius, s.segments);
        const float r = Clamped(s);
        const glm::vec3 h = s.size * 0.5f, inner = h - glm::vec3(r);
        const int perAxis = 2 * s.segments + 1;
        EXPECT_EQ(m->indices.size(), static_cast<size_t>(6 * perAxis * perAxis * 6));
        EXPECT_EQ(m->vertices.size() % 6, 0u);
        for (const mv::Vertex& v : m->vertices) {
            const glm::vec3 c = glm::clamp(v.position, -inner, inner);
            EXPECT_NEAR(glm::length(v.position - c), r, 1e-5f);
            EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-5f);
            if (r > 0.f) {
                EXPECT_LT(glm::length((v.position - c) / r - v.normal), 1e-4f);
            }
            EXPECT_GE(v.uv.x, 0.f);
            EXPECT_LE(v.uv.x, 1.f);
            EXPECT_GE(v.uv.y, 0.f);
            EXPECT_LE(v.uv.y, 1.f);
        }
        EXPECT_LT(glm::length(m->boundsMax - h), 1e-5f);
        EXPECT_LT(glm::length(m->boundsMin + h), 1e-5f);
    }
}

TEST(RoundedBlock, IsClosedWithNoCracksAlongTheFacesSeams) {
    // Every edge of a triangle with area is shared by exactly one other such
    // triangle, running the other way (positions compared, not indices).
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        auto m = Mesh::RoundedBlock(s.size, s.radius, s.segments);
        auto key = [](glm::vec3 p) {
            return std::make_tuple(std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f));
        };
        using Key = decltype(key(glm::vec3(0)));
        std::map<std::pair<Key, Key>, int> edges;
        for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
            glm::vec3 p[3];
            for (int k = 0; k < 3; ++k) p[k] = m->vertices[m->indices[t + k]].position;
            if (glm::length(glm::cross(p[1] - p[0], p[2] - p[0])) < 1e-9f) continue;
            for (int k = 0; k < 3; ++k) {
                Key a = key(p[k]), b = key(p[(k + 1) % 3]);
                if (a != b) ++edges[{a, b}];
            }
        }
        int open = 0;
        for (const auto& [e, n] : edges)
            if (n != 1 || !edges.count({e.second, e.first})) ++open;
        EXPECT_EQ(open, 0);
    }
}

TEST(RoundedBlock, TurnsEachEdgeInEvenStepsAndKeepsTheFlatMiddleOneQuad) {
    // Across the front face's middle row, the normals turn away from +Z by
    // 45 / segments degrees a step towards each side edge; only the middle is flat.
    for (int segments : {1, 2, 3}) {
        SCOPED_TRACE(segments);
        auto m = Mesh::RoundedBlock({1.f, 1.f, 1.f}, 0.2f, segments);
        const int perAxis = 2 * segments + 2;  // vertices a row
        const int row = segments;              // the row just below the flat middle's top
        std::vector<float> angles;
        for (int i = 0; i < perAxis; ++i) {
            const glm::vec3 n = m->vertices[static_cast<size_t>(row * perAxis + i)].normal;
            angles.push_back(glm::degrees(std::atan2(std::abs(n.x), n.z)));
        }
        for (int i = 0; i < perAxis; ++i) {
            const int fromMiddle = i < perAxis / 2 ? segments - i : i - (segments + 1);
            EXPECT_NEAR(angles[static_cast<size_t>(i)], 45.f * fromMiddle / segments, 0.01f) << "column " << i;
        }
    }
}

TEST(RoundedBlock, MapsEachFaceAsRoundedBoxDoes) {
    // The same face order and the same texture coordinate at a face's corners
    // and centre, so skins painted for one fit the other.
    auto block = Mesh::RoundedBlock({0.5f, 0.8f, 0.3f}, 0.06f, 2);
    auto box = Mesh::RoundedBox({0.5f, 0.8f, 0.3f}, 0.06f, 2);
    const size_t blockFace = block->vertices.size() / 6, boxFace = box->vertices.size() / 6;
    const int blockSide = static_cast<int>(std::lround(std::sqrt(static_cast<double>(blockFace))));
    const int boxSide = static_cast<int>(std::lround(std::sqrt(static_cast<double>(boxFace))));
    for (int f = 0; f < 6; ++f) {
        auto at = [&](const Mesh& m, size_t face, int side, int i, int j) {
            return m.vertices[f * face + static_cast<size_t>(j * side + i)];
        };
        for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const mv::Vertex a = at(*block, blockFace, blockSide, i * (blockSide - 1), j * (blockSide - 1));
            const mv::Vertex b = at(*box, boxFace, boxSide, i * (boxSide - 1), j * (boxSide - 1));
            EXPECT_LT(glm::length(a.uv - b.uv), 1e-6f) << "face " << f;
            EXPECT_LT(glm::length(a.position - b.position), 1e-5f) << "face " << f;
        }
    }
}

}  // namespace
