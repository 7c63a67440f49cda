/*
 * Runs one figure of the line-up. Each Update looks up the level's map once it can, turns the
 * bubbles, shows the selection circle while PlayerTouch is set and picks a new destination when
 * the old one counts as reached; LateUpdate then sets the walk animation from the agent's real
 * velocity. Outfit, bubble and pointing setters are called from outside and do nothing when their
 * widget is absent.
 */
#include "game/investigation/Suspect.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/util/ArtCatalog.h"

namespace moonvale {

namespace {
void Show(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
bool Shown(const mv::Ref<mv::GameObject>& go) { return go && go->activeSelf(); }
// Leaves the old texture in place when the renderer, the slot's material or the new texture is
// missing.
void SetSlot(const mv::Ref<mv::MeshRenderer>& r, size_t slot, const std::shared_ptr<mv::Texture>& t) {
    if (r && t && r->materials.size() > slot && r->materials[slot]) r->materials[slot]->mainTexture = t;
}
}  // namespace

void Suspect::Awake() {
    GameManager* gm = GameManager::Instance;
    if (SkinCircle && gm && gm->Circle) SkinCircle->sprite = gm->Circle;
    Show(Circle, false);
    agent = GetComponent<mv::NavMeshAgent>();
    if (!Arrow && !Arrow1) return;
    Show(Arrow, false);
    Show(Arrow1, false);
    // The markers bob for as long as they live; the tweens die with them.
    if (Arrow)
        mv::Tweens::LocalMove(&Arrow->transform(), {0.f, 1.2f, 3.f}, 0.7f).SetLoops(-1, mv::LoopType::Yoyo);
    if (Arrow1)
        mv::Tweens::LocalMove(&Arrow1->transform(), {0.f, 9.f, 0.f}, 0.7f).SetLoops(-1, mv::LoopType::Yoyo);
}

void Suspect::Update() {
    // A negative mapId_ means not looked up yet, so the lookup repeats each frame until the level
    // manager exists and then stops. A level without map info falls back to 1, which leaves the
    // bubbles unturned, since FaceBubbles turns them on map 0 only.
    if (mapId_ < 0 && IGameLevelManager::Instance) {
        level_ = IGameLevelManager::Instance->currentLevel();
        SceneInGame map;
        mapId_ = IGameLevelManager::Instance->TryGetMapInfoFromLevel(level_, map) ? map.ID : 1;
    }
    FaceBubbles();
    Show(Circle, PlayerTouch);
    Wander();
}

void Suspect::FaceBubbles() {
    GameManager* gm = GameManager::Instance;
    mv::Camera* cam = gm ? gm->Camera() : nullptr;
    if (!cam) return;
    // The components of the camera's rotation quaternion stand in for angles:
    // with the follow camera's small pitch this tilts the bubbles 30 degrees back
    // so they face it.
    glm::quat q = cam->transform().rotation();
    // Quaternion components lie between -1 and 1, so they barely change the angle: a camera pitch
    // of 20 degrees alone gives q.x of about 0.17 and a tilt of 30.17 degrees.
    if (mapId_ == 0) {
        glm::vec3 bubble(q.x + 30.f, q.y, q.z);
        if (ThinkTextObj) ThinkTextObj->transform().SetEulerAngles(bubble);
        if (ThinkText) ThinkText->transform().SetEulerAngles(bubble);
        if (ThinkItems) ThinkItems->transform().SetEulerAngles(bubble);
        if (Arrow1) Arrow1->transform().SetEulerAngles({0.f, q.y, 90.f});
    }
    if (level_ >= 1 && level_ <= 2 && Tut) Tut->transform().SetEulerAngles({45.f, q.y, q.z});
}

void Suspect::Wander() {
    // A selected suspect stands still until released, even when it happens to
    // stand on its destination's line.
    if (PlayerTouch) return;
    glm::vec3 p = transform().position();
    // pos is the last destination. Matching its x is enough for a new one; matching its z counts
    // only until the first move sets go.
    if (p.x == pos.x || (p.z == pos.z && !go)) {
        Move();
        go = true;
    }
}

void Suspect::LateUpdate() { UpdateAnimation(); }

void Suspect::Move() {
    // The + 1 makes the inclusive limits reachable, because Range leaves out its upper bound: x is
    // 0 to 29 and z is 17 to 36.
    pos = {static_cast<float>(mv::Random::Range(kMinX, kMaxX + 1)), 0.f,
           static_cast<float>(mv::Random::Range(kMinZ, kMaxZ + 1))};
    if (!agent) return;
    agent->speed = kWalkSpeed;
    agent->SetDestination(pos);
}

// Only the speed is cleared. The destination stays set, and the next Move restores kWalkSpeed.
void Suspect::Stop() {
    if (agent) agent->speed = 0.f;
}

void Suspect::SetActive(bool active) { gameObject()->SetActive(active); }
void Suspect::SetThink() { Show(ThinkTextObj, true); }
void Suspect::SetItemsActive() { Show(ThinkItems, true); }

void Suspect::SetTextThink(const std::string& text) {
    if (ThinkText) ThinkText->SetText(text);
}

void Suspect::SetAnimHand(bool point) {
    if (animator) animator->SetBool("Point", point);
}

void Suspect::ChangeSkin(const std::string& sprite) {
    std::shared_ptr<mv::Texture> t = ArtCatalog::WornTexture(sprite);
    // One texture covers all six body parts in slot 0; the head's slots 1 and 2 belong to the eyes
    // and the mouth.
    for (auto* part : {&HandLeft, &HandRight, &LegLeft, &LegRight, &Body, &Head}) SetSlot(*part, 0, t);
}
void Suspect::ChangeEye(const std::string& sprite) { SetSlot(Head, 1, ArtCatalog::WornTexture(sprite)); }
void Suspect::ChangeMouth(const std::string& sprite) { SetSlot(Head, 2, ArtCatalog::WornTexture(sprite)); }

float Suspect::WalkSpeed() const { return agent ? glm::length(agent->velocity()) : 0.f; }

void Suspect::UpdateAnimation() {
    // The threshold keeps a tiny leftover velocity from playing the walk, and lies far below
    // kWalkSpeed.
    if (animator) animator->SetBool("Walk", WalkSpeed() > 0.1f);
}

// Checks the whole hierarchy, so an item bubble under a hidden parent counts as not shown.
// ShownThought looks only at the text bubble's own flag.
std::string Suspect::ShownItem() const {
    if (!ThinkItems || !ThinkItems->activeInHierarchy() || !ThinkItemSprite || !ThinkItemSprite->sprite) return "";
    return ThinkItemSprite->sprite->name;
}

std::string Suspect::ShownThought() const {
    if (!Shown(ThinkTextObj) || !ThinkText) return "";
    return ThinkText->text();
}

}  // namespace moonvale
