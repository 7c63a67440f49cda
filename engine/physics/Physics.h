#pragma once
// The game's view of the physics world: ray casts and sphere overlaps by layer mask.
// Queries see every transform change made so far (colliders are synced first) and
// include trigger colliders.
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"

namespace mv {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
};

struct Physics {
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Closest hit along the ray within maxDistance on the layers of layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers);
    // Colliders touching the sphere (each once).
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int layerMask = AllLayers);
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
    // Pushes transform changes into the physics world now (queries do this themselves).
    static void SyncTransforms();
};

}  // namespace mv
