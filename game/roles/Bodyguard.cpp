/*
 * Runs the catching game in step with ActionManager's shared state. Start fills the health bar
 * and, two seconds later, either shows the drag tutorial or begins play; closing the tutorial also
 * leads to BeginPlay. That call sets the shared countdown, which starts the clock and the end
 * checks, and launches the fruit coroutine. Update moves the catcher until the countdown is
 * dropped or health reaches 0, then stops the game for good.
 */
#include "game/roles/Bodyguard.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/roles/ActionManager.h"
#include "game/roles/MevaltObstacle.h"
#include "game/util/TutorialHand.h"

namespace moonvale {
namespace {
void Show(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void Bodyguard::Start() {
    // The bar must be full before BeginPlay sets countdown, since the end check treats a Bodyguard
    // with no health as beaten.
    if (ActionManager* am = ActionManager::manager) am->health = am->maxhealth;
    character = GetComponent<mv::CharacterController>();
    Show(Tutorial, false);
    InitTut();
    StartCoroutine(DelayStart());
}

mv::Routine Bodyguard::DelayStart() {
    co_await mv::Wait(2.f);
    if (GameManager::Instance && GameManager::Instance->CurrentLevel() == kTutorialLevel) {
        Show(Tutorial, true);
        StartTut();
    } else {
        BeginPlay();
    }
}

void Bodyguard::BeginPlay() {
    if (stopped_) return;
    Play = true;
    ActionManager* am = ActionManager::manager;
    if (!am) return;
    am->countdown = true;
    Show(am->BloodGO, true);
    Show(am->TimerGO, true);
    Show(am->GetHelp_BodyguardObj, true);
    // The spawner test keeps a second BeginPlay from starting another stream of fruit.
    if (am->countdown && !spawner) spawner = StartCoroutine(Obstacle1());
}

mv::Routine Bodyguard::Obstacle1() {
    for (int i = 0; i < kFruits; ++i) {
        co_await mv::Wait(kEvery);
        if (Fruit.empty()) co_return;
        // The upper bound is exclusive, so the + 1 lets a fruit fall at kMaxX too.
        pos = {static_cast<float>(mv::Random::Range(kMinX, kMaxX + 1)), kSpawnY, kSpawnZ};
        const mv::PrefabRef& fruit = Fruit[mv::Random::Range(0, static_cast<int>(Fruit.size()))];
        // A scene root of this object's scene, so the fruit does not follow the catcher.
        if (mv::GameObject* go = mv::InstantiateInSceneOf(*gameObject(), fruit, pos, glm::quat(1.f, 0.f, 0.f, 0.f))) {
            // The owner is set before the fruit is activated, so it is already in place when the
            // fruit starts to act.
            if (auto* f = go->GetComponent<MevaltObstacle>()) f->owner = this;
            go->SetActive(true);
            ++spawned_;
        }
    }
}

void Bodyguard::InitTut() {
    if (!Hand) return;
    // The hand starts fully transparent, and its sequence is held at the beginning until StartTut
    // plays it.
    if (auto* image = Hand->GetComponent<mv::Image>()) image->color = {1.f, 1.f, 1.f, 0.f};
    sequenceTut = DragHintSequence(*Hand, 255.f, -176.f);
    sequenceTut.Rewind();
}

void Bodyguard::StartTut() { sequenceTut.Play(); }

void Bodyguard::EndTut() {
    endTut = true;
    Show(Tutorial, false);
    sequenceTut.Rewind();
    if (Tutorial && Tutorial->activeSelf()) return;
    BeginPlay();
}

void Bodyguard::Stop() {
    Play = false;
    stopped_ = true;  // a stopped game does not start again in this scene
    if (animatorVictim) animatorVictim->SetBool("Move", false);
    StopCoroutine(spawner);
}

void Bodyguard::Update() {
    // A paused game (time scale 0: settings, connectivity guard) is not an ended one.
    if (mv::Time::timeScale() == 0.f) return;
    ActionManager* am = ActionManager::manager;
    // Tested before any movement: Stop clears Play, so the catcher does not move on the frame that
    // ends the game.
    if (Play && (!am || !am->countdown || am->health == 0.f)) Stop();
    // Any press closes the tutorial, and endTut makes sure this happens once.
    if (mv::Input::GetMouseButtonDown() && !endTut && Tutorial && Tutorial->activeSelf()) EndTut();
    if (!Play) return;
    if (animatorVictim) animatorVictim->SetBool("Move", true);
    glm::vec3 v = drag.Step(kSmoothing, false);
    // The drag step is a velocity, scaled here by the frame time. Without a controller the object
    // is moved directly.
    if (character) character->Move(v * mv::Time::deltaTime());
    else transform().SetPosition(transform().position() + v * mv::Time::deltaTime());
}

}  // namespace moonvale
