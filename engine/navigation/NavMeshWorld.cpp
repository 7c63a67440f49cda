/*
 * Owns the mesh, query and crowd, and keeps them in step with the registered sources and agents.
 * Source changes only set dirty_; EnsureBuilt does the work later, so several changes share one
 * build. A build replaces all three objects and re-attaches the agents, so pointers from query()
 * or crowd() must not be kept across it.
 */
#include "engine/navigation/NavMeshWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"

namespace mv {
namespace {
constexpr int kMaxSearchNodes = 2048;
}

NavMeshWorld::NavMeshWorld() = default;

NavMeshWorld::~NavMeshWorld() {
    for (NavMeshAgent* a : agents_) a->DetachFromCrowd();
    Clear();
}

void NavMeshWorld::Clear() {
    // Agents leave while the crowd still exists but stay in agents_, so Build can attach them
    // again. The mesh goes last because the query and crowd point into it.
    for (NavMeshAgent* a : agents_) a->DetachFromCrowd();
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    crowd_ = nullptr;
    query_ = nullptr;
    mesh_.reset();
}

const dtQueryFilter& NavMeshWorld::filter() const { return *crowd_->getFilter(0); }

bool NavMeshWorld::Build() {
    // Cleared even if the build fails, so an empty level is not rebuilt every frame.
    dirty_ = false;
    Clear();
    NavMeshBuilder builder;
    for (NavMeshSource* s : sources_) s->AddTo(builder);
    mesh_ = builder.Build(settings);
    if (!mesh_) return false;
    query_ = dtAllocNavMeshQuery();
    crowd_ = dtAllocCrowd();
    query_->init(mesh_.get(), kMaxSearchNodes);
    crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_.get());
    dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(0);
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &params);
    for (NavMeshAgent* a : agents_) a->AttachToCrowd(*this);
    return true;
}

bool NavMeshWorld::EnsureBuilt() {
    if (dirty_) Build();
    return mesh_ != nullptr;
}

void NavMeshWorld::AddSource(NavMeshSource* s) {
    sources_.push_back(s);
    dirty_ = true;
}

void NavMeshWorld::RemoveSource(NavMeshSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
    dirty_ = true;
}

void NavMeshWorld::AddAgent(NavMeshAgent* a) {
    agents_.push_back(a);
    // Without a crowd the agent just waits in the list until a build attaches it.
    if (crowd_) a->AttachToCrowd(*this);
}

void NavMeshWorld::RemoveAgent(NavMeshAgent* a) {
    a->DetachFromCrowd();
    agents_.erase(std::remove(agents_.begin(), agents_.end(), a), agents_.end());
}

unsigned NavMeshWorld::FindNearest(const glm::vec3& p, const glm::vec3& extents, glm::vec3& nearest) const {
    if (!query_) return 0;
    dtPolyRef ref = 0;
    float out[3];
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &extents.x, &filter(), &ref, out)) || !ref) return 0;
    nearest = {out[0], out[1], out[2]};
    return ref;
}

void NavMeshWorld::OnPostUpdate() {
    if (!EnsureBuilt()) return;
    Step(Time::deltaTime());
}

void NavMeshWorld::Step(float dt) {
    if (!crowd_ || dt <= 0.f) return;
    // Every agent is pushed before the update, so avoidance sees current positions for all of
    // them.
    for (NavMeshAgent* a : agents_) a->PushToCrowd();
    crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) a->PullFromCrowd(dt);
}

}  // namespace mv
