/*
 * Holds the GLSL text of the renderer's programs and builds them on request. A table pairs a
 * vertex with a fragment text for each GlProgramKind, and several texts serve more than one pair.
 * BuildProgram looks up the pair, Compile puts the version line for the platform in front of each
 * text, and the linked program is returned. A failure at any stage frees what was made, stores the
 * log and returns 0. A GL context must be current.
 */
#include "engine/render/GlShaders.h"

#include <iterator>

namespace mv {
namespace {

// Dividing the normal by the squared column lengths and then multiplying by the matrix leaves it
// scaled by the inverse of each axis scale. With x scaled by 2, the normal's x is divided by 4 and
// multiplied by 2, so it is halved, as a stretched surface needs. The lower limit of 1e-8 avoids
// dividing by zero on a flattened axis. Unlit meshes keep a light of 1, so the fragment stage can
// multiply by it without a test.
constexpr const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
uniform vec4 uUvST;  // scale xy, offset zw
uniform int uLit;
uniform vec3 uLightDir;    // the way the light travels
uniform vec3 uLightColor;  // zero when the light is off
uniform vec3 uAmbient;
out vec3 vLight;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 m = mat4(aModel0, aModel1, aModel2, aModel3);
    mat3 r = mat3(m);
    // Inverse-transpose of rotation * scale, without a matrix inverse.
    vec3 s2 = vec3(dot(r[0], r[0]), dot(r[1], r[1]), dot(r[2], r[2]));
    vLight = vec3(1.0);
    if (uLit == 1) {
        // Per vertex: the meshes are low-poly and lit by one directional light, so the
        // picture matches per-pixel lighting while the fragment work drops by half.
        vec3 n = normalize(r * (aNormal / max(s2, vec3(1e-8))));
        vLight = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
    }
    vUv = aUv * uUvST.xy + uUvST.zw;
    vColor = aColor;
    gl_Position = uViewProj * (m * vec4(aPos, 1.0));
}
)";

// Light scales only the colour, never the alpha, so transparency does not depend on shading. GLSL
// ES has no default float precision in fragment shaders, so each fragment text has to declare one.
constexpr const char* kMeshFs = R"(
precision highp float;
in vec3 vLight;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 oColor;
void main() {
    vec4 c = texture(uTex, vUv) * uColor * vColor;
    oColor = vec4(c.rgb * vLight, c.a);
}
)";

// Materials without a texture skip the sampling, the costliest step on software GL.
constexpr const char* kMeshPlainFs = R"(
precision highp float;
in vec3 vLight;
in vec4 vColor;
uniform vec4 uColor;
out vec4 oColor;
void main() {
    vec4 c = uColor * vColor;
    oColor = vec4(c.rgb * vLight, c.a);
}
)";

// A full-screen triangle at the far plane; the view ray gives the sky colour.
constexpr const char* kSkyVs = R"(
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearP = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 farP = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = farP.xyz / farP.w - nearP.xyz / nearP.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The two skies are two programs, not one with a branch: software GL runs both
// sides of a branch for every pixel, and the panorama's atan and asin cost a
// full-screen gradient sky more than the rest of its work.
constexpr const char* kSkyFs = R"(
precision highp float;
in vec3 vDir;
uniform vec4 uTop;
uniform vec4 uBottom;
uniform float uExponent;
out vec4 oColor;
void main() {
    vec3 d = normalize(vDir);
    oColor = mix(uBottom, uTop, pow(clamp(d.y, 0.0, 1.0), uExponent));
}
)";

// Maps the view direction to longitude and latitude. Straight along +Z, atan gives 0 and the
// sample is the middle of the panorama (0.5, 0.5); straight up, asin gives half of pi and v is 0.
// The clamp matters because rounding in normalize can push d.y just past 1, where asin is
// undefined. uTop serves as a tint here, not as a gradient end.
constexpr const char* kSkyTexturedFs = R"(
precision highp float;
in vec3 vDir;
uniform vec4 uTop;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    vec3 d = normalize(vDir);
    vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, 0.5 - asin(clamp(d.y, -1.0, 1.0)) / 3.1415927);
    oColor = texture(uTex, uv) * uTop;
}
)";

// There is no model matrix, so positions must arrive in world space. Location 1 stays unused to
// keep the numbering of GlAttrib.
constexpr const char* kParticleVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

constexpr const char* kParticleFs = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor * uColor; }
)";

// Canvas units become pixels from the top left, then clip space with y turned over. On an 800 by
// 600 screen, pixel (400, 150) lands at (0, 0.5) and pixel (0, 0) at (-1, 1). vCanvas carries the
// unscaled position because the circle clip is given in canvas units.
constexpr const char* kUiVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;  // pixels
uniform float uScale;  // pixels per canvas unit
uniform vec2 uOffset;  // pixels, top left
uniform int uFlipV;    // render textures keep their rows bottom-up
out vec2 vUv;
out vec4 vColor;
out vec2 vCanvas;
void main() {
    vec2 px = uOffset + aPos * uScale;
    vUv = uFlipV == 1 ? vec2(aUv.x, 1.0 - aUv.y) : aUv;
    vColor = aColor;
    vCanvas = aPos;
    gl_Position = vec4(px.x / uScreen.x * 2.0 - 1.0, 1.0 - px.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// d is the signed distance to the circle's edge in pixels, negative inside. At 0.25 pixels inside,
// alpha is multiplied by 0.75; from half a pixel outside it is 0 and the pixel is discarded.
// uCoverage is an int here but a float in kUiPlainFs, so it must be set with glUniform1i for this
// program and glUniform1f for the others, or GL rejects the call.
constexpr const char* kUiFs = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vCanvas;
uniform sampler2D uTex;
uniform int uCoverage;  // glyph atlas: alpha is coverage, colour comes from the vertex
uniform int uCircle;
uniform vec3 uCircleArea;  // centre, radius in canvas units
uniform float uScale;
out vec4 oColor;
void main() {
    vec4 t = texture(uTex, vUv);
    vec4 c = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.a) : t * vColor;
    if (uCircle == 1) {
        // One screen pixel of soft edge.
        float d = (length(vCanvas - uCircleArea.xy) - uCircleArea.z) * uScale;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    oColor = c;
}
)";

// Unclipped UI batches (nearly all of them) skip the circle test and its
// discard: on software GL every branch costs every pixel. Images and glyphs
// share it (a blend instead of a branch), so the JIT compiles one variant.
constexpr const char* kUiPlainFs = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform float uCoverage;  // 1: glyph atlas (alpha is coverage), 0: an image
out vec4 oColor;
void main() {
    vec4 t = texture(uTex, vUv);
    oColor = vColor * mix(t, vec4(1.0, 1.0, 1.0, t.a), uCoverage);
}
)";

// World-space canvases: canvas units (y down) through one model-view-projection.
constexpr const char* kUiWorldVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform int uFlipV;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uFlipV == 1 ? vec2(aUv.x, 1.0 - aUv.y) : aUv;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPos, 0.0, 1.0);
}
)";

struct Source {
    const char* vs;
    const char* fs;
};
// Indexed by GlProgramKind, so the order must follow the enum: the textured sky comes last, away
// from the gradient one.
constexpr Source kSources[] = {{kMeshVs, kMeshFs},         {kMeshVs, kMeshPlainFs}, {kSkyVs, kSkyFs},
                               {kParticleVs, kParticleFs}, {kUiVs, kUiFs},          {kUiVs, kUiPlainFs},
                               {kUiWorldVs, kUiPlainFs}, {kSkyVs, kSkyTexturedFs}};
// Catches a missing or extra entry, but not two entries in the wrong order.
static_assert(std::size(kSources) == static_cast<size_t>(GlProgramKind::Count));

GLuint Compile(GLenum type, const char* body, bool gles, std::string& error) {
    // The version line has to come before any other code, so the texts must not carry one of their
    // own.
    const char* header = gles ? "#version 300 es\n" : "#version 330 core\n";
    const char* parts[] = {header, body};
    GLuint s = glCreateShader(type);
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(s);
    return 0;
}

}  // namespace

GLuint BuildProgram(GlProgramKind kind, bool gles, std::string& error) {
    const Source& src = kSources[static_cast<int>(kind)];
    GLuint vs = Compile(GL_VERTEX_SHADER, src.vs, gles, error);
    // Skipped when the vertex stage failed, so error still holds the vertex log.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, src.fs, gles, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion and frees it along with the program, so this
    // is correct whether or not linking worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) return p;
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(p);
    return 0;
}

}  // namespace mv
