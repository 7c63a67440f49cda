#pragma once
// GPU copies of meshes and textures, uploaded again when their version
// changes. Entries are keyed by the CPU object and remember it weakly, so a
// freed object (or one from another GL context) is never confused with a new
// one at the same address.
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace mv {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
};

class GpuCache {
public:
    // instanceBuffer feeds the per-instance model matrices of every mesh VAO.
    explicit GpuCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Mesh(const std::shared_ptr<mv::Mesh>& mesh);
    // The texture object (a render texture gets storage and a framebuffer).
    GLuint Texture(const std::shared_ptr<mv::Texture>& tex);
    // Whether every pixel of the texture is opaque white (uploading it first if it changed).
    bool IsOpaqueWhite(const std::shared_ptr<mv::Texture>& tex) { return TexFor(tex).opaqueWhite; }
    // The framebuffer of a render texture (created on first use).
    GLuint Framebuffer(const std::shared_ptr<mv::Texture>& tex);
    // Frees entries whose CPU object is gone.
    void Purge();

private:
    struct MeshEntry {
        std::weak_ptr<mv::Mesh> owner;
        GpuMesh gpu;
        unsigned version = ~0u;
    };
    struct TexEntry {
        std::weak_ptr<mv::Texture> owner;
        GLuint tex = 0, fbo = 0, depth = 0;
        unsigned version = ~0u;
        int w = 0, h = 0;
        bool opaqueWhite = false;  // every pixel 255,255,255,255 (as last uploaded)
    };
    TexEntry& TexFor(const std::shared_ptr<mv::Texture>& tex);
    void Upload(TexEntry& e, const mv::Texture& t);
    void Upload(MeshEntry& e, const mv::Mesh& m);
    static void Free(MeshEntry& e);
    static void Free(TexEntry& e);

    GLuint instanceBuffer_;
    std::unordered_map<const mv::Mesh*, MeshEntry> meshes_;
    std::unordered_map<const mv::Texture*, TexEntry> textures_;
};

}  // namespace mv
