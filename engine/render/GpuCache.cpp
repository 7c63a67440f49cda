/*
 * Keeps the GPU copies of meshes and textures, made on first use and refreshed when the source's
 * version, or a texture's size, has changed. Entries are keyed by address but hold only a weak
 * owner, so the cache does not keep a source alive and can tell when an address has been reused.
 * Purge frees entries whose source is gone. All of it, the destructor included, needs the GL
 * context that owns the objects to be current.
 */
#include "engine/render/GpuCache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/GlShaders.h"

namespace mv {

GpuCache::~GpuCache() {
    for (auto& [k, e] : meshes_) Free(e);
    for (auto& [k, e] : textures_) Free(e);
}

// GL ignores the name 0 in these calls, so an entry that was never uploaded can be freed too.
void GpuCache::Free(MeshEntry& e) {
    glDeleteVertexArrays(1, &e.gpu.vao);
    glDeleteBuffers(1, &e.gpu.vbo);
    glDeleteBuffers(1, &e.gpu.ebo);
    e.gpu = {};
}

void GpuCache::Free(TexEntry& e) {
    if (e.fbo) glDeleteFramebuffers(1, &e.fbo);
    if (e.depth) glDeleteRenderbuffers(1, &e.depth);
    glDeleteTextures(1, &e.tex);
    e = {};
}

void GpuCache::Purge() {
    for (auto it = meshes_.begin(); it != meshes_.end();)
        if (it->second.owner.expired()) { Free(it->second); it = meshes_.erase(it); } else ++it;
    for (auto it = textures_.begin(); it != textures_.end();)
        if (it->second.owner.expired()) { Free(it->second); it = textures_.erase(it); } else ++it;
}

const GpuMesh& GpuCache::Mesh(const std::shared_ptr<mv::Mesh>& mesh) {
    MeshEntry& e = meshes_[mesh.get()];
    // The pointer passed in must not be null, as its version is read below.
    if (e.owner.lock() != mesh) {  // new, or a different mesh at a reused address
        Free(e);
        e = {};
        e.owner = mesh;
    }
    if (e.version != mesh->version) Upload(e, *mesh);
    return e.gpu;
}

void GpuCache::Upload(MeshEntry& e, const mv::Mesh& m) {
    // The vertex layout is recorded once per vertex array; later uploads replace only the buffer
    // contents.
    if (!e.gpu.vao) {
        glGenVertexArrays(1, &e.gpu.vao);
        glGenBuffers(1, &e.gpu.vbo);
        glGenBuffers(1, &e.gpu.ebo);
        glBindVertexArray(e.gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
        auto attr = [](GLuint loc, int n, size_t off) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(off));
        };
        attr(kAttrPos, 3, offsetof(Vertex, position));
        attr(kAttrNormal, 3, offsetof(Vertex, normal));
        attr(kAttrUv, 2, offsetof(Vertex, uv));
        attr(kAttrColor, 4, offsetof(Vertex, color));
        // glVertexAttribPointer remembers the buffer bound at the time of the call, so the
        // instance buffer must exist and be bound before the matrix attributes are set up.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(kAttrModel + i);
            // A matrix takes four locations, one column each, at byte offsets 0, 16, 32 and 48.
            glVertexAttribPointer(kAttrModel + i, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<void*>(sizeof(glm::vec4) * i));
            // Advances once per instance instead of once per vertex.
            glVertexAttribDivisor(kAttrModel + i, 1);
        }
        // The index buffer binding belongs to the vertex array, so it is made while that is bound.
        // Binding the array again below brings it back for the index upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ebo);
    }
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, m.vertices.size() * sizeof(Vertex), m.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, m.indices.size() * sizeof(uint32_t), m.indices.data(), GL_STATIC_DRAW);
    // Otherwise a later index buffer binding elsewhere would change this mesh's vertex array.
    glBindVertexArray(0);
    e.version = m.version;
}

GpuCache::TexEntry& GpuCache::TexFor(const std::shared_ptr<mv::Texture>& tex) {
    TexEntry& e = textures_[tex.get()];
    if (e.owner.lock() != tex) {
        Free(e);
        e.owner = tex;
    }
    if (e.version != tex->version() || e.w != tex->width() || e.h != tex->height()) Upload(e, *tex);
    return e;
}

GLuint GpuCache::Texture(const std::shared_ptr<mv::Texture>& tex) { return TexFor(tex).tex; }

void GpuCache::Upload(TexEntry& e, const mv::Texture& t) {
    if (!e.tex) glGenTextures(1, &e.tex);
    glBindTexture(GL_TEXTURE_2D, e.tex);
    GLint filter = t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = t.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Existing storage can be reused only if the size matches and something was uploaded before;
    // ~0u stands for a texture with no upload yet.
    bool sized = e.w == t.width() && e.h == t.height() && e.version != ~0u;
    // A render texture's pixels live on the GPU: only (re)allocate its storage.
    const void* data = t.renderTarget || t.pixels().empty() ? nullptr : t.pixels().data();
    // A render texture whose size is unchanged takes neither branch, so what was drawn into it
    // survives a version change.
    if (sized && data) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, data);
    else if (!sized) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    // The depth buffer must grow with the colour texture. If a texture went from 512 to 1024 while
    // depth stayed at 512, drawing would be limited to the smaller area.
    if (!sized && e.depth) {
        glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width(), t.height());
    }
    e.w = t.width();
    e.h = t.height();
    e.version = t.version();
    // The data check comes first because all_of is true for an empty range, which would make a
    // texture without pixels count as white.
    e.opaqueWhite = data && std::all_of(t.pixels().begin(), t.pixels().end(), [](uint8_t b) { return b == 255; });
}

// TexFor runs first, so a size change is applied even when the framebuffer already exists. The
// framebuffer is bound only while it is being created, so callers must bind the returned name
// themselves.
GLuint GpuCache::Framebuffer(const std::shared_ptr<mv::Texture>& tex) {
    TexEntry& e = TexFor(tex);
    if (e.fbo) return e.fbo;
    glGenRenderbuffers(1, &e.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, e.w, e.h);
    glGenFramebuffers(1, &e.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, e.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.tex, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    return e.fbo;
}

}  // namespace mv
