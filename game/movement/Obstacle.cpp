/*
 * Bursts an obstacle into up to six flying pieces when the player or the wolf touches it, then
 * removes it after a second, which leaves the pieces time to scatter.
 */
#include "game/movement/Obstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/roles/RoleFeedback.h"

namespace moonvale {

void Obstacle::OnTriggerEnter(mv::Collider* other) {
    // burst_ lets only the first contact through, so a second runner cannot add another impulse or
    // sound.
    if (!other || burst_) return;
    mv::GameObject* go = other->gameObject();
    if (!go->CompareTag("Player") && go->name() != "Wolf") return;
    AddForce();
    RoleFeedback::Play(GameSound::VictimWolf);
    mv::Destroy(gameObject(), 1.f);  // Wait(): gone a second later
}

void Obstacle::AddForce() {
    burst_ = true;
    const glm::vec3 forward = transform().rotation() * glm::vec3(0.f, 0.f, 1.f);
    const glm::vec3 right = transform().rotation() * glm::vec3(1.f, 0.f, 0.f);
    mv::Ref<mv::Rigidbody>* pieces[] = {&rigidbody0, &rigidbody1, &rigidbody2, &rigidbody3, &rigidbody4, &rigidbody5};
    for (int i = 0; i < 6; ++i) {
        mv::Rigidbody* body = pieces[i]->get();
        // An unassigned piece is skipped, so an obstacle may have fewer than six.
        if (!body) continue;
        // The planks rest without a collider, or as kinematic triggers (no runner
        // trips on them), until they burst into solid pieces.
        body->isKinematic = false;
        if (auto* c = body->GetComponent<mv::Collider>()) {
            c->isTrigger = false;
            c->SetEnabled(true);
        }
        // The new settings must reach the body before the impulse, since a kinematic body does not
        // respond to forces.
        body->ApplySettings();
        const glm::vec3 axis = (i == 3 || i == 5) ? right : forward;
        body->AddForce(axis * static_cast<float>(mv::Random::Range(3, 15)), mv::ForceMode::Impulse);
    }
}

}  // namespace moonvale
