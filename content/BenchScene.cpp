#include "content/BenchScene.h"

#include <array>
#include <memory>
#include <vector>

#include <stb_easy_font.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"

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

// Emits the 40 UI elements every frame (what the UI toolkit would hand over).
class BenchUi : public mv::Component {
public:
    void LateUpdate() override;

private:
    void Quad(glm::vec4 rect, glm::vec4 uv, glm::vec4 color);
    void Label(float x, float y, const char* text, float scale);
    void Command(bool coverage, uint32_t first);

    mv::UiDrawList list_;
    std::shared_ptr<mv::Texture> atlas_;
};

std::shared_ptr<mv::Texture> MakeAtlas() {
    // Left half: white (text and flat shapes); right half: a panel pattern.
    auto t = std::make_shared<mv::Texture>(64, 64, "BenchAtlas");
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool pattern = x >= 32 && ((x / 4 + y / 4) % 2 == 0);
            t->SetPixel(x, y, pattern ? glm::vec4(0.8f, 0.75f, 0.6f, 1.f) : glm::vec4(1.f));
        }
    t->MarkDirty();
    return t;
}

void BenchUi::Quad(glm::vec4 r, glm::vec4 uv, glm::vec4 c) {
    uint32_t b = static_cast<uint32_t>(list_.vertices.size());
    list_.vertices.push_back({{r.x, r.y}, {uv.x, uv.y}, c});
    list_.vertices.push_back({{r.x + r.z, r.y}, {uv.z, uv.y}, c});
    list_.vertices.push_back({{r.x + r.z, r.y + r.w}, {uv.z, uv.w}, c});
    list_.vertices.push_back({{r.x, r.y + r.w}, {uv.x, uv.w}, c});
    list_.indices.insert(list_.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

void BenchUi::Label(float x, float y, const char* text, float scale) {
    // stb_easy_font gives 4 vertices (x, y, z, colour) a quad, 16 bytes each.
    static char buffer[16 * 4 * 400];
    int quads = stb_easy_font_print(0, 0, const_cast<char*>(text), nullptr, buffer, sizeof buffer);
    const glm::vec4 white(0.25f, 0.5f, 0.25f, 0.25f);
    for (int q = 0; q < quads; ++q) {
        const float* v = reinterpret_cast<const float*>(buffer + q * 64);
        Quad({x + v[0] * scale, y + v[1] * scale, (v[8] - v[0]) * scale, (v[9] - v[1]) * scale}, white,
             {1.f, 1.f, 1.f, 1.f});
    }
}

void BenchUi::Command(bool coverage, uint32_t first) {
    mv::UiDrawCommand c;
    c.texture = atlas_;
    c.alphaIsCoverage = coverage;
    c.firstIndex = first;
    c.indexCount = static_cast<uint32_t>(list_.indices.size()) - first;
    list_.commands.push_back(c);
}

void BenchUi::LateUpdate() {
    if (!atlas_) atlas_ = MakeAtlas();
    list_.Clear();
    list_.canvasScale = mv::Input::screenSize().x / 1080.f;
    const glm::vec4 flat(0.25f, 0.5f, 0.25f, 0.5f), pattern(0.55f, 0.05f, 0.95f, 0.45f);
    for (int i = 0; i < 5; ++i)  // textured panels
        Quad({40.f + i * 205.f, 1500.f, 180.f, 300.f}, pattern, {1.f, 1.f, 1.f, 0.9f});
    for (int i = 0; i < 5; ++i)  // buttons
        Quad({60.f + i * 205.f, 1700.f, 140.f, 70.f}, flat, {0.95f, 0.6f, 0.2f, 1.f});
    Command(false, 0);
    uint32_t first = static_cast<uint32_t>(list_.indices.size());
    for (int i = 0; i < 30; ++i)  // labels
        Label(40.f + (i % 3) * 340.f, 80.f + (i / 3) * 60.f, "Suspect 12: the baker", 3.f);
    Command(true, first);
    if (auto* r = mv::Engine::Get().FindModule<mv::Renderer>()) r->SubmitUi(list_);
}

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
    // Few rounding segments: at this distance a figure is some 40 pixels tall.
    auto body = mv::Mesh::RoundedBox({0.7f, 0.8f, 0.45f}, 0.12f, 1);
    auto head = mv::Mesh::RoundedBox({0.55f, 0.5f, 0.5f}, 0.1f, 1);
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
    GameObject::Create("UI")->AddComponent<BenchUi>();
}

}  // namespace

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
