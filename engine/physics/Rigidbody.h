#pragma once
// A body moved by the simulation. It uses the collider on its own object as its
// shape (a Rigidbody without a collider does nothing) and, unless kinematic,
// drives its object's transform after every fixed step. Fields may be changed
// at any time; they take effect at the next step.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

class btRigidBody;

namespace mv {

class Collider;

enum class ForceMode {
    Force,          // mass * distance / time^2, applied over the next step
    Acceleration,   // distance / time^2, ignores mass
    Impulse,        // mass * distance / time, applied at once
    VelocityChange  // distance / time, ignores mass
};

class Rigidbody : public Component {
public:
    float mass = 1.f;
    bool useGravity = true;
    bool isKinematic = false;  // moved by its transform only; pushes dynamic bodies
    float drag = 0.f;          // linear damping per second
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

    // Engine internal.
    Collider* collider() const;
    btRigidBody* body() const;
    // The mass Bullet uses: 0 for kinematic bodies.
    float simulatedMass() const { return isKinematic ? 0.f : mass; }
    // Applies changed fields to the Bullet body.
    void ApplySettings();
    // Applies every field again (the world's gravity changed).
    void Reapply();
    // Freshly built Bullet body: settings and a velocity set before it existed.
    void InitBody(btRigidBody& body);
    // Keeps a velocity for the next Bullet body (when the collider rebuilds it).
    void StashVelocity(const glm::vec3& v) { pendingVelocity_ = v; }

private:
    struct Applied {
        float mass, drag, angularDrag;
        bool useGravity, isKinematic, freezeRotation;
        bool operator==(const Applied&) const = default;
    };
    Applied current() const { return {mass, drag, angularDrag, useGravity, isKinematic, freezeRotation}; }
    void Apply(btRigidBody& body);
    Applied applied_{};
    glm::vec3 pendingVelocity_{0.f};
};

}  // namespace mv
