/*
 * Moves a capsule by sweeping it through the physics world instead of simulating it. Move lifts it
 * by the step height, slides it horizontally and lowers it again; the three stages share one
 * MoveState with the running position, flags and hits. The transform and the stored results are
 * written after the last stage, and hit handlers run after that, so they see the finished move.
 * SimpleMove adds gravity and depends on the grounded state left by the previous move.
 */
#include "engine/physics/CharacterController.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace mv {
namespace {
// Gap kept between the capsule and what it touches, so the next sweep starts clear.
constexpr float kContact = 0.01f;
constexpr int kSlideIterations = 4;
const glm::vec3 kUp{0.f, 1.f, 0.f};
}  // namespace

// Working state of one Move call. Since pos is the capsule centre, Move adds center on the way in
// and subtracts it on the way out.
struct CharacterController::MoveState {
    PhysicsWorld* world;
    glm::vec3 pos;  // capsule centre
    glm::vec3 dir;
    float length;
    float minWalkableY;  // cos(slopeLimit)
    int flags = CollidedNone;
    bool grounded = false;
    std::vector<ControllerHit> hits;
};

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const glm::vec3&) const {
    return CapsuleCollider::Make(radius, height);
}

btTransform CharacterController::BodyTransform() const {
    return btTransform(btQuaternion::getIdentity(), ToBt(transform().position() + center));
}

// The shape is kept between moves and remade when radius or height differ from the values it was
// built with. The cast holds because Make returns a btCapsuleShape, which is convex.
const btConvexShape& CharacterController::SweepShape() {
    if (!sweepShape_ || sweepRadius_ != radius || sweepHeight_ != height) {
        sweepShape_ = CapsuleCollider::Make(radius, height);
        sweepRadius_ = radius;
        sweepHeight_ = height;
    }
    return static_cast<const btConvexShape&>(*sweepShape_);
}

int CharacterController::Move(const glm::vec3& motion) {
    auto* world = Engine::Get().FindModule<PhysicsWorld>();
    if (!world || !inWorld()) return CollidedNone;
    // Sweep does not sync by itself, unlike the ray and overlap queries; without this the capsule
    // would collide with stale poses.
    world->SyncTransforms();
    const glm::vec3 start = transform().position();
    const float length = glm::length(motion);
    MoveState s{world, start + center, length > 0.f ? motion / length : glm::vec3(0.f), length,
                std::cos(glm::radians(slopeLimit)), CollidedNone, false, {}};

    const glm::vec3 horizontal(motion.x, 0.f, motion.z);
    // A purely vertical move gets no step, so it is not raised before it falls.
    const float step = glm::length(horizontal) > 1e-6f ? std::max(stepOffset, 0.f) : 0.f;
    const float lifted = Lift(s, step + std::max(motion.y, 0.f));
    Slide(s, horizontal);
    // Gives back the step part of the lift but keeps the upward motion. With step 0.3 and motion.y
    // 0.5, a free lift of 0.8 is followed by a descent of 0.3, a net rise of 0.5. Under a ceiling
    // that allows 0.2, the descent is 0.2.
    Descend(s, std::min(lifted, step) + std::max(-motion.y, 0.f));

    transform().SetPosition(s.pos - center);
    const float dt = Time::deltaTime();
    // Measured from the distance really covered, so a blocked move reports less than was asked
    // for.
    velocity_ = dt > 0.f ? (transform().position() - start) / dt : glm::vec3(0.f);
    grounded_ = s.grounded;
    flags_ = s.flags;
    SyncToWorld();
    Report(s);
    return flags_;
}

bool CharacterController::SimpleMove(const glm::vec3& speed) {
    const float dt = Time::deltaTime();
    const auto* world = Engine::Get().FindModule<PhysicsWorld>();
    const float g = world ? glm::length(world->gravity()) : 9.81f;
    // On the ground the speed restarts from zero, yet a small downward move remains: with g 9.81
    // and dt 0.02 the speed is 0.196 and the drop about 0.004. In the air the speed builds up from
    // frame to frame.
    fallSpeed_ = (grounded_ ? 0.f : fallSpeed_) + g * dt;
    Move(glm::vec3(speed.x, 0.f, speed.z) * dt + glm::vec3(0.f, -fallSpeed_ * dt, 0.f));
    return grounded_;
}

// Sweeps `distance` along unit `dir` (a little further, to keep the contact gap)
// and returns how far the capsule may go; `hit` is set when something blocks.
float CharacterController::Cast(MoveState& s, glm::vec3 dir, float distance, SweepHit& hit, bool& blocked) {
    const float probe = distance + 2.f * kContact;
    blocked = s.world->Sweep(SweepShape(), s.pos, s.pos + dir * probe, collisionObject(), hit);
    if (!blocked) return distance;
    // The fraction refers to the longer probe, not to distance. A surface 0.5 away gives 0.49
    // after the gap; one nearer than the gap gives 0, so the capsule is not pushed backwards.
    const float free = std::max(0.f, hit.fraction * probe - kContact);
    blocked = free < distance + kContact;  // in the probe margin only: touching, not blocking
    return std::min(free, distance);
}

float CharacterController::Lift(MoveState& s, float distance) {
    if (distance <= 0.f) return 0.f;
    SweepHit hit;
    bool blocked;
    const float moved = Cast(s, kUp, distance, hit, blocked);
    if (blocked) {
        s.flags |= CollidedAbove;
        Record(s, hit);
    }
    s.pos += kUp * moved;
    return moved;
}

void CharacterController::Slide(MoveState& s, glm::vec3 motion) {
    const glm::vec3 wanted = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float len = glm::length(motion);
        if (len < 1e-6f) return;
        const glm::vec3 dir = motion / len;
        SweepHit hit;
        bool blocked;
        const float moved = Cast(s, dir, len, hit, blocked);
        s.pos += dir * moved;
        if (!blocked) return;
        Record(s, hit);
        glm::vec3 n = hit.normal;
        // With a 45 degree limit the threshold is about 0.707. A normal with y 0.8 keeps its tilt,
        // so the slide follows the slope upwards; one with y 0.5 is treated as a wall.
        if (n.y < s.minWalkableY) {
            // Too steep to walk up: a wall, which only blocks sideways.
            s.flags |= CollidedSides;
            n.y = 0.f;
            // A floor or ceiling normal has almost no sideways part, so there is no wall direction
            // to slide along.
            if (glm::length(n) < 1e-4f) return;
            n = glm::normalize(n);
        }
        motion = dir * (len - moved);
        // Removes the part of the remaining motion that runs into the surface. Motion (1, 0, 0)
        // against normal (-0.707, 0, 0.707) becomes (0.5, 0, 0.5).
        motion -= n * glm::dot(motion, n);
        if (glm::dot(motion, wanted) <= 0.f) return;  // would turn back into a corner
    }
}

void CharacterController::Descend(MoveState& s, float distance) {
    SweepHit hit;
    bool blocked;
    // Runs for distance 0 as well: the cast still probes 0.02 downwards, which is how a capsule at
    // rest finds its ground.
    const float moved = Cast(s, -kUp, distance, hit, blocked);
    s.pos -= kUp * moved;
    // Within the probe margin counts too: resting on the ground is grounded.
    if (hit.collider == nullptr) return;
    Record(s, hit);
    if (hit.normal.y >= s.minWalkableY) {
        s.flags |= CollidedBelow;
        s.grounded = true;
    } else {
        s.flags |= CollidedSides;
    }
}

// The first contact wins: a collider met by both the slide and the descent is reported with the
// slide's point and normal.
void CharacterController::Record(MoveState& s, const SweepHit& hit) {
    for (const ControllerHit& h : s.hits)
        if (h.collider == hit.collider) return;  // one report per collider and move
    s.hits.push_back({this, hit.collider, hit.collider->gameObject(), hit.point, hit.normal, s.dir, s.length});
}

void CharacterController::Report(const MoveState& s) {
    Ref<CharacterController> self = this;
    for (const ControllerHit& hit : s.hits) {
        // Handlers may add or remove components, so they are called from a snapshot of references
        // instead of the live list.
        std::vector<Ref<Component>> comps;
        for (auto& c : gameObject()->components()) comps.emplace_back(c.get());
        for (auto& ref : comps)
            if (Component* c = ref.get(); c && !c->destroyed()) c->OnControllerColliderHit(hit);
        if (!self) return;
    }
}

}  // namespace mv
