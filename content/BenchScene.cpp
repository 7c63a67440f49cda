#include "content/BenchScene.h"
#include "content/scenes/LineupBench.h"
#include "content/BenchSceneUi.h"
#include "content/roles/RoleBench.h"
#include "content/screens/X_RayBench.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiModel.h"

namespace moonvale {
namespace {

using mv::GameObject;

// The narrowest screen the wander area is laid out for (portrait phones).
constexpr float kNarrowestAspect = 9.f / 16.f;
// The wander area as a viewport rectangle (0..1, origin bottom left): clear of
// the edges by more than a figure's size, and of the labels at the top and the
// panels at the bottom, so the figures are seen whole.
constexpr glm::vec2 kAreaLo{0.1f, 0.26f}, kAreaHi{0.9f, 0.54f};

// A small generator of our own, so that the scene is the same on every
// standard library and whatever seed the game was given.
struct BenchRng {
    uint32_t state;
    float Next() {  // [0, 1)
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.f;
    }
};

// The ground (y = 0) under viewport points of a camera, for a fixed aspect.
// The projection of a plane keeps straight lines straight, so the ground under
// a viewport rectangle is a convex quadrilateral: a figure walking straight
// between two points of it never leaves it.
struct WanderArea {
    glm::mat4 toWorld{1.f};

    WanderArea() = default;
    explicit WanderArea(const mv::Camera& cam) {
        glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(cam.fieldOfView), kNarrowestAspect, cam.nearClipPlane,
                                               cam.farClipPlane);
        toWorld = glm::inverse(proj * cam.viewMatrix());
    }
    glm::vec3 Ground(glm::vec2 viewport) const {
        glm::vec2 ndc = viewport * 2.f - 1.f;
        glm::vec4 n = toWorld * glm::vec4(ndc, -1.f, 1.f), f = toWorld * glm::vec4(ndc, 1.f, 1.f);
        glm::vec3 a = glm::vec3(n) / n.w, b = glm::vec3(f) / f.w;
        glm::vec3 p = a + (b - a) * (a.y / (a.y - b.y));
        return {p.x, 0.f, p.z};
    }
    glm::vec3 Pick(BenchRng& rng) const {
        return Ground(kAreaLo + (kAreaHi - kAreaLo) * glm::vec2(rng.Next(), rng.Next()));
    }
};

float WrapDegrees(float d) { return d - 360.f * std::floor((d + 180.f) / 360.f); }

// Walks in straight lines from target to target inside the area, turning to
// face the way it goes; picks a new target on arrival.
class BenchWanderer : public mv::Component {
public:
    static constexpr float kSpeed = 1.4f;       // m/s at animator speed 1 (the walk clip's stride)
    static constexpr float kTurnRate = 300.f;   // degrees a second
    static constexpr float kMinLeg = 2.5f;      // shortest walk to a new target, metres

    WanderArea area;
    BenchRng rng{1};
    float pace = 1.f;

    void Place() {
        transform().SetPosition(area.Pick(rng));
        NextTarget();
        yaw_ = Heading();
        transform().SetEulerAngles({0.f, yaw_, 0.f});
    }

    void Update() override {
        mv::Transform& t = transform();
        glm::vec3 p = t.position();
        glm::vec3 to = target_ - p;
        float dist = glm::length(to);
        float step = kSpeed * pace * mv::Time::deltaTime();
        if (dist <= step) {
            t.SetPosition(target_);
            NextTarget();
        } else {
            t.SetPosition(p + to * (step / dist));
        }
        float turn = WrapDegrees(Heading() - yaw_);
        float most = kTurnRate * mv::Time::deltaTime();
        yaw_ = WrapDegrees(yaw_ + std::clamp(turn, -most, most));
        t.SetEulerAngles({0.f, yaw_, 0.f});
    }

private:
    float Heading() const {
        glm::vec3 d = target_ - transform().position();
        return glm::degrees(std::atan2(d.x, d.z));
    }
    void NextTarget() {
        glm::vec3 from = transform().position();
        for (int tries = 0; tries < 8; ++tries) {
            target_ = area.Pick(rng);
            if (glm::length(target_ - from) >= kMinLeg) break;
        }
    }

    glm::vec3 target_{0.f};
    float yaw_ = 0.f;
};

// Each figure's colours are the four texels of a small texture of its own;
// its parts' faces pick them by UV, so one material dresses the whole figure.
enum Cell { Shirt, Skin, Trousers, Hair, kCells };
enum Face { Front, Back, Right, Left, Top, Bottom, kFaces };

struct PartDef {
    const char* name;  // the rig part the animator poses
    glm::vec3 position, size;
    std::array<Cell, kFaces> faces;
};

// Centred boxes; the animator swings hands from the shoulder and legs from the hip.
constexpr std::array<PartDef, 6> kParts = {{
    {"Body", {0.f, 0.85f, 0.f}, {0.7f, 0.8f, 0.45f}, {Shirt, Shirt, Shirt, Shirt, Shirt, Shirt}},
    {"Head", {0.f, 1.55f, 0.f}, {0.55f, 0.5f, 0.5f}, {Skin, Hair, Skin, Skin, Hair, Skin}},
    {"HandLeft", {-0.45f, 0.82f, 0.f}, {0.17f, 0.5f, 0.2f}, {Shirt, Shirt, Shirt, Shirt, Shirt, Skin}},
    {"HandRight", {0.45f, 0.82f, 0.f}, {0.17f, 0.5f, 0.2f}, {Shirt, Shirt, Shirt, Shirt, Shirt, Skin}},
    {"LegLeft", {-0.17f, 0.23f, 0.f}, {0.22f, 0.45f, 0.25f}, {Trousers, Trousers, Trousers, Trousers, Trousers, Hair}},
    {"LegRight", {0.17f, 0.23f, 0.f}, {0.22f, 0.45f, 0.25f}, {Trousers, Trousers, Trousers, Trousers, Trousers, Hair}},
}};

std::shared_ptr<mv::Mesh> PartMesh(const PartDef& def) {
    // One bevel, no rounding segments: at this distance a figure is some 60 pixels
    // tall and a segment more doubles its vertex work (the cost on software GL)
    // without a visible change.
    auto m = mv::Mesh::RoundedBox(def.size, 0.05f, 0);
    const size_t perFace = m->vertices.size() / kFaces;
    for (size_t i = 0; i < m->vertices.size(); ++i)
        m->vertices[i].uv = {(static_cast<float>(def.faces[i / perFace]) + 0.5f) / static_cast<float>(kCells), 0.5f};
    m->name = def.name;
    return m;
}

glm::vec4 Hsv(float h, float s, float v) {
    glm::vec3 k = glm::clamp(glm::abs(glm::fract(glm::vec3(h) + glm::vec3(1.f, 2.f / 3.f, 1.f / 3.f)) * 6.f - 3.f) - 1.f,
                             0.f, 1.f);
    return {v * glm::mix(glm::vec3(1.f), k, s), 1.f};
}

// Figure i's own material: a shirt hue of its own, and skin, trousers and hair
// tones that vary across the crowd.
std::shared_ptr<mv::Material> FigureMaterial(int i) {
    static const glm::vec4 skins[4] = {{1.f, 0.84f, 0.7f, 1}, {0.87f, 0.66f, 0.5f, 1}, {0.62f, 0.45f, 0.32f, 1},
                                       {0.42f, 0.3f, 0.22f, 1}};
    auto tex = std::make_shared<mv::Texture>(kCells, 1, "Figure" + std::to_string(i));
    tex->filter = mv::FilterMode::Point;
    tex->SetPixel(Shirt, 0, Hsv(i / float(kBenchFigureCount), 0.65f, 0.9f));
    tex->SetPixel(Skin, 0, skins[i % 4]);
    tex->SetPixel(Trousers, 0, Hsv(0.55f + 0.1f * ((i * 7) % 5) / 5.f, 0.45f, 0.25f + 0.07f * (i % 4)));
    tex->SetPixel(Hair, 0, Hsv(0.08f, 0.6f, 0.12f + 0.11f * ((i * 3) % 5)));
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    m->name = tex->name();
    m->mainTexture = tex;
    return m;
}

void BuildFigures(const WanderArea& area) {
    std::array<std::shared_ptr<mv::Mesh>, kParts.size()> meshes;
    for (size_t p = 0; p < kParts.size(); ++p) meshes[p] = PartMesh(kParts[p]);
    auto controller = mv::AnimatorController::Figure();
    for (int i = 0; i < kBenchFigureCount; ++i) {
        GameObject* f = GameObject::Create("Figure");
        GameObject* pivot = GameObject::Create("Model");
        pivot->transform().SetParent(&f->transform(), false);
        auto material = FigureMaterial(i);
        for (size_t p = 0; p < kParts.size(); ++p) {
            GameObject* part = GameObject::Create(kParts[p].name);
            part->transform().SetParent(&pivot->transform(), false);
            part->transform().SetLocalPosition(kParts[p].position);
            auto* r = part->AddComponent<mv::MeshRenderer>();
            r->mesh = meshes[p];
            r->SetMaterial(material);
        }
        auto* walker = f->AddComponent<BenchWanderer>();
        walker->area = area;
        walker->rng.state = 0x9e3779b9u * static_cast<uint32_t>(i + 1);
        walker->pace = 0.85f + 0.3f * walker->rng.Next();  // strides drift out of step
        walker->Place();
        auto* anim = f->AddComponent<mv::Animator>();
        anim->SetController(controller);
        anim->SetBool("Walk", true);
        anim->speed = walker->pace;
    }
}

mv::Camera* BuildCamera(mv::CameraClear clear) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.f, 24.f, -26.f});
    cam->transform().SetEulerAngles({44.f, 0.f, 0.f});
    auto* c = cam->AddComponent<mv::Camera>();
    c->clearFlags = clear;
    c->fieldOfView = 50.f;
    return c;
}

std::shared_ptr<mv::Material> Lit(glm::vec4 color) {
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    m->color = color;
    return m;
}

void BuildReference() {
    mv::Camera* cam = BuildCamera(mv::CameraClear::Skybox);
    mv::RenderSettings::skybox = mv::RenderSettings::GradientSky({0.25f, 0.45f, 0.85f, 1}, {0.9f, 0.8f, 0.7f, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.f, -30.f, 0.f});
    sun->AddComponent<mv::Light>();
    GameObject* ground = GameObject::Create("Ground");
    auto* r = ground->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Plane({60.f, 60.f});
    r->SetMaterial(Lit({0.45f, 0.65f, 0.35f, 1.f}));
    BuildFigures(WanderArea(*cam));
    BuildBenchUi();
}

}  // namespace

bool IsBenchScene(const std::string& name) {
    return name == "empty" || name == "reference" || IsLineupBenchScene(name) || IsX_RayBenchScene(name) ||
           IsRoleBenchScene(name);
}

bool BuildBenchScene(const std::string& name) {
    if (name == "empty") {
        BuildCamera(mv::CameraClear::SolidColor);
        return true;
    }
    if (IsLineupBenchScene(name)) return BuildLineupBenchScene(name);
    if (IsX_RayBenchScene(name)) return BuildX_RayBenchScene(name);
    if (IsRoleBenchScene(name)) return BuildRoleBenchScene(name);
    if (name != "reference") return false;
    BuildReference();
    return true;
}

MeshesInView CountMeshesInView(const mv::Camera& camera) {
    MeshesInView out;
    const mv::Frustum frustum(camera.projectionMatrix() * camera.viewMatrix());
    for (auto& scene : mv::Engine::Get().scenes())
        for (auto& o : scene->objects()) {
            if (!o->activeInHierarchy() || o->destroyed()) continue;
            if (!(camera.cullingMask & (1 << (o->layer() & 31)))) continue;
            auto* r = o->GetComponent<mv::MeshRenderer>();
            if (!r || !r->enabled() || !r->mesh) continue;
            if (o->GetComponentInParent<mv::UiModel>()) continue;  // drawn by the UI, not by the camera
            ++(frustum.Intersects(*r->mesh, r->transform().localToWorldMatrix()) ? out.drawn : out.culled);
        }
    return out;
}

}  // namespace moonvale
