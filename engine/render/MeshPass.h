#pragma once
// Draws the 3D part of one view: opaque meshes batched into instanced draws
// (same mesh, sub-mesh and material), then the sky (only where nothing opaque
// was drawn, by the depth test), then transparent meshes and particle systems
// back to front. Renderers whose mesh bounds lie outside the view are skipped.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderDevice.h"

namespace mv {

class MeshRenderer;
class ParticleSystem;

struct RenderView {
    glm::mat4 view{1.f}, proj{1.f};
    glm::vec3 position{0.f}, forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
    int cullingMask = ~0;
    bool sky = false;
};

struct SceneLighting {
    glm::vec3 direction{0, -1, 0};  // the way the light travels
    glm::vec3 color{0.f};           // zero: light off
    glm::vec3 ambient{0.f};
};

class MeshPass {
public:
    explicit MeshPass(RenderDevice& device) : dev_(device) {}
    void Draw(const RenderView& view, const SceneLighting& light, const std::vector<MeshRenderer*>& renderers,
              const std::vector<ParticleSystem*>& particles);

private:
    struct Item {
        const Mesh* mesh;  // the renderer's mesh or its stand-in
        const std::shared_ptr<mv::Mesh>* meshRef;
        int sub;
        const Material* material;
        const MeshRenderer* renderer;
        glm::mat4 model;
        float distance;
    };
    void Collect(const RenderView& v, const std::vector<MeshRenderer*>& renderers);
    void DrawOpaque();
    void DrawTransparent(const RenderView& v, const std::vector<ParticleSystem*>& particles);
    void DrawRun(const Item* first, int count);
    void BindMeshPrograms(const RenderView& v, const SceneLighting& l);
    void ApplyMaterial(const Material& m, const MeshRenderer& r, int sub);
    void DrawSky(const RenderView& v);
    void DrawParticles(const RenderView& v, const ParticleSystem& ps);

    RenderDevice& dev_;
    std::vector<Item> opaque_, transparent_;
    std::vector<glm::mat4> models_;
    std::vector<Vertex> particleVerts_;
    std::vector<uint32_t> particleIdx_;
    void UseMeshProgram(bool textured);
    struct MeshProgram {
        GLuint id = 0;
        GLint color = -1, lit = -1, uvST = -1;
        bool primed = false;
    };
    glm::mat4 viewProj_{1.f};
    SceneLighting light_;
    MeshProgram programs_[2];  // untextured, textured
    GLuint current_ = 0;
};

// How much of a view's height a world-space sphere covers (its diameter over
// the height, for a perspective or an orthographic projection); 1 when the
// view's eye is inside it or the sphere lies behind the eye.
float LodCover(const RenderView& view, glm::vec3 centre, float radius);
// The same for a mesh's bounds drawn with a model matrix.
float LodCover(const RenderView& view, const glm::mat4& model, const Mesh& mesh);

// Whether a material draws in the transparent queue (blended, no depth writes).
bool IsTransparent(const Material& m);

}  // namespace mv
