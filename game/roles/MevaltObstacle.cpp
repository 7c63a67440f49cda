/*
 * Drives one falling fruit until it is caught, lands or is hidden with the countdown. Update
 * lowers it while the game runs, and the trigger callback sends it either to Land, which takes
 * health from the shared ActionManager, or to Caught, which takes none. Both report to owner,
 * change the face and play feedback, and both lead to the object's destruction. Awake and
 * OnDestroy keep the list behind Live() in step with the fruit that exist.
 */
#include "game/roles/MevaltObstacle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/roles/ActionManager.h"
#include "game/roles/Bodyguard.h"
#include "game/roles/RoleFeedback.h"

namespace moonvale {

MevaltObstacle* MevaltObstacle::obstacle = nullptr;

namespace {
int CurrentLevel() { return GameManager::Instance ? GameManager::Instance->CurrentLevel() : 1; }
void PlayOne(const std::vector<mv::Ref<mv::ParticleSystem>>& effects) {
    if (effects.empty()) return;
    if (auto& fx = effects[mv::Random::Range(0, static_cast<int>(effects.size()))]) fx->Play();
}
}  // namespace

namespace {
std::vector<MevaltObstacle*>& LiveFruit() {
    static std::vector<MevaltObstacle*> live;
    return live;
}
}  // namespace

// The reference is to the list itself, which grows in Awake and shrinks in OnDestroy, so a loop
// over it must not let either run midway.
const std::vector<MevaltObstacle*>& MevaltObstacle::Live() { return LiveFruit(); }

void MevaltObstacle::Awake() {
    obstacle = this;
    LiveFruit().push_back(this);
}

void MevaltObstacle::OnDestroy() {
    if (obstacle == this) obstacle = nullptr;
    auto& live = LiveFruit();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void MevaltObstacle::OnEnable() {
    ActionManager* am = ActionManager::manager;
    if (am && am->BonusSpeed && speed > kHelpSlow) speed -= kHelpSlow;
}

void MevaltObstacle::Start() {
    // A speed below 2 gets 1.5 added, which takes back a slowdown from OnEnable that went too far:
    // 3.5 drops to 2.0 and stays there, but 3.0 drops to 1.5 and returns to 3.0.
    if (speed < kSlowest) speed += kHelpSlow;
    if (model) model->SetActive(true);
    if (TriggerLand) TriggerLand->gameObject()->SetActive(false);
    if (CurrentLevel() >= kLateLevel) speed += kLateSpeedUp;
}

float MevaltObstacle::DropCost(int level) { return level >= kLateLevel ? kDrop + kLateDrop : kDrop; }

void MevaltObstacle::Update() {
    if (mv::Time::timeScale() == 0.f) return;  // paused, not ended
    ActionManager* am = ActionManager::manager;
    if (!am || !am->countdown) {
        // The game is over: the fruit goes, and does not come back.
        gameObject()->SetActive(false);
        return;
    }
    if (landed_ || am->timer <= 0.f || am->health <= 0.f) return;
    // The cap limits what a long frame can do: at speed 3.5 a 0.1 second frame would move 0.35 but
    // moves 0.2.
    float step = std::min(speed * mv::Time::deltaTime(), kMaxStep);
    transform().SetPosition(transform().position() - glm::vec3(0.f, step, 0.f));
}

void MevaltObstacle::OnTriggerEnter(mv::Collider* other) {
    // A landed fruit stays in the scene for a second, so the flags keep a later touch from
    // counting it twice.
    if (!other || landed_ || caught_) return;
    const std::string& name = other->gameObject()->name();
    if (name == "Land") Land();
    else if (name == "Victim") Caught();
}

void MevaltObstacle::Land() {
    landed_ = true;
    if (TriggerLand) {
        TriggerLand->gameObject()->SetActive(true);
        TriggerLand->Play();
    }
    if (ActionManager* am = ActionManager::manager) am->health -= DropCost(CurrentLevel());
    if (owner) owner->Counted(false);
    PlayOne(EmojiSad);
    SetFace(EyeSad, MouthSad);
    RoleFeedback::Play(GameSound::Fruit_drop);
    RoleFeedback::Vibrate(100);
    StartCoroutine(Delay());
}

mv::Routine MevaltObstacle::Delay() {
    co_await mv::Wait(1.f);
    mv::Destroy(gameObject());
}

void MevaltObstacle::Caught() {
    caught_ = true;
    // The lines after this still use the fruit's members, so they rely on Destroy not freeing it
    // on the spot.
    mv::Destroy(gameObject());
    if (owner) owner->Counted(true);
    if (FXVictim) FXVictim->Play();
    PlayOne(EmojiHappy);
    SetFace(EyeHappy, MouthHappy);
    RoleFeedback::Play(GameSound::Fruit_catch);
    RoleFeedback::Vibrate(100);
}

void MevaltObstacle::SetFace(const std::shared_ptr<mv::Sprite>& eyes, const std::shared_ptr<mv::Sprite>& mouth) {
    mv::MeshRenderer* face = Face.get();
    if (!face) return;
    if (eyes && face->materials.size() > 1 && face->materials[1]) face->materials[1]->mainTexture = eyes->texture;
    if (mouth && face->materials.size() > 2 && face->materials[2]) face->materials[2]->mainTexture = mouth->texture;
}

}  // namespace moonvale
