#pragma once
// The closest-hit ray query over a Bullet world. The broadphase picks the
// objects whose bounds the ray crosses; they are tried nearest bounds first until
// the next bounds lie beyond the best hit. Spheres, capsules and boxes (also when
// offset by a collider's centre) are hit exactly by RayShapes; anything else
// (meshes, hulls) goes to Bullet's own ray test for that one object.
//
// CastWithBullet runs Bullet's ray test on every shape: the reference the exact
// path is checked and measured against.
#include <glm/glm.hpp>
#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace mv {

class RayCaster {
public:
    struct Candidate {
        btCollisionObject* object;
        float entry;  // fraction where the ray enters the object's bounds
    };
    struct Hit {
        const btCollisionObject* object = nullptr;
        glm::vec3 point{0.f};
        glm::vec3 normal{0.f};
        float fraction = 1.f;  // of the ray from origin to origin + dir
    };

    // The closest object on the layers of layerMask hit by origin + dir * f, f in [0, 1).
    bool Cast(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& dir, int layerMask,
              Hit& hit);
    static bool CastWithBullet(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& dir,
                               int layerMask, Hit& hit);

private:
    void Collect(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& dir, int layerMask);
    std::vector<Candidate> candidates_;  // kept to spare an allocation per cast
};

}  // namespace mv
