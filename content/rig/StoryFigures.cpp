/*
 * Assembles the story's characters by laying skins, faces and props over the shared rig. A build
 * function has Figure make the rig on the given root first, because the props hang from its named
 * parts. Prop shapes sit in statics, made on first use and reused for later figures. The prefab
 * functions wrap the same build functions for spawning.
 */
#include "content/rig/StoryFigures.h"

#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "content/rig/Figure.h"
#include "content/rig/ShapeBuilder.h"
#include "engine/core/GameObject.h"

namespace moonvale {

namespace {
using namespace palette;
using glm::vec3;

// A visible prop of its own (not a catalogue attachment) under a rig part.
void Prop(mv::GameObject& root, const char* part, const char* name, const ShapeBuilder& shape) {
    // The shape's coordinates are measured from the rig part, not from the figure's feet. The part
    // is dereferenced at once, so it must exist before this runs.
    auto* go = mv::GameObject::Create(name);
    go->transform().SetParent(&Figure::Part(root, part)->transform(), false);
    shape.ApplyTo(*go);
}

const ShapeBuilder& WolfEars() {
    static const ShapeBuilder b = [] {
        ShapeBuilder s;
        // x also sets the lean: -0.3 gives -12 degrees and 0.3 gives 12, so the ears mirror each
        // other. Four segments make each cone a pyramid, and the pink one stands 0.06 further
        // forward to show as the inner ear.
        for (float x : {-0.3f, 0.3f}) {
            s.Add(Cone(0.15f, 0.34f, 4), Place({x, 0.98f, -0.08f}, {0, 45, x * 40}), Grey);
            s.Add(Cone(0.08f, 0.2f, 4), Place({x * 1.02f, 0.95f, -0.02f}, {0, 45, x * 40}), Pink);
        }
        return s;
    }();
    return b;
}

const ShapeBuilder& WolfSnout() {
    static const ShapeBuilder b = [] {
        ShapeBuilder s;
        s.Add(mv::Mesh::RoundedBox({0.4f, 0.22f, 0.24f}, 0.08f, 2), Place({0, 0.36f, 0.5f}), LightGrey);
        s.Add(mv::Mesh::Sphere(0.07f, 12, 8), Place({0, 0.44f, 0.62f}, {}, {1.2f, 0.8f, 1}), Ink);
        return s;
    }();
    return b;
}

const ShapeBuilder& WolfTail() {
    static const ShapeBuilder b = [] {
        ShapeBuilder s;
        // Tilted by -50 degrees, half of the 0.6 length reaches about y 0.29, z -0.59, so the pale
        // ball below has to move with any change of tilt.
        s.Add(mv::Mesh::Capsule(0.11f, 0.6f, 12), Place({0, 0.1f, -0.36f}, {-50, 0, 0}), Grey);
        s.Add(mv::Mesh::Sphere(0.1f, 12, 8), Place({0, 0.28f, -0.57f}), LightGrey);
        return s;
    }();
    return b;
}

const ShapeBuilder& WitchHat() {
    static const ShapeBuilder b = [] {
        ShapeBuilder s;
        s.Add(mv::Mesh::Cylinder(0.62f, 0.04f, 24), Place({0, 0.86f, 0}), Plum);
        s.Add(Cone(0.4f, 0.95f, 20), Place({0, 1.32f, -0.06f}, {-12, 0, 0}), Purple);
        s.Add(mv::Mesh::Cylinder(0.36f, 0.08f, 24), Place({0, 0.92f, 0}), Lime);
        s.Add(mv::Mesh::RoundedBox({0.12f, 0.1f, 0.04f}, 0.02f, 1), Place({0, 0.92f, 0.36f}), Gold);
        return s;
    }();
    return b;
}

// The robe hangs over the legs like a skirt.
const ShapeBuilder& WitchRobe() {
    static const ShapeBuilder b = [] {
        ShapeBuilder s;
        s.Add(Cone(0.5f, 0.9f, 20), Place({0, 0.2f, 0}), Purple);
        return s;
    }();
    return b;
}
}  // namespace

void StoryFigures::BuildWolf(mv::GameObject& root) {
    Figure::Build(root);
    Figure::SetSkinTexture(root, ArtLibrary::StorySkin("Wolf"));
    Figure::SetEyeTexture(root, ArtLibrary::StoryFace("EyeWolf"));
    Figure::SetMouthTexture(root, ArtLibrary::StoryFace("MouthWolf"));
    Prop(root, "Head", "WolfEars", WolfEars());
    Prop(root, "Head", "WolfSnout", WolfSnout());
    Prop(root, "Body", "WolfTail", WolfTail());
}

void StoryFigures::BuildWitch(mv::GameObject& root) {
    Figure::Build(root);
    Figure::SetSkinTexture(root, ArtLibrary::StorySkin("Witch"));
    Figure::SetEye(root, 5);
    Figure::SetMouth(root, 9);
    Prop(root, "Head", "WitchHat", WitchHat());
    Prop(root, "Body", "WitchRobe", WitchRobe());
    Figure::ShowAttachment(root, CosmeticKind::Hair, "HairLong");
}

void StoryFigures::BuildVillager(mv::GameObject& root, int variant) {
    // The remainder keeps its sign in C++, so the count is added before a second one: -1 stays -1,
    // then becomes 3, and 6 gives 2. Without it a negative variant would index before the table.
    variant = ((variant % VillagerCount) + VillagerCount) % VillagerCount;
    // Plain faces and at most one humble extra each.
    static const Look looks[VillagerCount] = {
        {0, 0, 0, "", "HairShort", "", ""},
        {0, 1, 4, "HatStraw", "", "", ""},
        {0, 9, 3, "", "HairBun", "", "HandBasket"},
        {0, 3, 8, "HatCap", "", "GlassRound", ""},
    };
    Figure::Build(root);
    Figure::Dress(root, looks[variant]);
    Figure::SetSkinTexture(root, ArtLibrary::StorySkin("Villager" + std::to_string(variant)));
}

mv::PrefabRef StoryFigures::WolfPrefab() {
    static mv::PrefabRef p = mv::MakePrefab("Wolf", BuildWolf);
    return p;
}

mv::PrefabRef StoryFigures::WitchPrefab() {
    static mv::PrefabRef p = mv::MakePrefab("Witch", BuildWitch);
    return p;
}

// Made anew on each call, unlike the two above. The name keeps the raw number while the build
// wraps it, so 6 is called Villager6 and dressed as variant 2.
mv::PrefabRef StoryFigures::VillagerPrefab(int variant) {
    return mv::MakePrefab("Villager" + std::to_string(variant),
                          [variant](mv::GameObject& root) { BuildVillager(root, variant); });
}

}  // namespace moonvale
