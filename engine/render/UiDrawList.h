#pragma once
// What the UI toolkit hands the renderer each frame: textured, coloured
// triangles in canvas units (origin top left, y down), batched by texture and
// clip so that elements sharing an atlas draw together.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace mv {

class Transform;

struct UiVertex {
    glm::vec2 position;  // canvas units
    glm::vec2 uv;
    glm::vec4 color;
};

struct UiClip {
    bool rect = false;
    glm::vec4 rectArea{0.f};  // x, y, w, h in canvas units
    bool circle = false;
    glm::vec3 circleArea{0.f};  // centre x, centre y, radius in canvas units
    bool operator==(const UiClip& o) const {
        return rect == o.rect && circle == o.circle && rectArea == o.rectArea && circleArea == o.circleArea;
    }
};

struct UiDrawCommand {
    enum Kind { Triangles, Mesh3D } kind = Triangles;
    std::shared_ptr<Texture> texture;  // null: plain white
    bool alphaIsCoverage = false;      // glyph atlases keep coverage in alpha
    uint32_t firstIndex = 0, indexCount = 0;
    UiClip clip;
    // Mesh3D: a 3D object shown inside the UI (drawn with its own materials,
    // placed by its transform in canvas space).
    Transform* meshRoot = nullptr;
};

struct UiDrawList;
// A world-space canvas's list and where it stands: the matrix maps its canvas
// units (x right, y down from its top left) to world space.
struct WorldUiList {
    glm::mat4 model{1.f};
    const UiDrawList* list = nullptr;
};

struct UiDrawList {
    glm::vec2 canvasSize{1080.f, 1920.f};  // reference units the list is laid out in
    float canvasScale = 1.f;               // screen pixels per canvas unit
    glm::vec2 canvasOffset{0.f};           // screen pixels of letterbox at the top left
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace mv
