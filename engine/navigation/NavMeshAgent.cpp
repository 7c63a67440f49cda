/*
 * Mirrors one object into a DetourCrowd slot and copies the crowd's result back. crowdIndex_ is
 * the link, and -1 means no slot. NavMeshWorld calls PushToCrowd before the crowd update and
 * PullFromCrowd after it. syncedVersion_ holds the transform version after the agent's own last
 * write, so a different value means the object was moved from elsewhere. destination_ and hasPath_
 * are kept here as well as in the crowd, so a path survives a warp or a mesh rebuild.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshWorld.h"

namespace mv {
namespace {
constexpr float kArrival = 0.05f;
const glm::vec3 kTargetExtents{2.f, 4.f, 2.f};
glm::vec3 V(const float* p) { return {p[0], p[1], p[2]}; }

dtCrowdAgentParams MakeParams(float speed, float acceleration, float radius, float height) {
    dtCrowdAgentParams p{};
    // The crowd is initialised for this largest radius, so bigger values are clamped. Both ranges
    // below scale with the clamped value: radius 0.5 gives 6 and 15.
    p.radius = std::min(radius, NavMeshWorld::kMaxAgentRadius);
    p.height = height;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    p.collisionQueryRange = p.radius * 12.f;
    p.pathOptimizationRange = p.radius * 30.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.separationWeight = 2.f;
    return p;
}
}  // namespace

void NavMeshAgent::OnEnable() {
    world_ = &Engine::Get().Module<NavMeshWorld>();
    world_->AddAgent(this);
}

void NavMeshAgent::OnDisable() {
    if (world_) world_->RemoveAgent(this);
    world_ = nullptr;
}

void NavMeshAgent::AttachToCrowd(NavMeshWorld& world) {
    // Gives back the old slot first; otherwise a second attach would leave a stray agent in the
    // crowd.
    DetachFromCrowd();
    world_ = &world;
    applied_ = params();
    const dtCrowdAgentParams p = MakeParams(applied_.speed, acceleration, radius, height);
    const glm::vec3 pos = transform().position();
    crowdIndex_ = world.crowd()->addAgent(&pos.x, &p);
    syncedVersion_ = transform().version();
    if (crowdIndex_ >= 0 && hasPath_) RequestTarget();
}

void NavMeshAgent::DetachFromCrowd() {
    if (crowdIndex_ >= 0 && world_ && world_->crowd()) world_->crowd()->removeAgent(crowdIndex_);
    crowdIndex_ = -1;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!world_ || !world_->EnsureBuilt()) return false;
    glm::vec3 nearest;
    if (!world_->FindNearest(target, kTargetExtents, nearest)) return false;
    destination_ = nearest;
    hasPath_ = true;
    return RequestTarget();
}

bool NavMeshAgent::RequestTarget() {
    if (crowdIndex_ < 0) return false;
    glm::vec3 nearest;
    // Polygon references belong to one built mesh, so the reference is looked up again for each
    // request instead of being stored with destination_.
    const dtPolyRef ref = world_->FindNearest(destination_, kTargetExtents, nearest);
    return ref && world_->crowd()->requestMoveTarget(crowdIndex_, ref, &destination_.x);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    if (crowdIndex_ >= 0) world_->crowd()->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!world_ || !world_->EnsureBuilt()) return false;
    transform().SetPosition(position);
    // Adding the agent anew places it at the new position and requests its kept destination again.
    // The crowd may snap it to the mesh, so npos is then copied back to the object.
    AttachToCrowd(*world_);
    if (crowdIndex_ < 0) return false;
    transform().SetPosition(V(world_->crowd()->getAgent(crowdIndex_)->npos));
    syncedVersion_ = transform().version();
    return true;
}

glm::vec3 NavMeshAgent::velocity() const {
    if (crowdIndex_ < 0 || !hasPath_) return glm::vec3(0.f);
    return V(world_->crowd()->getAgent(crowdIndex_)->vel);
}

float NavMeshAgent::remainingDistance() const {
    if (crowdIndex_ < 0 || !hasPath_) return 0.f;
    const dtCrowdAgent* ag = world_->crowd()->getAgent(crowdIndex_);
    glm::vec3 at = V(ag->npos);
    float d = 0.f;
    bool reachedEnd = false;
    // Sums the known corners, then adds a straight line if they stop short of the end. On one
    // line, an agent at 0 with corners at 3 and 5 and a destination at 9 gets 3 + 2 + 4 = 9.
    for (int i = 0; i < ag->ncorners; ++i) {
        const glm::vec3 c = V(&ag->cornerVerts[3 * i]);
        d += glm::distance(at, c);
        at = c;
        reachedEnd = ag->cornerFlags[i] & DT_STRAIGHTPATH_END;
    }
    if (!reachedEnd) d += glm::distance(at, destination_);  // corners beyond the look-ahead
    return d;
}

void NavMeshAgent::ApplyParams() {
    const Params now = params();
    if (now == applied_) return;
    applied_ = now;
    const dtCrowdAgentParams p = MakeParams(now.speed, acceleration, radius, height);
    world_->crowd()->updateAgentParameters(crowdIndex_, &p);
}

void NavMeshAgent::PushToCrowd() {
    if (crowdIndex_ < 0) return;
    if (transform().version() != syncedVersion_) {  // moved by hand: follow
        Warp(transform().position());
        if (crowdIndex_ < 0) return;
    }
    ApplyParams();
}

void NavMeshAgent::PullFromCrowd(float dt) {
    if (crowdIndex_ < 0) return;
    dtCrowd& crowd = *world_->crowd();
    dtCrowdAgent* ag = crowd.getEditableAgent(crowdIndex_);
    // Read before arrival zeroes it, so Turn still sees the motion of the final step.
    const glm::vec3 vel = V(ag->vel);
    if (hasPath_ && remainingDistance() <= std::max(stoppingDistance, kArrival)) {
        crowd.resetMoveTarget(crowdIndex_);
        hasPath_ = false;
        if (stoppingDistance <= kArrival) std::copy(&destination_.x, &destination_.x + 3, ag->npos);
        std::fill(ag->vel, ag->vel + 3, 0.f);
        std::fill(ag->dvel, ag->dvel + 3, 0.f);
    }
    transform().SetPosition(V(ag->npos));
    if (updateRotation) Turn(vel, dt);
    // Must follow both the move and the turn, or the next PushToCrowd would take them for an
    // outside move and warp.
    syncedVersion_ = transform().version();
}

void NavMeshAgent::Turn(const glm::vec3& vel, float dt) {
    const glm::vec3 flat(vel.x, 0.f, vel.z);
    // Nearly still agents keep their heading; this also keeps a zero vector away from normalize.
    if (glm::length(flat) < 0.1f) return;
    const glm::quat from = transform().rotation();
    const glm::quat to = Transform::LookRotation(glm::normalize(flat));
    const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * to)));
    const float maxTurn = angularSpeed * dt;
    // At 120 degrees per second and dt 0.02 the limit is 2.4 degrees, so a 90 degree turn advances
    // by a fraction of about 0.027.
    transform().SetRotation(angle <= maxTurn ? to : glm::slerp(from, to, maxTurn / angle));
}

}  // namespace mv
