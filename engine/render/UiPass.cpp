#include "engine/render/UiPass.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace mv {
namespace {
bool SameState(const UiDrawCommand& a, const UiDrawCommand& b) {
    return a.kind == UiDrawCommand::Triangles && b.kind == UiDrawCommand::Triangles && a.texture == b.texture &&
           a.alphaIsCoverage == b.alphaIsCoverage && a.clip == b.clip && a.firstIndex + a.indexCount == b.firstIndex;
}
}  // namespace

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

void UiPass::Begin(const UiDrawList& l, glm::ivec2 screen) {
    prog_ = dev_.program(GlProgramKind::Ui);
    glUseProgram(prog_);
    glUniform2f(glGetUniformLocation(prog_, "uScreen"), static_cast<float>(screen.x), static_cast<float>(screen.y));
    glUniform1f(glGetUniformLocation(prog_, "uScale"), l.canvasScale);
    glUniform2fv(glGetUniformLocation(prog_, "uOffset"), 1, glm::value_ptr(l.canvasOffset));
    glUniform1i(glGetUniformLocation(prog_, "uTex"), 0);
    glBindVertexArray(dev_.uiVao());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiPass::ApplyClip(const UiClip& c, const UiDrawList& l, glm::ivec2 screen) {
    if (c.rect) {
        glEnable(GL_SCISSOR_TEST);
        float x0 = l.canvasOffset.x + c.rectArea.x * l.canvasScale;
        float y0 = l.canvasOffset.y + c.rectArea.y * l.canvasScale;  // from the top
        float w = c.rectArea.z * l.canvasScale, h = c.rectArea.w * l.canvasScale;
        int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(screen.y - (y0 + h)));
        glScissor(ix, iy, std::max(0, static_cast<int>(std::ceil(x0 + w)) - ix),
                  std::max(0, static_cast<int>(std::ceil(screen.y - y0)) - iy));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glUniform1i(glGetUniformLocation(prog_, "uCircle"), c.circle ? 1 : 0);
    glUniform3fv(glGetUniformLocation(prog_, "uCircleArea"), 1, glm::value_ptr(c.circleArea));
}

void UiPass::Draw(const UiDrawList& l, glm::ivec2 screen, const MeshDrawer& drawMeshes) {
    if (l.commands.empty()) return;
    Begin(l, screen);
    glBindBuffer(GL_ARRAY_BUFFER, dev_.uiVbo());
    glBufferData(GL_ARRAY_BUFFER, l.vertices.size() * sizeof(UiVertex), l.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, l.indices.size() * sizeof(uint32_t), l.indices.data(), GL_STREAM_DRAW);
    const size_t n = l.commands.size();
    for (size_t i = 0; i < n;) {
        const UiDrawCommand& c = l.commands[i];
        ApplyClip(c.clip, l, screen);
        if (c.kind == UiDrawCommand::Mesh3D) {
            if (c.meshRoot && drawMeshes) drawMeshes(c, CanvasProjection(l, screen));
            Begin(l, screen);
            ApplyClip(c.clip, l, screen);
            ++i;
            continue;
        }
        uint32_t count = c.indexCount;
        size_t j = i + 1;
        for (; j < n && SameState(l.commands[j - 1], l.commands[j]); ++j) count += l.commands[j].indexCount;
        dev_.BindTexture(c.texture);
        glUniform1i(glGetUniformLocation(prog_, "uCoverage"), c.alphaIsCoverage ? 1 : 0);
        glUniform1i(glGetUniformLocation(prog_, "uFlipV"), c.texture && c.texture->renderTarget ? 1 : 0);
        if (count > 0 && c.firstIndex + count <= l.indices.size()) {
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(c.firstIndex * sizeof(uint32_t)));
            dev_.CountDraw(static_cast<int>(count / 3));
            ++dev_.stats.uiDrawCalls;
        }
        i = j;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace mv
