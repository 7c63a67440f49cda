#pragma once
// The OpenGL ES 3.0 renderer, an engine module drawing in OnRender: every
// enabled Camera (render-texture cameras first, then by depth) draws the
// active MeshRenderers and ParticleSystems of its culling mask, then the UI
// draw list goes on top. Headless runs never create it (no GL there); every
// render component still works without it.
//
// UI: the UI toolkit hands its list each frame, either by calling
// SubmitUi(list) before the render phase (the list is copied and drawn once),
// or by registering a provider with SetUiProvider, called during OnRender.
// A Mesh3D command draws the MeshRenderers under meshRoot (and only there: the
// cameras skip them) with an orthographic projection in canvas space: world x
// is canvas units from the left edge, world y canvas units up from the bottom
// edge, z into the screen (|z| <= 10000). A model of 1 m at scale 200 stands
// 200 canvas units tall.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiDrawList.h"

namespace mv {

class Camera;
class MeshPass;
class RenderDevice;
class UiPass;
class MeshRenderer;
class ParticleSystem;
class Transform;

class Renderer : public EngineModule {
public:
    Renderer();
    ~Renderer() override;

    // Needs a current GL context (the window's). False, with the reason logged,
    // when the shaders cannot be built; the renderer then draws nothing.
    bool Init(bool gles);
    bool ready() const { return device_ != nullptr; }

    int order() const override { return 1000; }  // after the UI module's render-phase work
    void OnRender() override;
    // Draws the current state again without advancing the game (screenshots).
    void RenderFrame();

    void SubmitUi(const UiDrawList& list);
    using UiProvider = std::function<const UiDrawList*()>;
    void SetUiProvider(UiProvider provider) { uiProvider_ = std::move(provider); }
    // World-space canvases, drawn into the main camera's view after the scene.
    using WorldUiProvider = std::function<std::vector<WorldUiList>()>;
    void SetWorldUiProvider(WorldUiProvider provider) { worldUiProvider_ = std::move(provider); }

    const RenderStats& stats() const;

    // Pixels of the screen's back buffer or of a render texture (RGBA8, row 0 at the top).
    std::vector<uint8_t> ReadScreen(glm::ivec2* size = nullptr);
    std::vector<uint8_t> ReadTexture(const std::shared_ptr<Texture>& renderTexture);
    // Redraws the current frame and writes it as a PNG.
    bool SaveScreenshot(const std::string& path);

private:
    void CollectScene();
    void RenderCamera(Camera& cam);
    void DrawUiMeshes(const UiDrawCommand& cmd, const glm::mat4& proj);
    bool UnderUiRoot(const Transform& t) const;

    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<MeshPass> meshPass_;
    std::unique_ptr<UiPass> uiPass_;
    UiDrawList submitted_;
    bool hasSubmitted_ = false;
    bool submittedUsed_ = false;
    UiProvider uiProvider_;
    WorldUiProvider worldUiProvider_;
    void DrawWorldUi();
    const UiDrawList* frameUi_ = nullptr;
    std::vector<MeshRenderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Camera*> cameras_;
    std::vector<Transform*> uiRoots_;
    RenderStats lastStats_;
    int frames_ = 0;
};

}  // namespace mv
