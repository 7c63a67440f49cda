#pragma once
// Vertices a graphic emits in its own y-up space; the UI system maps them to
// the canvas and appends them to the draw list.
#include <cstdint>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace mv {

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t Add(glm::vec2 p, glm::vec2 uv, glm::vec4 c) {
        vertices.push_back({p, uv, c});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void Append(const UiMesh& other) {
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        if (base == 0) {
            indices.insert(indices.end(), other.indices.begin(), other.indices.end());
            return;
        }
        for (uint32_t i : other.indices) indices.push_back(base + i);
    }
    // An axis-aligned quad: rect x, y (bottom left), w, h; uv u0, v0 (top left), u1, v1.
    void Quad(glm::vec4 r, glm::vec4 uv, glm::vec4 c) {
        uint32_t bl = Add({r.x, r.y}, {uv.x, uv.w}, c), br = Add({r.x + r.z, r.y}, {uv.z, uv.w}, c);
        uint32_t tr = Add({r.x + r.z, r.y + r.w}, {uv.z, uv.y}, c), tl = Add({r.x, r.y + r.w}, {uv.x, uv.y}, c);
        Triangle(bl, br, tr);
        Triangle(bl, tr, tl);
    }
};

}  // namespace mv
