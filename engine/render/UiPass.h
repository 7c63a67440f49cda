#pragma once
// Draws a UiDrawList over the frame: canvas units mapped to pixels by
// canvasScale/canvasOffset, rectangle clips as scissor, circle clips in the
// fragment shader. Adjacent commands with the same texture and clip draw as
// one call. Mesh3D commands draw their meshes in canvas space (see Renderer.h).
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

    // Canvas space of Mesh3D: x right from the left edge, y up from the bottom
    // edge, z into the screen (|z| <= 10000), in canvas units.
    static glm::mat4 CanvasProjection(const UiDrawList& list, glm::ivec2 screen);

private:
    void Begin(const UiDrawList& list, glm::ivec2 screen);
    void ApplyClip(const UiClip& clip, const UiDrawList& list, glm::ivec2 screen);

    RenderDevice& dev_;
    GLuint prog_ = 0;
};

}  // namespace mv
