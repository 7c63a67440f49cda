/*
 * Builds the scene entirely from code in two separate steps: a 3D world of simple shapes, then a
 * canvas with a panel and one button. World shapes go through one helper that gives each its own
 * lit material, and UI parts are placed relative to their parent rect. The only state that changes
 * after the build is a tap count, held by a component on the canvas object and raised by the
 * button's click listener. The scene argument is unused, because objects are made through
 * GameObject::Create.
 */
#include "content/demo/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace moonvale {
namespace {
using namespace mv;

// Counts the button's taps into the label.
class DemoCounter : public Component {
public:
    Ref<Text> label;
    int taps = 0;
    void Tapped() {
        ++taps;
        // The count goes up even when the label is gone; only the text update depends on it.
        if (label) label->SetText("Tapped " + std::to_string(taps));
    }
};

// Each call makes a new material, so recolouring one shape later leaves the others as they are.
std::shared_ptr<Material> Lit(glm::vec4 color) {
    auto m = std::make_shared<Material>(ShaderKind::Lit);
    m->color = color;
    return m;
}

GameObject* Shape(const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec4 color, glm::vec3 pos, Transform* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform().SetParent(parent, false);
    // Set after parenting, so pos is an offset from the parent, or a world position when parent is
    // null.
    go->transform().SetLocalPosition(pos);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetMaterial(Lit(color));
    return go;
}

void BuildWorld() {
    Shape("Ground", Mesh::Plane({20.f, 20.f}), {0.42f, 0.58f, 0.34f, 1.f}, {0.f, 0.f, 0.f}, nullptr);
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform().SetEulerAngles({50.f, -30.f, 0.f});
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0.f, 5.f, -9.f});
    cam->transform().SetEulerAngles({25.f, 0.f, 0.f});
    const glm::vec4 shirts[] = {{0.8f, 0.3f, 0.3f, 1.f}, {0.3f, 0.4f, 0.8f, 1.f}, {0.9f, 0.75f, 0.3f, 1.f}};
    for (int i = 0; i < 3; ++i) {
        GameObject* fig = GameObject::Create("Figure" + std::to_string(i + 1));
        // The figures stand 2.5 apart around the middle: x is -2.5, 0 and 2.5.
        fig->transform().SetPosition({-2.5f + 2.5f * i, 0.f, 0.f});
        // Parts are centred on their position: the body, 1 high at y 0.5, stands on the ground,
        // and the head, 0.6 high at 1.35, starts at 1.05, just clear of the body's top.
        Shape("Body", Mesh::RoundedBox({0.8f, 1.f, 0.5f}, 0.12f), shirts[i], {0.f, 0.5f, 0.f}, &fig->transform());
        Shape("Head", Mesh::RoundedBox({0.6f, 0.6f, 0.6f}, 0.15f), {0.96f, 0.82f, 0.68f, 1.f}, {0.f, 1.35f, 0.f},
              &fig->transform());
    }
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, float size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    return t;
}

void BuildPanel() {
    GameObject* canvasGo = GameObject::Create("DemoCanvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    RectTransform* panel = RectTransform::Create("Panel", &canvasGo->transform());
    panel->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    // Anchor and pivot are both bottom centre, so the panel's lower edge stays 120 above the
    // canvas's lower edge whatever the canvas height.
    panel->pivot = {0.5f, 0.f};
    panel->anchoredPosition = {0.f, 120.f};
    panel->sizeDelta = {900.f, 460.f};
    panel->gameObject()->AddComponent<Image>()->color = {0.1f, 0.12f, 0.2f, 0.85f};

    Text* txt = Label("txtDemo", &panel->transform(), "Tap the button", 56.f);
    txt->outline = true;
    auto* txtRt = txt->GetComponent<RectTransform>();
    txtRt->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    txtRt->pivot = {0.5f, 1.f};
    txtRt->anchoredPosition = {0.f, -40.f};
    // The anchors span the panel's width, so x is a difference from it: 900 - 60 gives 840. The y
    // anchors coincide, so 120 is the plain height.
    txtRt->sizeDelta = {-60.f, 120.f};

    RectTransform* btn = RectTransform::Create("btnDemo", &panel->transform());
    btn->anchoredPosition = {0.f, -60.f};
    btn->sizeDelta = {480.f, 150.f};
    btn->gameObject()->AddComponent<Image>()->color = {0.95f, 0.6f, 0.2f, 1.f};
    auto* button = btn->gameObject()->AddComponent<Button>();
    Label("Label", &btn->transform(), "Tap", 60.f)->GetComponent<RectTransform>()->Stretch();

    auto* counter = canvasGo->AddComponent<DemoCounter>();
    counter->label = txt;
    // The listener holds a Ref and tests it on each click, so a tap after the counter is gone does
    // nothing.
    button->onClick.AddListener([ref = Ref<DemoCounter>(counter)] {
        if (ref) ref->Tapped();
    });
}
}  // namespace

void BuildDemoScene(mv::Scene&) {
    BuildWorld();
    BuildPanel();
}

}  // namespace moonvale
