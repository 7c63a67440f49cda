/*
 * Registers an object's geometry with NavMeshWorld while the component is enabled. The world calls
 * AddTo during a build, so the transform, area and shape are read at that moment; changing them
 * later does not mark the mesh stale.
 */
#include "engine/navigation/NavMeshSource.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

namespace mv {

void NavMeshSource::OnEnable() { Engine::Get().Module<NavMeshWorld>().AddSource(this); }

void NavMeshSource::OnDisable() {
    // When there is no module, there is no source list to leave.
    if (auto* world = Engine::Get().FindModule<NavMeshWorld>()) world->RemoveSource(this);
}

bool NavMeshSource::AddTo(NavMeshBuilder& builder) const {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const bool walkable = area == NavMeshArea::Walkable;
    // All three sides must be positive: a size of (4, 0, 4) is ignored and the next shape is
    // tried.
    if (boxSize.x > 0.f && boxSize.y > 0.f && boxSize.z > 0.f) {
        builder.AddBox(boxCenter, boxSize, toWorld, walkable);
    } else if (auto* r = GetComponent<MeshRenderer>(); r && r->mesh) {
        builder.AddMesh(*r->mesh, toWorld, walkable);
    } else if (auto* box = GetComponent<BoxCollider>()) {
        builder.AddBox(box->center, box->size, toWorld, walkable);
    } else if (auto* mc = GetComponent<MeshCollider>(); mc && mc->mesh) {
        builder.AddMesh(*mc->mesh, toWorld, walkable);
    } else {
        Debug::LogWarning("NavMeshSource on " + name() + " has no mesh or box to build from");
        return false;
    }
    return true;
}

}  // namespace mv
