#pragma once
// The navigation service: the navigation mesh built from the enabled
// NavMeshSources, its query object and the DetourCrowd that moves the agents.
// The mesh is (re)built on demand: the first frame or query after a source was
// enabled or disabled (so a loaded level builds its own mesh), or by NavMesh::Build().
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshBuilder.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace mv {

class NavMeshAgent;
class NavMeshSource;

class NavMeshWorld : public EngineModule {
public:
    NavMeshWorld();
    ~NavMeshWorld() override;

    void OnPostUpdate() override;

    NavMeshBuildSettings settings;
    // Builds now from every enabled source; false when nothing walkable came out.
    bool Build();
    // Builds if a source changed since the last build; true when a mesh exists.
    bool EnsureBuilt();

    void AddSource(NavMeshSource* s);
    void RemoveSource(NavMeshSource* s);
    void AddAgent(NavMeshAgent* a);
    void RemoveAgent(NavMeshAgent* a);

    dtNavMeshQuery* query() const { return query_; }
    dtCrowd* crowd() const { return crowd_; }
    const dtQueryFilter& filter() const;
    // The nearest point on the mesh within `extents` (half sizes); 0 when none.
    unsigned FindNearest(const glm::vec3& p, const glm::vec3& extents, glm::vec3& nearest) const;
    // Moves the crowd by dt; public for benchmarks.
    void Step(float dt);

    static constexpr int kMaxAgents = 128;
    static constexpr float kMaxAgentRadius = 2.f;

private:
    void Clear();
    NavMeshPtr mesh_;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    bool dirty_ = false;
    std::vector<NavMeshSource*> sources_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace mv
