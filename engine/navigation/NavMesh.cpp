/*
 * Answers navigation queries through the engine's NavMeshWorld module, which rebuilds a stale mesh
 * before a query runs. Both queries reset their result first, so a failed call leaves no old data
 * behind, and snap their input points to the mesh. CalculatePath then works in two stages:
 * findPath yields a corridor of polygons, and findStraightPath turns it into corner points.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshWorld.h"

namespace mv {
namespace {
constexpr int kMaxPolys = 256;
const glm::vec3 kEndExtents{2.f, 4.f, 2.f};
NavMeshWorld& World() { return Engine::Get().Module<NavMeshWorld>(); }
}  // namespace

bool NavMesh::Build() { return World().Build(); }

bool NavMesh::SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance) {
    hit = {};
    NavMeshWorld& w = World();
    if (!w.EnsureBuilt()) return false;
    glm::vec3 nearest;
    if (!w.FindNearest(point, glm::vec3(maxDistance), nearest)) return false;
    const float d = glm::distance(point, nearest);
    // The search volume is a box, so its corners reach too far: an offset of (0.9, 0, 0.9) fits
    // maxDistance 1 but is about 1.27 away.
    if (d > maxDistance) return false;
    hit = {nearest, d, true};
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path) {
    path = {};
    NavMeshWorld& w = World();
    if (!w.EnsureBuilt()) return false;
    glm::vec3 a, b;
    const dtPolyRef startRef = w.FindNearest(source, kEndExtents, a), endRef = w.FindNearest(target, kEndExtents, b);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPolys];
    int npolys = 0;
    const dtStatus st = w.query()->findPath(startRef, endRef, &a.x, &b.x, &w.filter(), polys, &npolys, kMaxPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    float pts[kMaxPolys * 3];
    int npts = 0;
    w.query()->findStraightPath(&a.x, &b.x, polys, npolys, pts, nullptr, nullptr, &npts, kMaxPolys);
    for (int i = 0; i < npts; ++i) path.corners.push_back({pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]});
    // An unreachable target still yields corners toward the closest polygon found, with
    // PathPartial and a false return.
    const bool complete = polys[npolys - 1] == endRef && !dtStatusDetail(st, DT_PARTIAL_RESULT);
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return complete;
}

}  // namespace mv
