#pragma once
// A figure that walks the navigation mesh, steered by DetourCrowd (it avoids the
// other agents). After every frame's Update it drives its object's position and
// turns the object toward its motion. Moving the transform by hand warps it.
// On arrival (within stoppingDistance, or 5 cm) the path ends: hasPath() turns
// false, the velocity drops to zero and, with no stopping distance, the agent is
// placed exactly on its destination.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace mv {

class NavMeshWorld;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees per second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    bool updateRotation = true;
    bool isStopped = false;  // keeps the path but stands still

    void OnEnable() override;
    void OnDisable() override;

    // Sends the agent to the nearest mesh point; false when none is near.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return destination_; }
    void ResetPath();
    // Moves the agent (and its object) to the mesh point nearest `position`.
    bool Warp(const glm::vec3& position);

    glm::vec3 velocity() const;
    float remainingDistance() const;
    bool hasPath() const { return hasPath_; }
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    // NavMeshWorld internal.
    void AttachToCrowd(NavMeshWorld& world);
    void DetachFromCrowd();
    void PushToCrowd();
    void PullFromCrowd(float dt);

private:
    struct Params {
        float speed, acceleration, radius, height;
        bool stopped;
        bool operator==(const Params&) const = default;
    };
    Params params() const { return {isStopped ? 0.f : speed, acceleration, radius, height, isStopped}; }
    void ApplyParams();
    bool RequestTarget();
    void Turn(const glm::vec3& vel, float dt);

    NavMeshWorld* world_ = nullptr;
    int crowdIndex_ = -1;
    Params applied_{};
    glm::vec3 destination_{0.f};
    bool hasPath_ = false;
    unsigned syncedVersion_ = ~0u;
};

}  // namespace mv
