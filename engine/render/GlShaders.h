#pragma once
// The renderer's GLSL ES 3.00 programs (the same text runs on Android and
// WebGL 2; on desktop GL 3.3 core only the version line changes).
#include <string>

#include <epoxy/gl.h>

namespace mv {

struct GlProgram {
    GLuint id = 0;
    GLint Loc(const char* name) const { return glGetUniformLocation(id, name); }
};

// MeshPlain: meshes whose material has no texture (or an all-white one). Skybox:
// the gradient sky; SkyboxTextured: a sky from a panorama. Ui: any UI batch (coverage
// and circle clip chosen by uniforms); UiPlain: batches without a circle clip.
// UiWorld: world-space canvases, placed by a matrix and tested against the scene's depth.
enum class GlProgramKind { Mesh, MeshPlain, Skybox, Particle, Ui, UiPlain, UiWorld, SkyboxTextured, Count };

// Mesh vertex attribute locations (instanced model matrix in 4..7).
enum GlAttrib : GLuint { kAttrPos = 0, kAttrNormal = 1, kAttrUv = 2, kAttrColor = 3, kAttrModel = 4 };

// Compiles and links one program; 0 with the log in error on failure.
GLuint BuildProgram(GlProgramKind kind, bool gles, std::string& error);

}  // namespace mv
