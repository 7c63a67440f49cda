#pragma once
// Draws a UiDrawList over the frame: canvas units mapped to pixels by
// canvasScale/canvasOffset, rectangle clips as scissor, circle clips in the
// fragment shader. Commands with the same texture and clip draw as one call,
// also when others lie between them, as long as a command moved earlier
// overlaps nothing it moves past (so the picture is the same). Mesh3D
// commands keep their place and draw their meshes in canvas space (see
// Renderer.h).
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderDevice.h"
#include "engine/render/UiDrawList.h"

namespace mv {

class MeshRenderer;

class UiPass {
public:
    // Draws the meshes under a Mesh3D command's root with the given projection.
    using MeshDrawer = std::function<void(const UiDrawCommand&, const glm::mat4& proj)>;
    explicit UiPass(RenderDevice& device) : dev_(device) {}
    void Draw(const UiDrawList& list, glm::ivec2 screen, const MeshDrawer& drawMeshes);
    // Draws a world-space canvas's list through viewProj * its model matrix,
    // behind whatever the scene drew nearer (depth tested, not written).
    void DrawWorld(const WorldUiList& world, const glm::mat4& viewProj);

    // Canvas space of Mesh3D: x right from the left edge, y up from the bottom
    // edge, z into the screen (|z| <= 10000), in canvas units.
    static glm::mat4 CanvasProjection(const UiDrawList& list, glm::ivec2 screen);

    // One draw: the commands merged into it (the first gives the state) and its
    // indices in the reordered index list; a Mesh3D command stands alone.
    struct Batch {
        const UiDrawCommand* command = nullptr;
        uint32_t firstIndex = 0, indexCount = 0;
        std::vector<glm::vec4> areas;  // canvas bounds of the merged commands
    };
    // Groups the list's commands into draws, in drawing order (exposed for tests).
    static std::vector<Batch> Plan(const UiDrawList& list, std::vector<uint32_t>& indices);

private:
    void Begin();
    void UseProgram(const UiDrawCommand& c);
    void ApplyClip(const UiClip& clip);

    RenderDevice& dev_;
    const UiDrawList* list_ = nullptr;
    glm::ivec2 screen_{0};
    GLuint prog_ = 0;
    std::vector<GLuint> primed_;  // programs given this frame's canvas uniforms
    std::vector<uint32_t> indices_;
};

}  // namespace mv
