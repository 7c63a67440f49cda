/*
 * Helpers that assemble the canvases, cards, props, figures and particle bursts a role game needs,
 * returning pointers to the pieces so the caller can wire them into its own components. The UI
 * helpers parent their pieces under a given root and leave the start card and tutorial panel
 * inactive, so nothing shows until game code activates them. The scene helpers build on Node: Prop
 * and Burst call it first and then add their shape or particle settings. Figure is the exception,
 * as it instantiates a prefab and places it in world space.
 */
#include "content/roles/RoleGameKit.h"

#include "content/rig/ShapeBuilder.h"
#include "content/ui/HudArt.h"
#include "content/ui/HudKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace moonvale::rolegames {
using namespace hud;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.f};
}

mv::RectTransform* SetCanvas(const char* name, mv::GameObject* set, int sortOrder) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetParent(&set->transform(), false);
    auto* rt = go->AddComponent<mv::RectTransform>();
    go->AddComponent<mv::Canvas>()->sortOrder = sortOrder;
    return rt;
}

// The Button sits on the card object itself, so the card's own panel has to be a raycast target;
// the green START pill is only a picture with a caption and has no button. Deactivating comes
// last, once every child is in place.
mv::Button* StartCard(mv::Transform* root, const std::string& icon, const std::string& task) {
    mv::RectTransform* card = Anchor("CloseBtn", root, kBottom, {0.f, 520.f}, {860.f, 470.f});
    Panel(card, colour::Panel, 60.f, 8.f)->raycastTarget = true;
    Picture(Anchor("Icon", &card->transform(), {0.5f, 1.f}, {0.f, -20.f}, {150.f, 150.f}), Art(icon));
    Label(Anchor("Text", &card->transform(), kCentre, {0.f, 10.f}, {780.f, 130.f}), task, 54.f)->settings.wrap = true;
    mv::RectTransform* start = Anchor("Start", &card->transform(), kBottom, {0.f, 95.f}, {420.f, 130.f});
    Panel(start, colour::Green, 65.f, 6.f, colour::Ink);
    Caption(&start->transform(), "START", 64.f);
    auto* button = card->gameObject()->AddComponent<mv::Button>();
    button->transition = mv::Button::Transition::Scale;
    card->gameObject()->SetActive(false);
    return button;
}

// The hand is handed back separately so that the caller can move it; being a child of the panel,
// it is shown and hidden together with it.
mv::RectTransform* TutorialPanel(const char* name, mv::Transform* root, const std::string& hint, mv::GameObject*& hand) {
    mv::RectTransform* panel = Fill(name, root);
    Plain(panel, colour::Shade);
    // It takes the tap that ends it (the game reads the touch itself, whatever the UI does).
    Tappable(panel);
    mv::RectTransform* h = Anchor("Hand", &panel->transform(), kCentre, {40.f, -120.f}, {260.f, 260.f});
    Picture(h, HudArt::Get("Hand"));
    hand = h->gameObject();
    mv::RectTransform* card = Anchor("Hint", &panel->transform(), kCentre, {0.f, 260.f}, {920.f, 220.f});
    Panel(card, colour::Panel, 56.f, 6.f);
    Label(Anchor("Text", &card->transform(), kCentre, {0.f, 0.f}, {840.f, 200.f}), hint, 56.f)->settings.wrap = true;
    panel->gameObject()->SetActive(false);
    return panel;
}

// With a null parent the local position is also the world position.
mv::GameObject* Node(const std::string& name, mv::Transform* parent, glm::vec3 position) {
    mv::GameObject* go = mv::GameObject::Create(name);
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(position);
    return go;
}

mv::GameObject* Prop(const std::string& name, mv::Transform* parent, const ShapeBuilder& shape, glm::vec3 position,
                     float yaw) {
    mv::GameObject* go = Node(name, parent, position);
    go->transform().SetLocalEulerAngles({0.f, yaw, 0.f});
    shape.ApplyTo(*go);
    return go;
}

mv::GameObject* Figure(const mv::PrefabRef& prefab, const std::string& name, mv::Transform* parent, glm::vec3 position,
                       float yaw) {
    mv::GameObject* go = mv::Instantiate(prefab, parent);
    go->SetName(name);
    // Position and angles are set in world space after parenting, so an offset or turn of the
    // parent is not added to them, unlike in Node and Prop.
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles({0.f, yaw, 0.f});
    go->AddComponent<mv::Animator>()->SetController(mv::AnimatorController::Figure());
    return go;
}

mv::ParticleSystem* Burst(const std::string& name, mv::Transform* parent, glm::vec3 local, glm::vec4 colour, float size,
                          int count, float speed) {
    auto* p = Node(name, parent, local)->AddComponent<mv::ParticleSystem>();
    p->looping = false;
    p->playOnAwake = false;
    p->duration = 0.4f;
    // With a zero rate, the particles come from burstCount alone. The ranges scale with their base
    // values: the default speed of 2.5 gets a range of 1.0, the default size of 0.22 one of 0.088.
    p->rateOverTime = 0.f;
    p->burstCount = count;
    p->startColor = colour;
    // Same colour with zero alpha, so particles fade out over their life instead of vanishing at
    // full strength.
    p->endColor = {colour.r, colour.g, colour.b, 0.f};
    p->startSize = size;
    p->startSizeRange = size * 0.4f;
    p->startSpeed = speed;
    p->startSpeedRange = speed * 0.4f;
    p->startLifetime = 0.7f;
    p->coneAngle = 70.f;
    p->gravityModifier = 0.15f;
    return p;
}

}  // namespace moonvale::rolegames
