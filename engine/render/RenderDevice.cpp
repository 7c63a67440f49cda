/*
 * Owns the GL objects that the render passes share and releases them together. Init builds one
 * program as a test, then the buffers, vertex arrays and white texture; program() compiles the
 * rest on demand and remembers failures. A GL context must be current for Init, the later calls
 * and the destructor.
 */
#include "engine/render/RenderDevice.h"

#include <cstddef>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/UiDrawList.h"

namespace mv {
namespace {
// off is a byte offset into the buffer bound to GL_ARRAY_BUFFER at the time of the call, so bind
// that buffer first.
void Attr(GLuint loc, int n, GLsizei stride, size_t off) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(off));
}
// A vertex array over one vertex and one index buffer refilled every frame;
// V has position (posComponents floats), uv and color.
template <class V>
void StreamingVao(int posComponents, GLuint& vao, GLuint& vbo, GLuint& ebo) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    Attr(kAttrPos, posComponents, sizeof(V), offsetof(V, position));
    Attr(kAttrUv, 2, sizeof(V), offsetof(V, uv));
    Attr(kAttrColor, 4, sizeof(V), offsetof(V, color));
    // The index buffer binding is stored in the bound vertex array, so this must happen while vao
    // is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
}
}  // namespace

bool RenderDevice::Init(bool gles, std::string& error) {
    gles_ = gles;
    programs_[static_cast<int>(GlProgramKind::MeshPlain)] = BuildProgram(GlProgramKind::MeshPlain, gles, error);
    if (!programs_[static_cast<int>(GlProgramKind::MeshPlain)]) return false;
    glGenBuffers(1, &instanceVbo_);
    // The cache is given the instance buffer's name, so that buffer has to be generated first.
    cache_ = std::make_unique<GpuCache>(instanceVbo_);
    glGenVertexArrays(1, &emptyVao_);

    StreamingVao<Vertex>(3, particleVao_, particleVbo_, particleEbo_);
    StreamingVao<UiVertex>(2, uiVao_, uiVbo_, uiEbo_);
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The texture has a single level; GL's default minifying filter expects mipmaps and would
    // leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

RenderDevice::~RenderDevice() {
    cache_.reset();
    for (GLuint p : programs_)
        if (p) glDeleteProgram(p);
    GLuint vaos[] = {emptyVao_, particleVao_, uiVao_};
    glDeleteVertexArrays(3, vaos);
    // Names still 0 after a failed Init are ignored by the glDelete calls.
    GLuint bufs[] = {instanceVbo_, particleVbo_, particleEbo_, uiVbo_, uiEbo_};
    glDeleteBuffers(5, bufs);
    glDeleteTextures(1, &white_);
}

GLuint RenderDevice::program(GlProgramKind k) {
    int i = static_cast<int>(k);
    // A kind that failed once returns 0 from here on, without compiling or logging again on each
    // draw.
    if (programs_[i] || failed_[i]) return programs_[i];
    std::string error;
    programs_[i] = BuildProgram(k, gles_, error);
    if (!programs_[i]) {
        failed_[i] = true;
        Debug::LogError("renderer: " + error);
    }
    return programs_[i];
}

glm::vec4 RenderDevice::BindTexture(const std::shared_ptr<Texture>& tex, glm::vec2 scale, glm::vec2 offset) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex ? cache_->Texture(tex) : white_);
    // This is 1 - (v * scale.y + offset.y) written as a scale and an offset: with the defaults it
    // gives (1, -1, 0, 1), so v = 0.25 reads row position 0.75.
    if (tex && tex->renderTarget) return {scale.x, -scale.y, offset.x, 1.f - offset.y};
    return {scale.x, scale.y, offset.x, offset.y};
}

}  // namespace mv
