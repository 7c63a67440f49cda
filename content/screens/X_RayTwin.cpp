#include "content/screens/X_RayTwin.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/rig/Figure.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/investigation/X_RayCamera.h"

namespace moonvale {
namespace {

// Far below the village and the level maps, out of every other camera's way.
constexpr glm::vec3 kTwinAt{0.f, -500.f, 0.f};
constexpr int kTextureSize = 512;
constexpr glm::vec4 kBackdrop{0.02f, 0.05f, 0.16f, 1.f};

std::shared_ptr<mv::Material> XRayMaterial(mv::ShaderKind kind, glm::vec4 colour, int queue) {
    auto m = std::make_shared<mv::Material>(kind);
    m->color = colour;
    m->renderQueue = queue;
    return m;
}

// One bone: a bright core inside a faint, wider glow, in the part's own space.
struct Bone {
    const char* part;
    glm::vec3 at;
    glm::vec3 size;  // a box's size, or (radius, height, 0) for a capsule
    bool capsule;
};

constexpr std::array<Bone, 14> kBones{{
    {"Head", {0.f, 0.45f, 0.f}, {0.27f, 0.f, 0.f}, false},  // the skull (a ball)
    {"Head", {0.f, 0.2f, 0.06f}, {0.34f, 0.08f, 0.2f}, false},  // the jaw
    {"Head", {0.f, 0.04f, 0.f}, {0.05f, 0.12f, 0.f}, true},  // the neck
    {"Body", {0.f, 0.32f, 0.f}, {0.045f, 0.62f, 0.f}, true},  // the spine
    {"Body", {0.f, 0.57f, 0.f}, {0.6f, 0.05f, 0.1f}, false},  // the collarbones
    {"Body", {0.f, 0.47f, 0.02f}, {0.46f, 0.04f, 0.26f}, false},  // ribs
    {"Body", {0.f, 0.39f, 0.02f}, {0.42f, 0.04f, 0.24f}, false},
    {"Body", {0.f, 0.31f, 0.02f}, {0.36f, 0.04f, 0.22f}, false},
    {"Body", {0.f, 0.06f, 0.f}, {0.42f, 0.1f, 0.16f}, false},  // the pelvis
    {"HandLeft", {0.f, -0.22f, 0.f}, {0.035f, 0.42f, 0.f}, true},
    {"HandRight", {0.f, -0.22f, 0.f}, {0.035f, 0.42f, 0.f}, true},
    {"LegLeft", {0.f, -0.22f, 0.f}, {0.045f, 0.4f, 0.f}, true},
    {"LegRight", {0.f, -0.22f, 0.f}, {0.045f, 0.4f, 0.f}, true},
    {"Head", {0.f, 0.5f, 0.26f}, {0.3f, 0.07f, 0.02f}, false},  // the eye sockets' brow
}};

// The bones are unlit and seen from the front: their outline is all that shows,
// and it comes from the rings (the sphere's and the caps'), so few segments
// around (a multiple of four keeps the sides' outline) draw the same picture.
std::shared_ptr<mv::Mesh> BoneMesh(const Bone& b, float grow) {
    if (b.capsule) return mv::Mesh::Capsule(b.size.x * grow, b.size.y + b.size.x * (grow - 1.f) * 2.f, 8);
    if (b.size.y == 0.f) return mv::Mesh::Sphere(b.size.x * grow, 8, 10);
    return mv::Mesh::Box(b.size + glm::vec3(0.04f * (grow - 1.f)));
}

// A part's bones as two meshes, its bright cores and their glows: one draw each
// for the part, however many bones it has (glows of one colour blend alike in
// whatever order they are drawn, so merged they look as they did apart).
void AddBones(mv::GameObject& part, const std::string& partName) {
    static const auto core = XRayMaterial(mv::ShaderKind::Unlit, {0.86f, 0.97f, 1.f, 1.f}, 2000);
    static const auto glow = XRayMaterial(mv::ShaderKind::UnlitTransparent, {0.45f, 0.85f, 1.f, 0.28f}, 3010);
    for (int layer = 0; layer < 2; ++layer) {
        auto merged = std::make_shared<mv::Mesh>();
        for (const Bone& b : kBones)
            if (partName == b.part) merged->AppendSubMesh(*BoneMesh(b, layer ? 1.9f : 1.f), glm::translate(glm::mat4(1.f), b.at));
        if (merged->indices.empty()) return;
        merged->subMeshes.clear();  // one sub-mesh of every index: one draw
        merged->name = partName + (layer ? "BonesGlow" : "Bones");
        auto* go = mv::GameObject::Create(layer ? "BonesGlow" : "Bones");
        go->transform().SetParent(&part.transform(), false);
        auto* r = go->AddComponent<mv::MeshRenderer>();
        r->mesh = merged;
        r->SetMaterial(layer ? glow : core);
    }
}

void SetLayerAll(mv::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (int i = 0; i < go.transform().childCount(); ++i) SetLayerAll(*go.transform().GetChild(i)->gameObject(), layer);
}

}  // namespace

mv::GameObject* BuildX_RayTwin() {
    auto* twin = mv::GameObject::Create("X_RayTwin");
    twin->transform().SetPosition(kTwinAt);
    Figure::Build(*twin);
    // The flesh and whatever is worn: dim blue glass the bones show through.
    const auto flesh = XRayMaterial(mv::ShaderKind::UnlitTransparent, {0.2f, 0.42f, 0.95f, 0.34f}, 3000);
    const auto worn = XRayMaterial(mv::ShaderKind::UnlitTransparent, {0.5f, 0.78f, 1.f, 0.3f}, 3000);
    for (mv::MeshRenderer* r : twin->GetComponentsInChildren<mv::MeshRenderer>(true)) {
        const bool part = r->transform().parent() && r->transform().parent()->gameObject()->name() == Figure::kPivot;
        for (auto& m : r->materials) m = part ? flesh : worn;
        if (r->materials.empty()) r->materials.push_back(worn);
    }
    std::vector<std::string> parts;
    for (const Bone& b : kBones)
        if (std::find(parts.begin(), parts.end(), b.part) == parts.end()) parts.emplace_back(b.part);
    for (const std::string& name : parts)
        if (mv::GameObject* part = Figure::Part(*twin, name)) AddBones(*part, name);
    SetLayerAll(*twin, X_RayCamera::kLayer);
    twin->SetActive(false);
    return twin;
}

X_RayCamera* AttachX_RayCamera(mv::Image& picture, mv::GameObject* subject) {
    auto texture = mv::Texture::RenderTarget(kTextureSize, kTextureSize, "XRayView");
    auto* camObj = mv::GameObject::Create("X_RayCamera");
    camObj->SetActive(false);
    auto* cam = camObj->AddComponent<mv::Camera>();
    cam->targetTexture = texture;
    cam->clearFlags = mv::CameraClear::SolidColor;
    cam->backgroundColor = kBackdrop;
    cam->cullingMask = 1 << X_RayCamera::kLayer;
    cam->orthographic = true;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 30.f;
    cam->depth = -10.f;
    auto* xray = picture.gameObject()->AddComponent<X_RayCamera>();
    xray->picture = &picture;
    xray->camera = cam;
    xray->twin = BuildX_RayTwin();
    xray->subject = subject;
    xray->texture = texture;
    xray->maxTextureSide = kTextureSize;
    return xray;
}

}  // namespace moonvale
