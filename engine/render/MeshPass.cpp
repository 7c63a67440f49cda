#include "engine/render/MeshPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace mv {

// The blended shaders count as transparent whatever their queue; any other shader does only from
// queue 3000 up.
bool IsTransparent(const Material& m) {
    switch (m.shader) {
        case ShaderKind::Transparent:
        case ShaderKind::UnlitTransparent:
        case ShaderKind::Particle: return true;
        default: return m.renderQueue >= 3000;
    }
}

namespace {
bool IsLit(const Material& m) { return m.shader == ShaderKind::Lit || m.shader == ShaderKind::Transparent; }

// Whether any of a system's particles (as the quads they draw) may touch the view.
bool InView(const Frustum& f, const ParticleSystem& ps) {
    // The box starts inside out so that the first particle sets both corners. With no particles it
    // would stay that way, so the caller checks the count first.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Particle& p : ps.particles()) {
        // A quad's corner is half its diagonal from the centre, 0.7071 x size, however the camera
        // turns it, and 0.71 rounds that up. A particle of size 2 is padded by 1.42.
        lo = glm::min(lo, p.position - glm::vec3(p.size * 0.71f));
        hi = glm::max(hi, p.position + glm::vec3(p.size * 0.71f));
    }
    return f.IntersectsBox(lo, hi);
}
}  // namespace

float LodCover(const RenderView& v, const glm::mat4& model, const Mesh& mesh) {
    const WorldSphere s = BoundsInWorld(mesh, model);
    return LodCover(v, s.centre, s.radius);
}

// With a 90 degree vertical field of view perUnit is 1, so a radius of 1 at depth 10 covers 0.1: a
// diameter of 2 against a view 20 high.
float LodCover(const RenderView& v, glm::vec3 centre, float radius) {
    const float perUnit = v.proj[1][1];  // half the view's height in clip units per unit at depth 1
    // This matrix entry feeds depth into clip w, and it is zero when the projection doesn't divide
    // by depth.
    if (v.proj[2][3] == 0.f) return radius * perUnit;  // orthographic: no depth
    const float depth = glm::dot(centre - v.position, v.forward);
    // This also keeps a zero or negative depth out of the division.
    if (depth <= radius) return 1.f;
    return radius * perUnit / depth;
}

void MeshPass::Draw(const RenderView& v, const SceneLighting& light, const std::vector<MeshRenderer*>& renderers,
                    const std::vector<ParticleSystem*>& particles) {
    Collect(v, renderers);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the mesh shapes wind clockwise seen from the front in this left-handed world
    BindMeshPrograms(v, light);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawOpaque();
    if (v.sky) DrawSky(v);
    DrawTransparent(v, particles);
    // The transparent step leaves depth writes off, and so does the sky even when nothing
    // transparent follows. A later depth clear would have no effect with the mask off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void MeshPass::Collect(const RenderView& v, const std::vector<MeshRenderer*>& renderers) {
    opaque_.clear();
    transparent_.clear();
    const Frustum frustum(v.proj * v.view);
    for (MeshRenderer* r : renderers) {
        // The mask by 31 keeps the shift within the 32 layer bits, so layer 33 would share bit 1.
        if (!(v.cullingMask & (1 << (r->gameObject()->layer() & 31)))) continue;
        const Mesh* mesh = r->mesh.get();
        glm::mat4 model = r->transform().localToWorldMatrix();
        if (!frustum.Intersects(*mesh, model)) {
            ++dev_.stats.culled;
            continue;
        }
        // This is the depth of the object's origin along the view direction, not the distance to
        // its nearest point. Only the transparent order uses it.
        float dist = glm::dot(glm::vec3(model[3]) - v.position, v.forward);
        const std::shared_ptr<Mesh>* ref = &r->mesh;
        if (mesh->lod && mesh->lodBelow > 0.f && LodCover(v, model, *mesh) < mesh->lodBelow) {
            ref = &mesh->lod;
            mesh = ref->get();
            ++dev_.stats.lod;
        }
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            // Sub-meshes past the material list reuse the last material.
            int slot = std::min<int>(s, static_cast<int>(r->materials.size()) - 1);
            // With two materials, sub-meshes 0, 1 and 2 use slots 0, 1 and 1. An empty list gives
            // slot -1, and the renderer draws nothing.
            const Material* m = slot >= 0 ? r->materials[slot].get() : nullptr;
            if (!m || m->shader == ShaderKind::Skybox) continue;
            (IsTransparent(*m) ? transparent_ : opaque_).push_back({mesh, ref, s, m, r, model, dist});
        }
    }
    // Comparing pointers gives no meaningful drawing order, but it brings equal material, mesh and
    // sub-mesh together, as DrawOpaque needs. The transparent list is left for DrawTransparent to
    // order.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        return std::tie(a.material, a.mesh, a.sub) < std::tie(b.material, b.mesh, b.sub);
    });
}

// No program is bound here. Clearing the primed flags makes each program take this view's uniforms
// on its first use, and a current_ of 0 forces the next glUseProgram.
void MeshPass::BindMeshPrograms(const RenderView& v, const SceneLighting& l) {
    viewProj_ = v.proj * v.view;
    light_ = l;
    for (MeshProgram& mp : programs_) mp.primed = false;
    current_ = 0;
}

void MeshPass::UseMeshProgram(bool textured) {
    MeshProgram& mp = programs_[textured ? 1 : 0];
    if (!mp.primed) {
        // This view's uniforms, set once per program and view.
        mp.id = dev_.program(textured ? GlProgramKind::Mesh : GlProgramKind::MeshPlain);
        // glUniform calls write to the program in use, so it has to be bound before its uniforms
        // are set.
        glUseProgram(current_ = mp.id);
        glUniformMatrix4fv(glGetUniformLocation(mp.id, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj_));
        glUniform3fv(glGetUniformLocation(mp.id, "uLightDir"), 1, glm::value_ptr(light_.direction));
        glUniform3fv(glGetUniformLocation(mp.id, "uLightColor"), 1, glm::value_ptr(light_.color));
        glUniform3fv(glGetUniformLocation(mp.id, "uAmbient"), 1, glm::value_ptr(light_.ambient));
        glUniform1i(glGetUniformLocation(mp.id, "uTex"), 0);
        mp.color = glGetUniformLocation(mp.id, "uColor");
        mp.lit = glGetUniformLocation(mp.id, "uLit");
        mp.uvST = glGetUniformLocation(mp.id, "uUvST");
        mp.primed = true;
    }
    // A program object keeps its uniform values while another is in use, so returning to a primed
    // one needs only the bind.
    if (current_ != mp.id) glUseProgram(current_ = mp.id);
}

void MeshPass::ApplyMaterial(const Material& m, const MeshRenderer& r, int sub) {
    // This repeats the slot choice made in Collect, which kept only sub-meshes with a material, so
    // the slot is valid and holds m itself.
    int slot = std::min<int>(sub, static_cast<int>(r.materials.size()) - 1);
    const std::shared_ptr<Texture>& tex = r.materials[slot]->mainTexture;
    // An all-white texture multiplies by one: the untextured program draws the same
    // pixels without sampling (materials given a white texture for the sake of a shader).
    const bool textured = tex && !dev_.cache().IsOpaqueWhite(tex);
    // The program must be in use before the uniforms below, whose locations belong to this program
    // alone.
    UseMeshProgram(textured);
    const MeshProgram& mp = programs_[textured ? 1 : 0];
    glm::vec4 st = dev_.BindTexture(textured ? tex : nullptr, m.mainTextureScale, m.mainTextureOffset);
    glUniform4fv(mp.uvST, 1, glm::value_ptr(st));
    glUniform4fv(mp.color, 1, glm::value_ptr(m.color));
    glUniform1i(mp.lit, IsLit(m) ? 1 : 0);
}

// Mesh and sub-mesh are read from the first item only, so all count items must share them; just
// the matrices differ.
void MeshPass::DrawRun(const Item* first, int count) {
    models_.clear();
    for (int i = 0; i < count; ++i) models_.push_back(first[i].model);
    const std::shared_ptr<Mesh>& mesh = *first->meshRef;
    const GpuMesh& g = dev_.cache().Mesh(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, dev_.instanceBuffer());
    // Replacing the whole store for each run lets the driver hand out fresh memory instead of
    // waiting for earlier draws that still read the old matrices.
    glBufferData(GL_ARRAY_BUFFER, models_.size() * sizeof(glm::mat4), models_.data(), GL_STREAM_DRAW);
    glBindVertexArray(g.vao);
    SubMesh sm = mesh->GetSubMesh(first->sub);
    // The offset is in bytes: a first index of 36 starts at byte 144.
    glDrawElementsInstanced(GL_TRIANGLES, sm.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(sm.firstIndex * sizeof(uint32_t)), count);
    dev_.CountDraw(sm.indexCount / 3, count);
    dev_.stats.instances += count;
}

// Neighbours that agree in all three keys become one draw. Two crates and a barrel sharing a
// material make two draws, with 2 and 1 instances. The first item's renderer can stand for the run
// because the shared material decides the texture.
void MeshPass::DrawOpaque() {
    for (size_t i = 0; i < opaque_.size();) {
        size_t j = i + 1;
        const Item& a = opaque_[i];
        while (j < opaque_.size() && opaque_[j].material == a.material && opaque_[j].mesh == a.mesh &&
               opaque_[j].sub == a.sub)
            ++j;
        ApplyMaterial(*a.material, *a.renderer, a.sub);
        DrawRun(&opaque_[i], static_cast<int>(j - i));
        i = j;
    }
}

void MeshPass::DrawSky(const RenderView& v) {
    const Material* sky = RenderSettings::skybox.get();
    if (!sky) return;
    const bool textured = sky->mainTexture != nullptr;
    GLuint p = dev_.program(textured ? GlProgramKind::SkyboxTextured : GlProgramKind::Skybox);
    glUseProgram(p);
    glm::mat4 inv = glm::inverse(v.proj * v.view);
    glUniformMatrix4fv(glGetUniformLocation(p, "uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    // A textured sky passes the material's colour here, a plain one its _TopColor. Colours never
    // set arrive as zeros, and a missing _Exponent as 1.
    glm::vec4 top = textured ? sky->color : sky->GetColor("_TopColor");
    glUniform4fv(glGetUniformLocation(p, "uTop"), 1, glm::value_ptr(top));
    glUniform4fv(glGetUniformLocation(p, "uBottom"), 1, glm::value_ptr(sky->GetColor("_BottomColor")));
    glUniform1f(glGetUniformLocation(p, "uExponent"), sky->GetFloat("_Exponent", 1.f));
    glUniform1i(glGetUniformLocation(p, "uTex"), 0);
    if (textured) dev_.BindTexture(sky->mainTexture);
    // The depth test stays on, so opaque pixels can still hide the sky, while the sky leaves no
    // depth to block the transparent draws.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(dev_.emptyVao());
    // The vertex array has no attributes, yet a core profile needs one bound to draw; the vertex
    // shader has only the vertex index to work from.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    dev_.CountDraw(1);
    glEnable(GL_CULL_FACE);
}

// Each entry points to either a mesh item or a particle system, and the null pointer tells which.
void MeshPass::DrawTransparent(const RenderView& v, const std::vector<ParticleSystem*>& particles) {
    // Meshes and particle systems share one back-to-front order.
    struct Entry {
        float distance;
        const Item* item;
        const ParticleSystem* ps;
    };
    std::vector<Entry> order;
    for (const Item& i : transparent_) order.push_back({i.distance, &i, nullptr});
    const Frustum frustum(v.proj * v.view);
    for (const ParticleSystem* ps : particles)
        if ((v.cullingMask & (1 << (ps->gameObject()->layer() & 31))) && ps->particleCount() > 0) {
            if (!InView(frustum, *ps)) {
                ++dev_.stats.culled;
                continue;
            }
            // A whole system sorts by its own position, so a mesh is drawn entirely before or
            // after it, never between its particles.
            order.push_back({glm::dot(ps->transform().position() - v.position, v.forward), nullptr, ps});
        }
    if (order.empty()) return;
    // Being stable, the sort keeps entries of equal distance in list order, so the sub-meshes of
    // one mesh are drawn in sequence and ties don't swap between frames.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it builds up as coverage. Source alpha 0.5 over an opaque
    // target gives 0.5 + 1 x 0.5 = 1, where the colour factors would give 0.75 and leave the
    // target partly see-through.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    current_ = 0;  // the sky or a particle system may have changed the program
    for (const Entry& e : order) {
        if (e.item) {
            ApplyMaterial(*e.item->material, *e.item->renderer, e.item->sub);
            // Items go one at a time, since batching equal ones could break the back-to-front
            // order.
            DrawRun(e.item, 1);
        } else {
            DrawParticles(v, *e.ps);
            // DrawParticles binds its own program without recording it, so the next mesh must bind
            // again.
            current_ = 0;
        }
    }
}

void MeshPass::DrawParticles(const RenderView& v, const ParticleSystem& ps) {
    particleVerts_.clear();
    particleIdx_.clear();
    for (const Particle& p : ps.particles()) {
        // Half the size along the camera's right and up axes makes each quad face the view.
        // Particles are drawn in list order, not sorted among themselves.
        glm::vec3 r = v.right * (p.size * 0.5f), u = v.up * (p.size * 0.5f);
        uint32_t b = static_cast<uint32_t>(particleVerts_.size());
        particleVerts_.push_back({p.position - r - u, {}, {0, 1}, p.color});
        particleVerts_.push_back({p.position + r - u, {}, {1, 1}, p.color});
        particleVerts_.push_back({p.position + r + u, {}, {1, 0}, p.color});
        particleVerts_.push_back({p.position - r + u, {}, {0, 0}, p.color});
        particleIdx_.insert(particleIdx_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    GLuint prog = dev_.program(GlProgramKind::Particle);
    glUseProgram(prog);
    glm::mat4 vp = v.proj * v.view;
    glUniformMatrix4fv(glGetUniformLocation(prog, "uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniform1i(glGetUniformLocation(prog, "uTex"), 0);
    glm::vec4 tint = ps.material ? ps.material->color : glm::vec4(1.f);
    glUniform4fv(glGetUniformLocation(prog, "uColor"), 1, glm::value_ptr(tint));
    dev_.BindTexture(ps.material ? ps.material->mainTexture : nullptr);
    glBindVertexArray(dev_.particleVao());
    glBindBuffer(GL_ARRAY_BUFFER, dev_.particleVbo());
    glBufferData(GL_ARRAY_BUFFER, particleVerts_.size() * sizeof(Vertex), particleVerts_.data(), GL_STREAM_DRAW);
    // The index buffer binding is part of the vertex array, so the array must be bound before this
    // upload or another mesh's indices could be overwritten.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, particleIdx_.size() * sizeof(uint32_t), particleIdx_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(particleIdx_.size()), GL_UNSIGNED_INT, nullptr);
    dev_.CountDraw(static_cast<int>(particleIdx_.size() / 3));
    // Transparent meshes later in the order expect culling to be on.
    glEnable(GL_CULL_FACE);
}

}  // namespace mv

