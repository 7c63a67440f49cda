#include "content/BenchScene.h"
#include "content/BenchSceneUi.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace moonvale {
namespace {

using mv::GameObject;

// Walks straight at 2 m/s and turns around at the edge of the ground.
class BenchWalker : public mv::Component {
public:
    void Update() override {
        mv::Transform& t = transform();
        t.Translate({0.f, 0.f, 2.f * mv::Time::deltaTime()});
        glm::vec3 p = t.position();
        if (std::abs(p.x) > 28.f || std::abs(p.z) > 28.f) {
            t.Rotate({0.f, 180.f, 0.f});
            t.SetPosition(glm::clamp(p, glm::vec3(-28.f), glm::vec3(28.f)));
        }
    }
};

std::shared_ptr<mv::Material> Lit(glm::vec4 color) {
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    m->color = color;
    return m;
}

void AddPart(GameObject* parent, const std::shared_ptr<mv::Mesh>& mesh, const std::shared_ptr<mv::Material>& mat,
             glm::vec3 pos) {
    GameObject* part = GameObject::Create("Part");
    part->transform().SetParent(&parent->transform(), false);
    part->transform().SetLocalPosition(pos);
    auto* r = part->AddComponent<mv::MeshRenderer>();
    r->mesh = mesh;
    r->SetMaterial(mat);
}

void BuildFigures() {
    // One bevel, no rounding segments: at this distance a figure is some 40 pixels
    // tall and a segment more doubles its vertex work (the cost on software GL)
    // without a visible change.
    auto body = mv::Mesh::RoundedBox({0.7f, 0.8f, 0.45f}, 0.12f, 0);
    auto head = mv::Mesh::RoundedBox({0.55f, 0.5f, 0.5f}, 0.1f, 0);
    auto hand = mv::Mesh::RoundedBox({0.16f, 0.16f, 0.16f}, 0.05f, 0);
    auto leg = mv::Mesh::RoundedBox({0.22f, 0.45f, 0.25f}, 0.06f, 0);
    // Four colours a figure, from shared palettes so figures batch by material.
    std::array<std::vector<std::shared_ptr<mv::Material>>, 4> palette;
    const glm::vec4 colours[4][4] = {
        {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.8f, 1}, {0.3f, 0.7f, 0.3f, 1}, {0.7f, 0.5f, 0.8f, 1}},
        {{1.f, 0.85f, 0.7f, 1}, {0.85f, 0.65f, 0.5f, 1}, {0.6f, 0.45f, 0.3f, 1}, {0.95f, 0.75f, 0.6f, 1}},
        {{0.9f, 0.9f, 0.9f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.9f, 0.8f, 0.2f, 1}, {0.5f, 0.3f, 0.1f, 1}},
        {{0.2f, 0.2f, 0.35f, 1}, {0.4f, 0.3f, 0.2f, 1}, {0.3f, 0.3f, 0.3f, 1}, {0.1f, 0.3f, 0.5f, 1}}};
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 4; ++c) palette[k].push_back(Lit(colours[k][c]));
    for (int i = 0; i < 30; ++i) {
        GameObject* f = GameObject::Create("Figure");
        f->transform().SetPosition({-14.f + (i % 6) * 5.6f, 0.f, -10.f + (i / 6) * 5.f});
        f->transform().SetEulerAngles({0.f, i * 47.f, 0.f});
        f->AddComponent<BenchWalker>();
        auto& shirt = palette[0][i % 4];
        auto& skin = palette[1][(i / 4) % 4];
        auto& glove = palette[2][(i / 2) % 4];
        auto& pants = palette[3][(i / 3) % 4];
        AddPart(f, body, shirt, {0.f, 0.85f, 0.f});
        AddPart(f, head, skin, {0.f, 1.55f, 0.f});
        AddPart(f, hand, glove, {-0.45f, 0.7f, 0.f});
        AddPart(f, hand, glove, {0.45f, 0.7f, 0.f});
        AddPart(f, leg, pants, {-0.17f, 0.23f, 0.f});
        AddPart(f, leg, pants, {0.17f, 0.23f, 0.f});
    }
}

void BuildCamera(mv::CameraClear clear) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.f, 24.f, -26.f});
    cam->transform().SetEulerAngles({44.f, 0.f, 0.f});
    auto* c = cam->AddComponent<mv::Camera>();
    c->clearFlags = clear;
    c->fieldOfView = 50.f;
}

void BuildReference() {
    BuildCamera(mv::CameraClear::Skybox);
    mv::RenderSettings::skybox = mv::RenderSettings::GradientSky({0.25f, 0.45f, 0.85f, 1}, {0.9f, 0.8f, 0.7f, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.f, -30.f, 0.f});
    sun->AddComponent<mv::Light>();
    GameObject* ground = GameObject::Create("Ground");
    auto* r = ground->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Plane({60.f, 60.f});
    r->SetMaterial(Lit({0.45f, 0.65f, 0.35f, 1.f}));
    BuildFigures();
    BuildBenchUi();
}

}  // namespace

bool IsBenchScene(const std::string& name) { return name == "empty" || name == "reference"; }

bool BuildBenchScene(const std::string& name) {
    if (name == "empty") {
        BuildCamera(mv::CameraClear::SolidColor);
        return true;
    }
    if (name != "reference") return false;
    BuildReference();
    return true;
}

}  // namespace moonvale
