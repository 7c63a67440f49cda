/*
 * Turns the scene and the UI lists into a frame, and reads frames back for screenshots.
 * RenderFrame first notes which transforms the UI shows as models, then collects renderers,
 * particles, cameras and a light, draws the cameras, the world-space UI and finally the screen UI.
 * The collected lists hold raw pointers and are refilled on each pass, so they are meant for that
 * pass alone. Without a device, after a failed Init or before it, drawing and reading return
 * early.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPass.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UiPass.h"

namespace mv {
namespace {

bool ScreenshotCommand(CommandContext& c) {
    if (c.args.size() != 2) {
        c.error = "usage: screenshot FILE";
        return false;
    }
    Renderer* r = Engine::Exists() ? Engine::Get().FindModule<Renderer>() : nullptr;
    // A renderer can exist without being ready, when its Init failed, so both cases are reported
    // here.
    if (!r || !r->ready()) {
        c.error = "screenshot: no renderer (headless run)";
        return false;
    }
    if (!r->SaveScreenshot(c.args[1])) {
        c.error = "screenshot: cannot write " + c.args[1];
        return false;
    }
    return true;
}

// Initialising this constant registers the command, so no explicit set-up call is needed.
const bool kCommandsRegistered = [] {
    AutomationDriver::RegisterCommand("screenshot", ScreenshotCommand);
    return true;
}();

// Filled by CollectScene, then read by RenderCamera and, as the starting point for UI models, by
// DrawUiMeshes.
SceneLighting g_lighting;

void ClearTarget(const Camera& cam) {
    // Indexed by the numeric value of clearFlags, so the order here must match the enum: two
    // entries clear colour and depth, the third depth alone, the last nothing.
    static constexpr GLbitfield kMasks[] = {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                                            GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_DEPTH_BUFFER_BIT, 0};
    GLbitfield mask = kMasks[static_cast<int>(cam.clearFlags)];
    if (!mask) return;
    const glm::vec4& b = cam.backgroundColor;
    glClearColor(b.r, b.g, b.b, b.a);
    // glClear obeys the depth mask and the scissor box, so state left by an earlier pass could
    // otherwise keep old depth or clear just a part of the target.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClear(mask);
}

bool DrawsIntoTexture(const Camera& c) { return c.targetTexture && c.targetTexture->renderTarget; }

}  // namespace

Renderer::Renderer() { (void)kCommandsRegistered; }

Renderer::~Renderer() {
    // Both passes were built with a reference to the device, so they go before it.
    uiPass_.reset();
    meshPass_.reset();
    device_.reset();
}

bool Renderer::Init(bool gles) {
    auto dev = std::make_unique<RenderDevice>();
    std::string error;
    if (!dev->Init(gles, error)) {
        Debug::LogError("renderer: " + error);
        return false;
    }
    // Stored only after Init has succeeded; until then device_ is null, ready() is false and
    // RenderFrame does nothing.
    device_ = std::move(dev);
    Debug::Log(std::string("renderer: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    meshPass_ = std::make_unique<MeshPass>(*device_);
    uiPass_ = std::make_unique<UiPass>(*device_);
    return true;
}

const RenderStats& Renderer::stats() const { return lastStats_; }

void Renderer::SubmitUi(const UiDrawList& list) {
    submitted_ = list;
    hasSubmitted_ = true;
}

void Renderer::OnRender() {
    RenderFrame();
    // A list submitted once is drawn for that frame (and its redraws) only.
    submittedUsed_ = hasSubmitted_;
    hasSubmitted_ = false;
}

bool Renderer::UnderUiRoot(const Transform& t) const {
    for (Transform* root : uiRoots_)
        if (t.IsChildOf(root)) return true;
    return false;
}

void Renderer::CollectScene() {
    renderers_.clear();
    particles_.clear();
    cameras_.clear();
    // The first enabled light found outside the UI roots wins and later ones are ignored. With
    // none, the light colour is zero and ambient is what remains.
    Light* light = nullptr;
    for (auto& s : Engine::Get().scenes())
        for (auto& o : s->objects()) {
            if (!o->activeInHierarchy() || o->destroyed()) continue;
            for (auto& c : o->components()) {
                // Objects and components marked destroyed can still be in these lists, so the flag
                // is checked as well as the enabled state.
                if (!c->enabled() || c->destroyed()) continue;
                Component* p = c.get();
                if (auto* r = dynamic_cast<MeshRenderer*>(p)) {
                    if (r->mesh && !UnderUiRoot(r->transform())) renderers_.push_back(r);
                } else if (auto* ps = dynamic_cast<ParticleSystem*>(p)) {
                    particles_.push_back(ps);
                } else if (auto* cam = dynamic_cast<Camera*>(p)) {
                    cameras_.push_back(cam);
                } else if (auto* l = dynamic_cast<Light*>(p); l && !light && !UnderUiRoot(l->transform())) {
                    light = l;
                }
            }
        }
    g_lighting.ambient = Light::ambient;
    g_lighting.color = light ? light->color * light->intensity : glm::vec3(0.f);
    g_lighting.direction = light ? light->transform().forward() : glm::vec3(0, -1, 0);
    // Render-texture cameras first, so the screen's cameras and the UI can show their pictures.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        // Screen cameras of depth 0 and -1 and a texture camera of depth 5 draw as texture 5,
        // screen -1, screen 0. The sort is stable, so equal depths keep their scene order.
        if (DrawsIntoTexture(*a) != DrawsIntoTexture(*b)) return DrawsIntoTexture(*a);
        return a->depth < b->depth;
    });
}

void Renderer::RenderCamera(Camera& cam) {
    // Framebuffer 0 is the window. A target texture that is not a render target counts as none, so
    // such a camera draws to the screen.
    GLuint fbo = DrawsIntoTexture(cam) ? device_->cache().Framebuffer(cam.targetTexture) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glm::ivec2 size = cam.pixelSize();
    glViewport(0, 0, size.x, size.y);
    ClearTarget(cam);
    RenderView v;
    v.view = cam.viewMatrix();
    v.proj = cam.projectionMatrix();
    const Transform& t = cam.transform();
    v.position = t.position();
    v.forward = t.forward();
    v.right = t.right();
    v.up = t.up();
    v.cullingMask = cam.cullingMask;
    // With no skybox material the view gets no sky, and the background colour from ClearTarget
    // stays visible.
    v.sky = cam.clearFlags == CameraClear::Skybox && RenderSettings::skybox;
    meshPass_->Draw(v, g_lighting, renderers_, particles_);
    ++device_->stats.cameras;
}

void Renderer::DrawUiMeshes(const UiDrawCommand& cmd, const glm::mat4& proj) {
    GameObject* root = cmd.meshRoot->gameObject();
    // The command's root may be inactive although the UI still lists it; nothing is drawn or
    // cleared then.
    if (!root->activeInHierarchy()) return;
    std::vector<MeshRenderer*> list;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>())
        if (r->enabled() && r->mesh) list.push_back(r);
    // A model shown in the UI may bring its own light (a portrait's key light),
    // which lights it alone; otherwise the scene's light does.
    SceneLighting lighting = g_lighting;
    for (Light* l : root->GetComponentsInChildren<Light>())
        if (l->enabled()) {
            // Colour and direction are replaced, while ambient stays the scene's. The loop ends at
            // the first enabled light.
            lighting.color = l->color * l->intensity;
            lighting.direction = l->transform().forward();
            break;
        }
    RenderView v;
    v.proj = proj;
    v.position = {0.f, 0.f, -10000.f};
    // Depth writes must be on for the clear to take effect. Clearing lets the model sort against
    // itself, unaffected by the depth of the scene or of an earlier model.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);  // honours the command's scissor clip
    meshPass_->Draw(v, lighting, list, {});
}

void Renderer::DrawWorldUi() {
    if (!worldUiProvider_) return;
    Camera* cam = Camera::main();
    // World-space UI goes to the screen, so it is skipped when the main camera draws into a
    // texture.
    if (!cam || DrawsIntoTexture(*cam)) return;
    std::vector<WorldUiList> lists = worldUiProvider_();
    if (lists.empty()) return;
    glm::vec3 eye = cam->transform().position();
    // Farthest first, so nearer bubbles blend over farther ones.
    std::sort(lists.begin(), lists.end(), [&](const WorldUiList& a, const WorldUiList& b) {
        // Column 3 of the model matrix is its translation, the canvas's position in the world.
        // Canvases 12 and 5 units away are drawn in that order.
        return glm::distance(glm::vec3(a.model[3]), eye) > glm::distance(glm::vec3(b.model[3]), eye);
    });
    glm::mat4 viewProj = cam->projectionMatrix() * cam->viewMatrix();
    for (const WorldUiList& w : lists)
        if (w.list) uiPass_->DrawWorld(w, viewProj);
}

void Renderer::RenderFrame() {
    if (!device_) return;
    // Counting starts afresh for each redraw; the totals are copied to lastStats_ at the end, so
    // stats() does not show a half-drawn frame.
    device_->stats = {};
    // A provider's list takes precedence; a submitted list is considered only when there is no
    // provider or it returns null.
    const UiDrawList* ui = uiProvider_ ? uiProvider_() : nullptr;
    if (!ui && (hasSubmitted_ || submittedUsed_)) ui = &submitted_;
    // Must be rebuilt before CollectScene, which uses it to leave out the models and lights that
    // belong to the UI.
    uiRoots_.clear();
    if (ui)
        for (const UiDrawCommand& c : ui->commands)
            if (c.kind == UiDrawCommand::Mesh3D && c.meshRoot) uiRoots_.push_back(c.meshRoot);
    CollectScene();
    bool screenDrawn = false;
    for (Camera* cam : cameras_) {
        RenderCamera(*cam);
        screenDrawn |= !DrawsIntoTexture(*cam);
    }
    // The last camera may have left a render texture and its viewport bound, so both are set back
    // to the window before the UI is drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glm::ivec2 screen = Input::screenSize();
    glViewport(0, 0, screen.x, screen.y);
    if (screenDrawn) DrawWorldUi();
    // No camera has cleared the window in this case, so it is made black here rather than showing
    // old contents beneath the UI.
    if (!screenDrawn) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (ui)
        uiPass_->Draw(*ui, screen, [this](const UiDrawCommand& c, const glm::mat4& p) { DrawUiMeshes(c, p); });
    // Unbinding keeps later index buffer binds from changing the last pass's vertex array.
    glBindVertexArray(0);
    lastStats_ = device_->stats;
    // The count includes redraws made for screenshots, not just game frames.
    if (++frames_ % 300 == 0) device_->cache().Purge();
}

namespace {
// Reads whichever framebuffer is bound, so the caller binds it first. Rows are then reversed: with
// h = 3, output row 0 comes from GL row 2 and row 1 stays in the middle.
std::vector<uint8_t> ReadBound(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4), out(px.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL rows run bottom-up.
    for (int y = 0; y < h; ++y)
        std::copy_n(px.begin() + static_cast<size_t>(h - 1 - y) * w * 4, w * 4, out.begin() + static_cast<size_t>(y) * w * 4);
    return out;
}
}  // namespace

std::vector<uint8_t> Renderer::ReadScreen(glm::ivec2* size) {
    if (!device_) return {};
    glm::ivec2 s = Input::screenSize();
    // Without a device the function has already returned an empty vector, and size is left
    // untouched.
    if (size) *size = s;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadBound(s.x, s.y);
}

std::vector<uint8_t> Renderer::ReadTexture(const std::shared_ptr<Texture>& rt) {
    if (!device_ || !rt || !rt->renderTarget) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, device_->cache().Framebuffer(rt));
    auto px = ReadBound(rt->width(), rt->height());
    // Goes back to the window so that later GL work does not land in the render texture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return px;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!device_) return false;
    // The back buffer's contents are undefined after a swap, so the frame is drawn again before it
    // is read.
    RenderFrame();
    glm::ivec2 s(0);
    std::vector<uint8_t> px = ReadScreen(&s);
    // The back buffer's alpha is not the picture's: save it opaque.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return WritePng(path, s.x, s.y, px);
}

}  // namespace mv
