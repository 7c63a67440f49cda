#pragma once
// Marks an object's geometry for the navigation mesh: walkable ground, or an
// obstacle that is cut out. The geometry is its own box when one is set (an
// area that nothing draws or collides with), else its MeshRenderer's mesh, else
// its BoxCollider, else its MeshCollider's mesh, in world space. Adding, enabling or
// disabling a source makes the navigation mesh rebuild when next needed.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace mv {

class NavMeshBuilder;

enum class NavMeshArea { Walkable, NotWalkable };

class NavMeshSource : public Component {
public:
    NavMeshArea area = NavMeshArea::Walkable;
    // The source's own box in the object's space; used when its size is not zero.
    glm::vec3 boxCenter{0.f};
    glm::vec3 boxSize{0.f};

    void OnEnable() override;
    void OnDisable() override;
    // Adds this object's geometry; false (with a warning) when it has none.
    bool AddTo(NavMeshBuilder& builder) const;
};

}  // namespace mv
