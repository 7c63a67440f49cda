#pragma once
// GL state shared by the render passes: the programs, the GPU copies, a white
// texture, streaming buffers for instances, particles and UI vertices, and the
// frame's statistics. Needs a current GL context.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlShaders.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Material.h"
#include "engine/render/RenderStats.h"

namespace mv {

class RenderDevice {
public:
    // Builds the mesh program as a check of the GL dialect; false (with error)
    // when it does not compile. The other programs are built on first use, so
    // start-up compiles only what the first frame draws.
    bool Init(bool gles, std::string& error);
    ~RenderDevice();

    // The program (built now if needed; 0, logged once, if it does not build).
    GLuint program(GlProgramKind k);
    GpuCache& cache() { return *cache_; }
    GLuint instanceBuffer() const { return instanceVbo_; }
    GLuint emptyVao() const { return emptyVao_; }
    // A VAO over a streaming buffer of Vertex (particles) or UiVertex (UI).
    GLuint particleVao() const { return particleVao_; }
    GLuint uiVao() const { return uiVao_; }
    GLuint particleVbo() const { return particleVbo_; }
    GLuint particleEbo() const { return particleEbo_; }
    GLuint uiVbo() const { return uiVbo_; }
    GLuint uiEbo() const { return uiEbo_; }

    // Binds tex (or white) on unit 0; returns the uv scale/offset to use, which
    // flips render textures (their rows run bottom-up).
    glm::vec4 BindTexture(const std::shared_ptr<Texture>& tex, glm::vec2 scale = glm::vec2(1.f),
                          glm::vec2 offset = glm::vec2(0.f));

    RenderStats stats;
    void CountDraw(int triangles, int instances = 1) {
        ++stats.drawCalls;
        stats.triangles += triangles * instances;
    }

private:
    GLuint programs_[static_cast<int>(GlProgramKind::Count)] = {};
    bool failed_[static_cast<int>(GlProgramKind::Count)] = {};
    bool gles_ = true;
    std::unique_ptr<GpuCache> cache_;
    GLuint instanceVbo_ = 0, emptyVao_ = 0, white_ = 0;
    GLuint particleVao_ = 0, particleVbo_ = 0, particleEbo_ = 0;
    GLuint uiVao_ = 0, uiVbo_ = 0, uiEbo_ = 0;
};

}  // namespace mv
