/*
 * Turns a UI draw list into OpenGL calls. Draw remembers the list and screen size, has Plan merge
 * commands and write a regrouped index list, uploads vertices and indices once, then sets clip,
 * program and texture for each batch. Helpers read the remembered list and screen, so Draw must
 * set them before calling ApplyClip or UseProgram. DrawWorld takes a shorter path: it uploads the
 * list's own indices and draws its commands in their given order with a single program.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace mv {
namespace {
// Both sides must be Triangles, so a Mesh3D command never merges, not even with another Mesh3D.
bool SameState(const UiDrawCommand& a, const UiDrawCommand& b) {
    return a.kind == UiDrawCommand::Triangles && b.kind == UiDrawCommand::Triangles && a.texture == b.texture &&
           a.alphaIsCoverage == b.alphaIsCoverage && a.clip == b.clip;
}

// Areas are x, y, width, height. The comparisons are strict, so neighbours that only share an edge
// don't count as overlapping and can still be reordered.
bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// The canvas area a command can touch: its vertices' bounds, within its clip rectangle.
glm::vec4 Area(const UiDrawList& l, const UiDrawCommand& c) {
    // Starts as an inside-out box so that the first vertex sets both corners. A circle clip is
    // ignored here, which can only make the area larger than what is drawn and so at worst
    // prevents a merge.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
        glm::vec2 p = l.vertices[l.indices[i]].position;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (c.clip.rect) {
        const glm::vec4& r = c.clip.rectArea;
        lo = glm::max(lo, glm::vec2(r.x, r.y));
        hi = glm::min(hi, glm::vec2(r.x + r.z, r.y + r.w));
    }
    // A clip rectangle that misses the vertices leaves hi below lo; the size is then held at zero
    // instead of going negative.
    return {lo, glm::max(hi - lo, glm::vec2(0.f))};
}

// Checks the index range before reading any index, then each index against the vertex count.
// Callers skip the whole command on false, and Area relies on this check because it indexes both
// arrays directly.
bool Valid(const UiDrawList& l, const UiDrawCommand& c) {
    if (c.indexCount == 0 || c.firstIndex + c.indexCount > l.indices.size()) return false;
    for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i)
        if (l.indices[i] >= l.vertices.size()) return false;
    return true;
}

// The batch of the same state that c can join: found walking back from the
// last draw, as long as c overlaps nothing it would move in front of.
UiPass::Batch* JoinTarget(std::vector<UiPass::Batch>& batches, size_t segmentStart, const UiDrawCommand& c,
                          const glm::vec4& area) {
    // For A, B, C where A and C share a state, C joins A only if it misses every area in B. State
    // is compared before overlap because joining a batch appends to its end, so overlapping that
    // batch's own members keeps their order.
    for (size_t b = batches.size(); b-- > segmentStart;) {
        UiPass::Batch& batch = batches[b];
        if (SameState(*batch.command, c)) return &batch;
        for (const glm::vec4& a : batch.areas)
            if (Overlap(a, area)) return nullptr;
    }
    return nullptr;
}
}  // namespace

// Works in two passes: the first assigns each command to a batch, the second copies the index
// ranges batch by batch. The returned batches point into l.commands, so the list must outlive them
// and stay unmodified while they are used.
std::vector<UiPass::Batch> UiPass::Plan(const UiDrawList& l, std::vector<uint32_t>& indices) {
    std::vector<Batch> batches;
    // Each batch collects index ranges first; they are laid out once all are known.
    std::vector<std::vector<const UiDrawCommand*>> members;
    size_t segmentStart = 0;
    for (const UiDrawCommand& c : l.commands) {
        if (c.kind == UiDrawCommand::Mesh3D) {
            batches.push_back({&c, 0, 0, {}});
            members.emplace_back();
            segmentStart = batches.size();  // nothing moves across a 3D model
            continue;
        }
        if (!Valid(l, c)) continue;
        glm::vec4 area = Area(l, c);
        Batch* target = JoinTarget(batches, segmentStart, c, area);
        if (!target) {
            batches.push_back({&c, 0, 0, {}});
            members.emplace_back();
            // Taken after the push_back, which may move the batches in memory. The pointer's
            // distance from the start is also the batch's slot in members, so both vectors must
            // grow together.
            target = &batches.back();
        }
        target->areas.push_back(area);
        members[static_cast<size_t>(target - batches.data())].push_back(&c);
    }
    // Ranges 0-5, 6-11 and 12-17, with the first and third merged, are written as 0-5, 12-17,
    // 6-11. The batches then get firstIndex 0 with 12 indices and firstIndex 12 with 6.
    indices.clear();
    for (size_t b = 0; b < batches.size(); ++b) {
        batches[b].firstIndex = static_cast<uint32_t>(indices.size());
        for (const UiDrawCommand* c : members[b])
            indices.insert(indices.end(), l.indices.begin() + c->firstIndex,
                           l.indices.begin() + c->firstIndex + c->indexCount);
        batches[b].indexCount = static_cast<uint32_t>(indices.size()) - batches[b].firstIndex;
    }
    return batches;
}

// With scale 1, no offset and a 1080x1920 canvas on a screen of that size, x 0 and 1080 map to -1
// and 1, and y 0 and 1920 map to -1 at the bottom and 1 at the top. The screen size is held to at
// least 1 to avoid dividing by zero.
glm::mat4 UiPass::CanvasProjection(const UiDrawList& l, glm::ivec2 screen) {
    float sw = std::max(1, screen.x), sh = std::max(1, screen.y);
    glm::mat4 m(1.f);
    m[0][0] = 2.f * l.canvasScale / sw;
    m[1][1] = 2.f * l.canvasScale / sh;
    m[2][2] = 1.f / 10000.f;
    m[3][0] = 2.f * l.canvasOffset.x / sw - 1.f;
    m[3][1] = 1.f - 2.f * (l.canvasOffset.y + l.canvasSize.y * l.canvasScale) / sh;
    return m;
}

// Clearing prog_ makes the next UseProgram bind its program again, whatever was bound in between.
// Depth is neither tested nor written, so later draws cover earlier ones.
void UiPass::Begin() {
    prog_ = 0;
    glBindVertexArray(dev_.uiVao());
    glBindBuffer(GL_ARRAY_BUFFER, dev_.uiVbo());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so the target accumulates coverage: half-transparent over an empty
    // target stores 0.5, where the colour factors would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiPass::UseProgram(const UiDrawCommand& c) {
    // Only circle clips need the Ui program; rectangles are handled by the scissor and work with
    // either one.
    GlProgramKind kind = c.clip.circle ? GlProgramKind::Ui : GlProgramKind::UiPlain;
    GLuint p = dev_.program(kind);
    if (p != prog_) glUseProgram(prog_ = p);
    // Uniform values stay with their program, so the canvas values are sent once per program in
    // each Draw. The ones below depend on the command and are sent every time.
    if (std::find(primed_.begin(), primed_.end(), p) == primed_.end()) {
        primed_.push_back(p);
        const UiDrawList& l = *list_;
        glUniform2f(glGetUniformLocation(p, "uScreen"), static_cast<float>(screen_.x), static_cast<float>(screen_.y));
        glUniform1f(glGetUniformLocation(p, "uScale"), l.canvasScale);
        glUniform2fv(glGetUniformLocation(p, "uOffset"), 1, glm::value_ptr(l.canvasOffset));
        glUniform1i(glGetUniformLocation(p, "uTex"), 0);
    }
    glUniform1i(glGetUniformLocation(p, "uFlipV"), c.texture && c.texture->renderTarget ? 1 : 0);
    // uCoverage is set as a float in this program and as an int in the other; the glUniform call
    // must match the type declared in the shader or GL rejects it.
    if (kind != GlProgramKind::Ui) {
        glUniform1f(glGetUniformLocation(p, "uCoverage"), c.alphaIsCoverage ? 1.f : 0.f);
        return;
    }
    glUniform1i(glGetUniformLocation(p, "uCoverage"), c.alphaIsCoverage ? 1 : 0);
    glUniform1i(glGetUniformLocation(p, "uCircle"), 1);
    glUniform3fv(glGetUniformLocation(p, "uCircleArea"), 1, glm::value_ptr(c.clip.circleArea));
}

void UiPass::ApplyClip(const UiClip& c) {
    if (!c.rect) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const UiDrawList& l = *list_;
    glEnable(GL_SCISSOR_TEST);
    float x0 = l.canvasOffset.x + c.rectArea.x * l.canvasScale;
    float y0 = l.canvasOffset.y + c.rectArea.y * l.canvasScale;  // from the top
    float w = c.rectArea.z * l.canvasScale, h = c.rectArea.w * l.canvasScale;
    // glScissor counts from the bottom left, so y is flipped, and edges round outwards to keep
    // partly covered pixels. On a 100 pixel high screen, a top of 10.5 and height of 20 span 69.5
    // to 89.5, giving y 69 and height 21.
    int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(screen_.y - (y0 + h)));
    // A negative width or height is a GL error, so an inverted rectangle becomes an empty one.
    glScissor(ix, iy, std::max(0, static_cast<int>(std::ceil(x0 + w)) - ix),
              std::max(0, static_cast<int>(std::ceil(screen_.y - y0)) - iy));
}

// w.list must not be null. Since Plan isn't used, firstIndex refers directly to the uploaded copy
// of l.indices.
void UiPass::DrawWorld(const WorldUiList& w, const glm::mat4& viewProj) {
    const UiDrawList& l = *w.list;
    if (l.commands.empty()) return;
    Begin();
    // Must follow Begin, which turns the depth test off. Depth writes stay off, so elements in the
    // same plane don't hide one another and list order decides.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_SCISSOR_TEST);
    glBufferData(GL_ARRAY_BUFFER, l.vertices.size() * sizeof(UiVertex), l.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, l.indices.size() * sizeof(uint32_t), l.indices.data(), GL_STREAM_DRAW);
    GLuint p = dev_.program(GlProgramKind::UiWorld);
    glUseProgram(prog_ = p);
    glm::mat4 mvp = viewProj * w.model;
    glUniformMatrix4fv(glGetUniformLocation(p, "uMvp"), 1, GL_FALSE, glm::value_ptr(mvp));
    glUniform1i(glGetUniformLocation(p, "uTex"), 0);
    for (const UiDrawCommand& c : l.commands) {
        if (c.kind != UiDrawCommand::Triangles || !Valid(l, c)) continue;
        glUniform1i(glGetUniformLocation(p, "uFlipV"), c.texture && c.texture->renderTarget ? 1 : 0);
        glUniform1f(glGetUniformLocation(p, "uCoverage"), c.alphaIsCoverage ? 1.f : 0.f);
        dev_.BindTexture(c.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(c.firstIndex * sizeof(uint32_t)));
        dev_.CountDraw(static_cast<int>(c.indexCount / 3));
        ++dev_.stats.uiDrawCalls;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void UiPass::Draw(const UiDrawList& l, glm::ivec2 screen, const MeshDrawer& drawMeshes) {
    if (l.commands.empty()) return;
    list_ = &l;
    screen_ = screen;
    primed_.clear();
    std::vector<Batch> batches = Plan(l, indices_);
    Begin();
    glBufferData(GL_ARRAY_BUFFER, l.vertices.size() * sizeof(UiVertex), l.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(uint32_t), indices_.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches) {
        const UiDrawCommand& c = *b.command;
        ApplyClip(c.clip);
        if (c.kind == UiDrawCommand::Mesh3D) {
            if (c.meshRoot && drawMeshes) drawMeshes(c, CanvasProjection(l, screen));
            // The mesh callback may leave other GL state behind, so the UI state is set again
            // before the next batch. The vertex and index data are not uploaded again.
            Begin();
            continue;
        }
        UseProgram(c);
        dev_.BindTexture(c.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(b.firstIndex * sizeof(uint32_t)));
        dev_.CountDraw(static_cast<int>(b.indexCount / 3));
        ++dev_.stats.uiDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace mv
