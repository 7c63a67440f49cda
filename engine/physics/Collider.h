#pragma once
// Base of every collider. A collider is static unless its object has a Rigidbody
// (then it is that body's shape). It follows its object's world pose and lossy
// scale: a changed transform (or changed size fields) is pushed into the world
// before the next step or query. Disabled or destroyed colliders leave the world.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace mv {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0.f};  // in the object's local space

    void OnEnable() override;
    void OnDisable() override;

    // The Rigidbody on the same object, if any (enabled or not).
    Rigidbody* attachedRigidbody() const;
    virtual bool isCharacterController() const { return false; }
    bool inWorld() const { return world_ != nullptr; }

    // Engine internal (PhysicsWorld, Rigidbody).
    btCollisionObject* collisionObject() const { return object_.get(); }
    // Pushes a moved transform or changed shape fields to Bullet; true if it did.
    bool SyncToWorld();
    // Recreates the Bullet object (rigid body added, removed or made kinematic).
    void Rebuild();
    // Called after a step by a dynamic body: the body's pose becomes the transform.
    void PullFromBody();

protected:
    using ShapeKey = std::array<float, 8>;
    // The shape at the object's origin, sized for the given (absolute) world scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;
    // The fields the shape depends on; a change rebuilds the shape.
    virtual ShapeKey shapeKey() const = 0;
    // Where the Bullet object sits: the object's world pose by default.
    virtual btTransform BodyTransform() const;
    // True when `center` offsets the shape inside the body (false: BodyTransform does it).
    virtual bool offsetsByCenter() const { return true; }

private:
    void AddToWorld(PhysicsWorld& world);
    void RemoveFromWorld();
    void BuildShape();
    void BuildObject();

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;   // what the object uses
    std::unique_ptr<btCollisionShape> inner_;   // the primitive when shape_ wraps it
    std::unique_ptr<btCollisionObject> object_;
    unsigned syncedVersion_ = ~0u;
    glm::vec3 builtScale_{1.f};
    ShapeKey builtKey_{};
    bool builtTrigger_ = false;
};

}  // namespace mv
