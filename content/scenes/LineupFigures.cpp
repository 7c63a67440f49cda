/*
 * Assembles the characters of a level scene in code, with no asset files for their shape or
 * layout. Figure::Build lays down the shared rig first, because the later steps look up its parts
 * by name. For a suspect, the Suspect component is added next, and Rig, Markers, Ring and Bubbles
 * each hang children under the root and store pointers to them in its fields. The hint giver takes
 * only the Rig step and adds its own question mark. The player and the bystanders carry no Suspect
 * at all.
 */
#include "content/scenes/LineupFigures.h"

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "content/rig/Figure.h"
#include "content/rig/ShapeBuilder.h"
#include "content/rig/StoryFigures.h"
#include "content/scenes/LineupArt.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/investigation/Suspect.h"
#include "game/investigation/SuspectAnimator.h"
#include "game/util/ArtCatalog.h"

namespace moonvale {
namespace {
using namespace palette;

// The position is set after parenting, so it counts in the parent's own space and shrinks or turns
// with a scaled or rotated holder.
mv::GameObject* Child(mv::GameObject& parent, const char* name, glm::vec3 at) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(at);
    return go;
}

// Call this only after ShapeBuilder::ApplyTo: the renderer is used without a null check, and a
// fresh Child has none.
void Unlit(mv::GameObject& go) {
    for (auto& m : go.GetComponent<mv::MeshRenderer>()->materials) m->shader = mv::ShaderKind::Unlit;
}

// A world-space canvas above (or under) a figure; its children are laid out in it.
mv::RectTransform* WorldCanvas(mv::GameObject& parent, const char* name, glm::vec3 at, glm::vec2 size, float scale) {
    mv::GameObject* go = Child(parent, name, at);
    auto* rt = go->AddComponent<mv::RectTransform>();
    rt->sizeDelta = size;
    auto* canvas = go->AddComponent<mv::Canvas>();
    canvas->worldSpace = true;
    // Scale is the world size of one canvas unit: the 480 x 200 speech bubble at 0.0045 comes out
    // 2.16 wide and 0.9 high.
    canvas->worldScale = scale;
    return rt;
}

// A null sprite is allowed here: the skin circle and the thought item start without one. Raycasts
// are off so the pictures do not take pointer hits.
mv::Image* Picture(mv::RectTransform* parent, const char* name, const std::shared_ptr<mv::Sprite>& sprite,
                   glm::vec2 pos, glm::vec2 size, glm::vec4 colour) {
    mv::RectTransform* rt = mv::RectTransform::Create(name, &parent->transform());
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    auto* img = rt->gameObject()->AddComponent<mv::Image>();
    img->sprite = sprite;
    img->color = colour;
    img->raycastTarget = false;
    return img;
}

// The gold arrow over the culprit: it points along -X (the line-up turns it to point down).
void GoldArrow(mv::GameObject& arrow) {
    ShapeBuilder b;
    b.Add(Cone(0.9f, 1.4f, 12), Place({-0.7f, 0, 0}, {0, 0, 90}), Gold);
    b.Add(mv::Mesh::Cylinder(0.38f, 1.6f, 10), Place({0.8f, 0, 0}, {0, 0, 90}), Yellow);
    b.ApplyTo(arrow);
    Unlit(arrow);
}

// The red cross over the others, facing the figure's front.
void RedCross(mv::GameObject& holder) {
    ShapeBuilder b;
    for (float a : {45.f, -45.f}) b.Add(mv::Mesh::Box({0.62f, 0.14f, 0.08f}), Place({0, 0, 0}, {0, 0, a}), Red);
    b.ApplyTo(holder);
    Unlit(holder);
}

// Modelled hanging down: the finger is lowest, the palm above it and the cuff on top.
void TappingHand(mv::GameObject& hand) {
    ShapeBuilder b;
    b.Add(mv::Mesh::Sphere(0.16f, 12, 8), Place({0, 0.1f, 0}), White);
    b.Add(mv::Mesh::Capsule(0.05f, 0.3f, 8), Place({0, -0.12f, 0.02f}), White);
    b.Add(mv::Mesh::Cylinder(0.12f, 0.1f, 12), Place({0, 0.28f, 0}), Sky);
    b.ApplyTo(hand);
    Unlit(hand);
}

void Markers(mv::GameObject& root, Suspect& s) {
    // Arrow1 bobs to (0, 9, 0) in its holder's units: a quarter metre each.
    mv::GameObject* h1 = Child(root, "Arrow1Holder", {0, 0, 0});
    h1->transform().SetLocalScale(glm::vec3(0.25f));
    // In world height the arrow starts at 8.3 x 0.25 = 2.075 above the root and the bob's 9 is
    // 2.25. The 90 degree roll turns the mesh's -X to -Y, so the tip points down.
    mv::GameObject* a1 = Child(*h1, "Arrow1", {0, 8.3f, 0});
    a1->transform().SetLocalEulerAngles({0, 0, 90});
    GoldArrow(*a1);
    s.Arrow1 = a1;
    // Arrow bobs to (0, 1.2, 3): the holder turns that local z into height.
    mv::GameObject* h = Child(root, "ArrowHolder", {0, 0.3f, -0.84f});
    h->transform().SetLocalEulerAngles({-90, 180, 0});
    h->transform().SetLocalScale(glm::vec3(0.7f));
    mv::GameObject* a = Child(*h, "Arrow", {0, 1.2f, 2.6f});
    mv::GameObject* cross = Child(*a, "Cross", {0, 0, 0});
    // Undoes the holder's turn and its 0.7 scale, so the cross stands upright at its modelled
    // size. This holds because Arrow between them has no turn or scale of its own; keep the angles
    // and the 0.7 equal to the holder's.
    cross->transform().SetLocalRotation(glm::inverse(mv::Transform::FromEuler({-90, 180, 0})));
    cross->transform().SetLocalScale(glm::vec3(1.f / 0.7f));
    RedCross(*cross);
    s.Arrow = a;
    mv::GameObject* tut = Child(root, "Tut", {0.5f, 1.3f, 0.5f});
    TappingHand(*tut);
    tut->SetActive(false);
    s.Tut = tut;
}

void Ring(mv::GameObject& root, Suspect& s) {
    mv::RectTransform* ring = WorldCanvas(root, "Circle", {0, 0.04f, 0}, {220, 220}, 0.006f);
    // Lays the canvas flat, 0.04 above the feet so it does not share a plane with the ground. The
    // pictures stack in creation order: glow, skin, then rim. The skin is 190 wide against 220,
    // which leaves a 15 unit border on each side.
    ring->transform().SetLocalEulerAngles({90, 0, 0});
    Picture(ring, "Glow", LineupArt::Disc(), {0, 0}, {220, 220}, {1.f, 0.9f, 0.5f, 0.35f});
    s.SkinCircle = Picture(ring, "SkinCircle", nullptr, {0, 0}, {190, 190}, White);
    Picture(ring, "Rim", LineupArt::Ring(), {0, 0}, {220, 220}, Gold);
    s.Circle = ring->gameObject();
}

void Bubbles(mv::GameObject& root, Suspect& s, bool billboards) {
    mv::RectTransform* speech = WorldCanvas(root, "ThinkTextObj", {0, 2.6f, 0}, {480, 200}, 0.0045f);
    Picture(speech, "Bubble", LineupArt::SpeechBubble(), {0, 0}, {480, 200}, White);
    mv::RectTransform* label = mv::RectTransform::Create("ThinkText", &speech->transform());
    label->anchoredPosition = {0, 18};
    label->sizeDelta = {420, 130};
    auto* text = label->gameObject()->AddComponent<mv::Text>();
    text->SetFontSize(40.f);
    text->SetAlignment(mv::TextAnchor::MiddleCenter);
    text->color = Ink;
    text->raycastTarget = false;
    s.ThinkText = text;
    s.ThinkTextObj = speech->gameObject();
    mv::RectTransform* cloud = WorldCanvas(root, "ThinkItems", {0, 3.45f, 0}, {210, 210}, 0.0045f);
    Picture(cloud, "Cloud", LineupArt::ThoughtCloud(), {0, 0}, {210, 210}, White);
    s.ThinkItemSprite = Picture(cloud, "ThinkItemSprite", nullptr, {0, 14}, {120, 120}, White);
    s.ThinkItems = cloud->gameObject();
    // Both bubbles start hidden, and the billboard is added to the canvas object itself so the
    // whole bubble turns with its contents.
    for (auto* go : {speech->gameObject(), cloud->gameObject()}) {
        if (billboards) go->AddComponent<mv::Billboard>();
        go->SetActive(false);
    }
}

// Needs a built figure, since each part's renderer is fetched without a null check. HandLeft and
// HandRight are limbs, while the Hand list holds the attachments of that kind. The lists are
// appended to and not cleared, so a second call would double their entries.
void Rig(mv::GameObject& root, Suspect& s) {
    auto part = [&](const char* name) { return Figure::Part(root, name)->GetComponent<mv::MeshRenderer>(); };
    s.HandLeft = part("HandLeft");
    s.Body = part("Body");
    s.HandRight = part("HandRight");
    s.LegLeft = part("LegLeft");
    s.LegRight = part("LegRight");
    s.Head = part("Head");
    auto list = [&](CosmeticKind kind, std::vector<mv::Ref<mv::GameObject>>& out) {
        for (mv::GameObject* go : Figure::AttachmentsOf(root, kind)) out.push_back(go);
    };
    list(CosmeticKind::Hat, s.Hat);
    list(CosmeticKind::Hand, s.Hand);
    list(CosmeticKind::Hair, s.Hair);
    list(CosmeticKind::Glass, s.Glass);
    auto* box = root.AddComponent<mv::BoxCollider>();
    // Half of the 1.96 height, so the box runs from the root's origin at the feet up to 1.96.
    box->center = {0, 0.98f, 0};
    box->size = {0.95f, 1.96f, 0.75f};
    s.collider = box;
    auto* animator = root.AddComponent<mv::Animator>();
    animator->SetController(SuspectAnimator::Controller());
    s.animator = animator;
}

void BuildSuspect(mv::GameObject& root, bool billboards) {
    Figure::Build(root);
    auto* s = root.AddComponent<Suspect>();
    Rig(root, *s);
    auto* agent = root.AddComponent<mv::NavMeshAgent>();
    agent->radius = 0.4f;
    agent->height = 1.9f;
    // With speed 0 the agent does not walk until something gives it a speed.
    agent->speed = 0.f;
    s->SpriteItem.ItemList = LineupFigures::SuspectSprites();
    Markers(root, *s);
    Ring(root, *s);
    Bubbles(root, *s, billboards);
}

// The hood hangs from the head and the cape from the body, so each follows its part when the
// figure is animated. The rig faces +Z: the -16 degree tilt leans the cone's tip backwards, and
// the box at z -0.22 covers the back of the head and leaves the face open.
void Hood(mv::GameObject& root) {
    mv::GameObject* head = Figure::Part(root, "Head");
    mv::GameObject* hood = Child(*head, "Hood", {0, 0, 0});
    ShapeBuilder b;
    b.Add(Cone(0.42f, 0.75f, 16), Place({0, 0.52f, -0.06f}, {-16, 0, 0}), Plum);
    b.Add(mv::Mesh::Box({0.66f, 0.5f, 0.3f}), Place({0, 0.22f, -0.22f}), Plum);
    b.ApplyTo(*hood);
    mv::GameObject* body = Figure::Part(root, "Body");
    mv::GameObject* cape = Child(*body, "Cape", {0, 0, 0});
    ShapeBuilder c;
    c.Add(Cone(0.55f, 1.1f, 16), Place({0, 0.1f, -0.05f}), Shade(Plum, 0.85f));
    c.ApplyTo(*cape);
}
}  // namespace

// The order is hats, hair, glasses, then skins; hand items are left out. A skin with id 0 is
// skipped in the loop and the literal name goes on the end, so skins 0, 1, 2 give the names of 1
// and 2, then "Skin0".
std::vector<std::string> LineupFigures::SuspectSprites() {
    std::vector<std::string> out;
    for (CosmeticKind k : {CosmeticKind::Hat, CosmeticKind::Hair, CosmeticKind::Glass})
        for (auto& e : Cosmetics::List(k)) out.push_back(e.name);
    for (auto& e : Cosmetics::List(CosmeticKind::Skin))
        if (e.id != 0) out.push_back(e.name);
    out.push_back("Skin0");
    return out;
}

mv::PrefabRef LineupFigures::SuspectPrefab(bool billboards) {
    // The flag is captured by value because the builder can run after this function has returned.
    return mv::MakePrefab("Suspect", [billboards](mv::GameObject& root) { BuildSuspect(root, billboards); });
}

// Returns a Suspect whose parts, attachments, collider and animator are set, but Markers, Ring and
// Bubbles are not run. Code that handles it must not count on this function having filled the
// arrow, circle or bubble fields.
Suspect* LineupFigures::HintGiver(glm::vec3 at) {
    mv::GameObject* root = mv::GameObject::Create("ModelHint");
    Figure::Build(*root);
    Figure::SetSkinTexture(*root, ArtLibrary::StorySkin("Villager2"));
    Figure::ShowAttachment(*root, CosmeticKind::Hand, "HandLantern");
    Hood(*root);
    auto* s = root->AddComponent<Suspect>();
    Rig(*root, *s);
    mv::RectTransform* mark = WorldCanvas(*root, "Question", {0, 2.55f, 0}, {160, 160}, 0.006f);
    mark->gameObject()->AddComponent<mv::Billboard>();
    Picture(mark, "Back", LineupArt::Disc(), {0, 0}, {150, 150}, Gold);
    mv::RectTransform* q = mv::RectTransform::Create("Mark", &mark->transform());
    q->sizeDelta = {150, 150};
    auto* t = q->gameObject()->AddComponent<mv::Text>();
    t->SetText("?");
    t->SetFontSize(110.f);
    t->SetAlignment(mv::TextAnchor::MiddleCenter);
    t->color = Ink;
    t->raycastTarget = false;
    root->transform().SetPosition(at);
    // The rig faces +Z, so a yaw of 160 looks towards -Z, turned 20 degrees to one side.
    root->transform().SetEulerAngles({0, 160, 0});
    return s;
}

mv::GameObject* LineupFigures::Player(glm::vec3 at) {
    mv::GameObject* root = mv::GameObject::Create("Player");
    Figure::Build(*root);
    // Without a game manager, as in a bench scene, the figure keeps the look Figure::Build gave
    // it. Skin, eyes and mouth are checked one by one, so a missing one leaves the others in
    // force.
    if (GameManager* gm = GameManager::Instance) {
        // The player's own look: the displayed skin, eyes and mouth.
        if (gm->Skin) Figure::SetSkinTexture(*root, gm->Skin);
        if (gm->Eye) Figure::SetEye(*root, *gm->Eye);
        if (gm->Mouth) Figure::SetMouth(*root, *gm->Mouth);
    }
    mv::GameObject* ring = Child(*root, "PlayerRing", {0, 0.05f, 0});
    ShapeBuilder b;
    b.Add(Torus(0.55f, 0.05f, 32, 6), Place({0, 0, 0}, {0, 0, 0}, {1, 0.3f, 1}), Rgb(255, 236, 170));
    b.ApplyTo(*ring);
    Unlit(*ring);
    root->AddComponent<mv::Animator>()->SetController(mv::AnimatorController::Figure());
    auto* cc = root->AddComponent<mv::CharacterController>();
    cc->radius = 0.35f;
    cc->height = 1.9f;
    // Half of the height, so the capsule's bottom is at the root's origin and the position passed
    // in is where the feet stand.
    cc->center = {0, 0.95f, 0};
    // Keeps the player's own body from blocking rays meant for a suspect behind it.
    root->SetLayer(mv::Physics::kIgnoreRaycastLayer);
    root->transform().SetPosition(at);
    return root;
}

// Uses the suspects' animator controller, not the player's, so the same animation states are
// available. It gets no Suspect component and no collider here.
mv::GameObject* LineupFigures::Bystander(const std::string& name, glm::vec3 at, int variant) {
    mv::GameObject* root = mv::GameObject::Create(name);
    StoryFigures::BuildVillager(*root, variant);
    root->AddComponent<mv::Animator>()->SetController(SuspectAnimator::Controller());
    root->transform().SetPosition(at);
    return root;
}

}  // namespace moonvale
