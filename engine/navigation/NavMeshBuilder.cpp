/*
 * Collects geometry in flat arrays and turns it into Detour data. AddMesh, also used by AddBox,
 * appends world-space vertices, triangle indices and one walkable flag per triangle, and keeps a
 * footprint for each obstacle. Build sorts triangles by slope through Areas, then passes them
 * through Recast's stages: heightfield, compact heightfield, regions, contours, polygons and
 * detail mesh. ToDetour packs the last two into a tile. Each stage reads the output of earlier
 * ones, so their order is fixed.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

namespace mv {
namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxVertsPerPoly = 6;

// Andrew's monotone chain, counter-clockwise.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> p) {
    // The chain below relies on this order: by x, then by y where x is equal.
    std::sort(p.begin(), p.end(), [](auto a, auto b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    // Positive when o, a, b turn left: (0,0), (1,0), (1,1) gives 1. The loops drop the middle
    // point at zero or less, which also removes collinear and duplicate points.
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The second pass walks back along the other side. The limit t stops it from popping points of
    // the finished first chain.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The walk ends on its starting point, so the repeated last entry is dropped: a square fills
    // five entries and keeps four.
    h.resize(k - 1);
    return h;
}

// Recast's working data, freed with its own functions.
struct RecastData {
    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    // Runs on every return from Build, so a failed stage needs no cleanup of its own.
    ~RecastData() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* verts, int nverts) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Converts lengths to cells, rounding height and radius up and climb down, so the rounding
    // never favours the agent. The defaults give 10 cells of headroom, 2 of climb and 2 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells: with 0.2 cells, 64 cover 2.56 square units and the merge limit of
    // 400 covers 16.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = 6.f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

NavMeshPtr ToDetour(const rcConfig& cfg, const NavMeshBuildSettings& s, RecastData& d) {
    // Detour's default filter rejects polygons whose flags are zero, so without this step no query
    // would find ground.
    for (int i = 0; i < d.pmesh->npolys; ++i)
        d.pmesh->flags[i] = d.pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    dtNavMeshCreateParams p{};
    p.verts = d.pmesh->verts;
    p.vertCount = d.pmesh->nverts;
    p.polys = d.pmesh->polys;
    p.polyAreas = d.pmesh->areas;
    p.polyFlags = d.pmesh->flags;
    p.polyCount = d.pmesh->npolys;
    p.nvp = d.pmesh->nvp;
    p.detailMeshes = d.dmesh->meshes;
    p.detailVerts = d.dmesh->verts;
    p.detailVertsCount = d.dmesh->nverts;
    p.detailTris = d.dmesh->tris;
    p.detailTriCount = d.dmesh->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, d.pmesh->bmin);
    rcVcopy(p.bmax, d.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        Debug::LogWarning("NavMeshBuilder: nothing walkable to build a navigation mesh from");
        return nullptr;
    }
    NavMeshPtr nav(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh takes over `data` once init succeeds. After a failure the
    // buffer still belongs to this function and is freed here.
    if (dtStatusFailed(nav->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Debug::LogError("NavMeshBuilder: Detour rejected the navigation mesh");
        return nullptr;
    }
    return nav;
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }

void NavMeshBuilder::AddMesh(const Mesh& mesh, const glm::mat4& toWorld, bool walkable) {
    // Mesh indices start at zero for each mesh, so they are shifted past the vertices already
    // stored: after 24 vertices, index 0 becomes 24.
    const int base = static_cast<int>(verts_.size() / 3);
    Obstacle ob{{}, INFINITY, -INFINITY};
    for (const Vertex& v : mesh.vertices) {
        const glm::vec3 w = glm::vec3(toWorld * glm::vec4(v.position, 1.f));
        verts_.insert(verts_.end(), {w.x, w.y, w.z});
        ob.hull.push_back({w.x, w.z});
        ob.minY = std::min(ob.minY, w.y);
        ob.maxY = std::max(ob.maxY, w.y);
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) tris_.push_back(base + static_cast<int>(mesh.indices[i + k]));
        walkable_.push_back(walkable ? 1 : 0);
    }
    if (!walkable && ob.hull.size() >= 3) {
        ob.hull = ConvexHull(std::move(ob.hull));
        obstacles_.push_back(std::move(ob));
    }
}

void NavMeshBuilder::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::mat4& toWorld,
                            bool walkable) {
    // The offset applies before toWorld, so the center is rotated and scaled along with the
    // object.
    const glm::mat4 m = toWorld * glm::translate(glm::mat4(1.f), center);
    AddMesh(*Mesh::Box(size), m, walkable);
}

// Walkable where flat enough, whichever way the triangle winds.
std::vector<unsigned char> NavMeshBuilder::Areas(float maxSlope) const {
    const float minY = std::cos(glm::radians(maxSlope));
    std::vector<unsigned char> areas(walkable_.size(), RC_NULL_AREA);
    for (size_t t = 0; t < walkable_.size(); ++t) {
        if (!walkable_[t]) continue;
        auto v = [&](int k) { return glm::make_vec3(&verts_[3 * tris_[3 * t + k]]); };
        const glm::vec3 n = glm::cross(v(1) - v(0), v(2) - v(0));
        // The normal's y is 1 on flat ground and 0 on a wall; a 45 degree limit needs about 0.707.
        // Triangles without area have no normal and stay unwalkable.
        if (glm::length(n) > 0.f && std::abs(glm::normalize(n).y) >= minY) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

NavMeshPtr NavMeshBuilder::Build(const NavMeshBuildSettings& s) const {
    if (tris_.empty()) return nullptr;
    const int nverts = static_cast<int>(verts_.size() / 3), ntris = static_cast<int>(tris_.size() / 3);
    rcConfig cfg = MakeConfig(s, verts_.data(), nverts);
    rcContext ctx(false);
    RecastData d;
    const std::vector<unsigned char> areas = Areas(cfg.walkableSlopeAngle);
    // Unwalkable triangles are rasterized too, because their solid spans limit the headroom above
    // the ground.
    if (!rcCreateHeightfield(&ctx, *d.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, verts_.data(), nverts, tris_.data(), areas.data(), ntris, *d.hf,
                              cfg.walkableClimb))
        return nullptr;
    // This filter can make a low unwalkable top walkable when it is within climbing height of
    // ground. Obstacle footprints are therefore cut out later, so low obstacles do not become
    // steps.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *d.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *d.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *d.hf);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *d.hf, *d.chf)) return nullptr;
    for (const Obstacle& ob : obstacles_) {
        std::vector<float> poly;
        for (glm::vec2 p : ob.hull) poly.insert(poly.end(), {p.x, ob.minY, p.y});
        // The band starts two cells below the base to catch ground voxelised slightly lower. With
        // 0.2 cells, a box from y 0 to 1 clears -0.4 to 1.
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(ob.hull.size()), ob.minY - 2.f * cfg.ch,
                             ob.maxY, RC_NULL_AREA, *d.chf);
    }
    // Erosion comes after the footprints are cut, so the agent radius is also kept clear around
    // obstacles. The chain stops at the first stage that fails.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *d.chf) || !rcBuildDistanceField(&ctx, *d.chf) ||
        !rcBuildRegions(&ctx, *d.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *d.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *d.cset) ||
        !rcBuildPolyMesh(&ctx, *d.cset, cfg.maxVertsPerPoly, *d.pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *d.pmesh, *d.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *d.dmesh)) {
        Debug::LogError("NavMeshBuilder: Recast failed to build the navigation mesh");
        return nullptr;
    }
    return ToDetour(cfg, s, d);
}

}  // namespace mv
