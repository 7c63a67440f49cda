/*
 * Builds a dog or a cat out of rounded blocks, spheres and cones under a "Model" pivot. One coat
 * record supplies colours and proportions, and each body part is its own named object whose shapes
 * are gathered in a builder and applied together. The names and origins of the parts are what a
 * rig works with, so they matter as much as the shapes. Heights are worked out from the hip, which
 * keeps the feet on the ground for both kinds.
 */
#include "content/rig/Animals.h"

#include "content/art/Palette.h"
#include "content/rig/ShapeBuilder.h"
#include "engine/core/GameObject.h"

namespace moonvale {

namespace {
using namespace palette;
using glm::vec3;
using glm::vec4;

// What differs between the animals by value; differences of shape, such as ears and tail, are
// chosen by kind in the part functions.
struct Coat {
    vec4 fur, patch, nose;
    float height;  // hip height, metres
    float earTilt;
};

std::shared_ptr<mv::Mesh> RB(vec3 size, float r = 0.04f) { return mv::Mesh::RoundedBlock(size, r, 1); }

mv::GameObject* Part(mv::GameObject& parent, const char* name, vec3 at) {
    auto* go = mv::GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(at);
    return go;
}

void Head(mv::GameObject& head, const Coat& c, Animals::Kind kind) {
    ShapeBuilder b;
    b.Add(RB({0.34f, 0.3f, 0.32f}, 0.07f), Place({0, 0.12f, 0.1f}), c.fur);
    b.Add(RB({0.2f, 0.14f, 0.14f}, 0.04f), Place({0, 0.06f, 0.3f}), kind == Animals::Kind::Dog ? c.patch : c.fur);
    b.Add(mv::Mesh::Sphere(0.035f, 10, 8), Place({0, 0.1f, 0.38f}), c.nose);
    // Mirrors eye and ear: s is -1 on one side and 1 on the other, and it flips the tilt as well
    // as the x offset, so both ears lean symmetrically.
    for (float s : {-1.f, 1.f}) {
        b.Add(mv::Mesh::Sphere(0.03f, 10, 8), Place({s * 0.08f, 0.18f, 0.265f}), Ink);
        if (kind == Animals::Kind::Cat)
            b.Add(Cone(0.07f, 0.14f, 4), Place({s * 0.11f, 0.32f, 0.06f}, {0, 45, s * -c.earTilt}), c.patch);
        else
            b.Add(RB({0.08f, 0.2f, 0.12f}, 0.03f), Place({s * 0.19f, 0.16f, 0.04f}, {0, 0, s * c.earTilt}), c.patch);
    }
    b.ApplyTo(head);
}

void Body(mv::GameObject& body, const Coat& c, Animals::Kind kind) {
    ShapeBuilder b;
    b.Add(RB({0.32f, 0.28f, 0.62f}, 0.08f), Place({0, 0.14f, 0}), c.fur);
    b.Add(RB({0.26f, 0.1f, 0.3f}, 0.04f), Place({0, 0.3f, -0.06f}), c.patch);
    // The cat's tail is longer, in the patch colour and raised by 20 degrees; the dog's is short,
    // in the fur colour and raised by 40.
    float tailTilt = kind == Animals::Kind::Cat ? 20.f : 40.f;
    b.Add(RB({0.07f, 0.07f, kind == Animals::Kind::Cat ? 0.42f : 0.26f}, 0.03f),
          Place({0, 0.3f, -0.4f}, {-tailTilt, 0, 0}), kind == Animals::Kind::Cat ? c.patch : c.fur);
    b.ApplyTo(body);
}

// The shapes hang below the object's origin, so rotating the object swings the leg from the hip.
// The paw's underside is exactly one hip height down: for the dog, -0.26 + 0.025 - 0.025 is -0.26,
// which is ground level once the leg sits at the hip.
void Leg(mv::GameObject& leg, const Coat& c) {
    ShapeBuilder b;
    b.Add(RB({0.1f, c.height, 0.11f}, 0.03f), Place({0, -c.height / 2.f, 0}), c.fur);
    b.Add(RB({0.11f, 0.05f, 0.13f}, 0.02f), Place({0, -c.height + 0.025f, 0.01f}), c.patch);
    b.ApplyTo(leg);
}
}  // namespace

void Animals::Build(mv::GameObject& root, Kind kind) {
    const Coat coat = kind == Kind::Dog ? Coat{Tan, DarkBrown, Ink, 0.26f, 12.f} : Coat{LightGrey, DarkGrey, Pink, 0.22f, 10.f};
    auto* pivot = Part(root, "Model", vec3(0));
    float hip = coat.height;
    // The body block's underside ends up 0.06 below the hip, so the leg tops are sunk into it and
    // no gap shows as they swing.
    Body(*Part(*pivot, "Body", {0, hip - 0.06f, 0}), coat, kind);
    Head(*Part(*pivot, "Head", {0, hip + 0.2f, 0.3f}), coat, kind);
    // Front legs answer to the rig's hand names, hind legs to its leg names.
    Leg(*Part(*pivot, "HandLeft", {-0.1f, hip, 0.22f}), coat);
    Leg(*Part(*pivot, "HandRight", {0.1f, hip, 0.22f}), coat);
    Leg(*Part(*pivot, "LegLeft", {-0.1f, hip, -0.2f}), coat);
    Leg(*Part(*pivot, "LegRight", {0.1f, hip, -0.2f}), coat);
}

}  // namespace moonvale
