/*
 * Moves the villager and the shield, drops weapons and settles what each weapon hits. OnEnable
 * starts the drops, and the start button sets Play and the countdown. Update then moves both
 * figures and picks the next drop point in pos, which the Drop coroutine reads when its wait ends.
 * Each FallingAxe moves itself and lowers the health in ActionManager, which Update reads to stop
 * play.
 */
#include "game/roles/Guardian.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Button.h"
#include "game/roles/ActionManager.h"
#include "game/roles/RoleFeedback.h"

namespace moonvale {
namespace {
void Show(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void Guardian::Start() {
    character = GetComponent<mv::CharacterController>();
    if (CloseBtn) {
        CloseBtn->onClick.AddListener([this] { CLickClose(); });
        CloseBtn->gameObject()->SetActive(true);
    }
}

void Guardian::OnEnable() {
    ActionManager* am = ActionManager::manager;
    // Enabling this object once time or health has run out starts no drops.
    if (am && am->timer > 0.f && am->health > 0.f) StartCoroutine(Obstacle2());
}

mv::Routine Guardian::Drop(bool logPositions) {
    for (int i = 0; i < kWeapons; ++i) {
        // The wait comes first: the first weapon is due after 1.5 seconds and the thirtieth after
        // 45.
        co_await mv::Wait(kEvery);
        if (!weapon) co_return;
        if (mv::GameObject* go = mv::InstantiateInSceneOf(*gameObject(), weapon, pos, glm::quat(1.f, 0.f, 0.f, 0.f))) {
            go->SetActive(true);
            ++spawned_;
            if (logPositions)
                mv::Debug::Log("Guardian: weapon at " + std::to_string(pos.x) + ", " + std::to_string(pos.y) + ", " +
                               std::to_string(pos.z));
        }
    }
}

mv::Routine Guardian::Obstacle1() { return Drop(true); }
mv::Routine Guardian::Obstacle2() { return Drop(false); }
mv::Routine Guardian::Obstacle3() { return Drop(false); }

void Guardian::CLickClose() {
    Show(mv::Ref<mv::GameObject>(CloseBtn ? CloseBtn->gameObject() : nullptr), false);
    Play = true;
    if (ActionManager* am = ActionManager::manager) {
        // FallingAxe takes health only while this is set, so weapons that land before the tap cost
        // nothing.
        am->countdown = true;
        Show(am->BloodGO, true);
        Show(am->TimerGO, true);
    }
}

void Guardian::Update() {
    // The shield eases in real time, so without this return it would still follow the finger
    // during a pause.
    if (mv::Time::timeScale() == 0.f) return;
    ActionManager* am = ActionManager::manager;
    if (!am || am->timer <= 0.f || am->health == 0.f) {
        Play = false;
        return;
    }
    if (!Play) return;
    const float dt = mv::Time::deltaTime();
    if (Victim) {
        mv::Transform& v = Victim->transform();
        glm::vec3 target{run ? kLeftX : kRightX, 0.f, kLaneZ};
        glm::vec3 to = target - v.position();
        float dist = glm::length(to);
        // A step that would reach or pass the target lands exactly on it, which the equality test
        // below needs in order to turn him round. It also avoids dividing by a zero distance.
        v.SetPosition(dist <= kRunSpeed * dt ? target : v.position() + to / dist * (kRunSpeed * dt));
        if (to.x != 0.f) v.SetEulerAngles({0.f, to.x > 0.f ? 90.f : -90.f, 0.f});
        if (v.position().x == target.x) run = !run;
    }
    // A drag of 108 canvas units shifts the goal by 0.65 world units, within the shield's limits.
    const glm::vec3 motion{drag.Step(transform().position().x, kUnitsPerCanvas, kShieldLow, kShieldHigh, kFollowRate),
                           0.f, 0.f};
    if (character) character->Move(motion);
    else transform().SetPosition(transform().position() + motion);
    // Drawn anew each frame; a weapon gets whichever x is current when its wait ends.
    pos = {static_cast<float>(mv::Random::Range(19, 23)), kSpawnY, kLaneZ};
}

void FallingAxe::Update() {
    if (done_ || mv::Time::timeScale() == 0.f) return;
    const float dt = mv::Time::deltaTime();
    transform().SetPosition(transform().position() - glm::vec3(0.f, speed * dt, 0.f));
    glm::vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, std::fmod(e.z + spin * dt, 360.f)});
    // From height 9 at speed 3, a weapon that touches nothing is removed after about 3.7 seconds.
    if (transform().position().y < -2.f) mv::Destroy(gameObject());
}

void FallingAxe::OnTriggerEnter(mv::Collider* other) {
    if (done_ || !other) return;
    const std::string& name = other->gameObject()->name();
    if (name == "Shield") {
        done_ = true;
        RoleFeedback::Play(GameSound::Fruit_catch);
        mv::Destroy(gameObject());
    } else if (name == "Victim") {
        done_ = true;
        ActionManager* am = ActionManager::manager;
        if (am && am->countdown) {
            // 0.25 is exact in binary, so four hits take a health of 1 to exactly 0, the value
            // Guardian::Update tests for.
            am->health -= kHit;
            RoleFeedback::Play(GameSound::Fruit_drop);
            RoleFeedback::Vibrate(100);
        }
        mv::Destroy(gameObject());
    } else if (name == "Land") {
        done_ = true;
        // It lies on the ground for half a second; done_ keeps it still and stops it from hitting
        // anyone meanwhile.
        mv::Destroy(gameObject(), 0.5f);
    }
}

}  // namespace moonvale
