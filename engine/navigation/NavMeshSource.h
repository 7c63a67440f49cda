#pragma once
// Marks an object's geometry for the navigation mesh: walkable ground, or an
// obstacle that is cut out. The geometry is its MeshRenderer's mesh, else its
// BoxCollider, else its MeshCollider's mesh, in world space. Adding, enabling or
// disabling a source makes the navigation mesh rebuild when next needed.
#include "engine/core/Component.h"

namespace mv {

class NavMeshBuilder;

enum class NavMeshArea { Walkable, NotWalkable };

class NavMeshSource : public Component {
public:
    NavMeshArea area = NavMeshArea::Walkable;

    void OnEnable() override;
    void OnDisable() override;
    // Adds this object's geometry; false (with a warning) when it has none.
    bool AddTo(NavMeshBuilder& builder) const;
};

}  // namespace mv
