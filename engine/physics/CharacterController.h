#pragma once
// A capsule moved by Move() with collide-and-slide: it stops at walls and slides
// along them, climbs steps up to stepOffset and slopes up to slopeLimit, and is
// grounded when its last move ended on walkable ground. It is a collider itself
// (others' triggers see it; rigid bodies bounce off it) but is never moved by
// the simulation. The capsule stays upright; `center` is in world units.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

class btConvexShape;

namespace mv {

class CharacterController;

// What a Move() ran into; sent to every component of the moving object.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    glm::vec3 moveDirection{0.f};  // unit direction of the whole requested move
    float moveLength = 0.f;
};

enum CollisionFlags { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController : public Collider {
public:
    CharacterController();
    ~CharacterController() override;

    float height = 2.f;
    float radius = 0.5f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.f;  // degrees

    bool isCharacterController() const override { return true; }

    // Moves by `motion` (world units), colliding; returns CollisionFlags bits.
    int Move(const glm::vec3& motion);
    // Moves at `speed` (units per second) horizontally with gravity, for this frame.
    bool SimpleMove(const glm::vec3& speed);

    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    glm::vec3 velocity() const { return velocity_; }

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override { return {center.x, center.y, center.z, radius, height}; }
    btTransform BodyTransform() const override;
    bool offsetsByCenter() const override { return false; }

private:
    struct MoveState;
    const btConvexShape& SweepShape();
    float Cast(MoveState& s, glm::vec3 dir, float distance, struct SweepHit& hit, bool& blocked);
    float Lift(MoveState& s, float distance);
    void Slide(MoveState& s, glm::vec3 motion);
    void Descend(MoveState& s, float distance);
    void Record(MoveState& s, const struct SweepHit& hit);
    void Report(const MoveState& s);

    std::unique_ptr<btCollisionShape> sweepShape_;
    float sweepRadius_ = -1.f, sweepHeight_ = -1.f;
    bool grounded_ = false;
    int flags_ = CollidedNone;
    glm::vec3 velocity_{0.f};
    float fallSpeed_ = 0.f;  // SimpleMove's accumulated gravity
};

}  // namespace mv
