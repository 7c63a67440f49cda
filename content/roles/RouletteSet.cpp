// The roulette of the intro set: a turntable of nine hooded villagers (built
// with its axis along +z, turned upright by the roulette's angles) and the six
// role figures, one of which the spin reveals on its slot.
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/rig/Figure.h"
#include "content/rig/ShapeBuilder.h"
#include "content/rig/StoryFigures.h"
#include "content/roles/RoleGameKit.h"
#include "content/roles/RoleGameSets.h"
#include "engine/core/GameObject.h"
#include "game/progress/Role.h"
#include "game/roles/ActionFind.h"
#include "game/roles/ActionManager.h"

namespace moonvale::rolegames {
namespace {
using mv::GameObject;

// Used both as the holder's local position and as the world position of the role figures, so the
// two coincide only while the holder's parent adds no offset.
constexpr glm::vec3 kTable{0.f, 0.f, 12.5f};
constexpr float kSlotRadius = 2.7f;
constexpr glm::vec4 kHood{0.2f, 0.16f, 0.3f, 1.f}, kHoodRim{0.32f, 0.26f, 0.44f, 1.f};

ShapeBuilder Turntable() {
    ShapeBuilder s;
    // Axis along +z: discs lie in the xy plane.
    s.Add(mv::Mesh::Cylinder(3.6f, 0.3f, 36), Place({0, 0, 0.15f}, {90, 0, 0}), {0.42f, 0.28f, 0.18f, 1.f});
    s.Add(Torus(3.6f, 0.12f, 36, 6), Place({0, 0, 0.3f}, {90, 0, 0}), {0.98f, 0.72f, 0.28f, 1.f});
    s.Add(mv::Mesh::Cylinder(0.6f, 0.5f, 16), Place({0, 0, 0.4f}, {90, 0, 0}), {0.98f, 0.72f, 0.28f, 1.f});
    // The spokes run at 110, 150, 190 degrees and so on, halfway between the slots, which start at
    // 90 degrees in the same steps of 40. A box is long along y, hence the turn of its angle minus
    // 90: the first is turned by 20. At a length of 3.2 centred on radius 1.7, it spans 0.1 to
    // 3.3, inside the disc's 3.6.
    for (int i = 0; i < ActionFind::kSlots; ++i) {
        float a = glm::radians(90.f + 40.f * i + 20.f);
        s.Add(mv::Mesh::Box({0.08f, 3.2f, 0.06f}), Place({1.7f * std::cos(a), 1.7f * std::sin(a), 0.32f}, {0, 0, glm::degrees(a) - 90.f}),
              {0.3f, 0.2f, 0.12f, 1.f});
    }
    return s;
}

ShapeBuilder Hood() {
    ShapeBuilder s;
    s.Add(Cone(0.62f, 1.15f, 14), Place({0, 0.28f, -0.04f}), kHood);
    s.Add(Torus(0.5f, 0.07f, 16, 6), Place({0, -0.16f, -0.02f}, {0, 0, 0}), kHoodRim);
    return s;
}

ShapeBuilder Cloak() {
    ShapeBuilder s;
    s.Add(Cone(0.75f, 1.5f, 14), Place({0, 0.05f, 0}), kHood);
    return s;
}

// Which of the six figures each role gets.
GameObject* RoleFigure(Role role, mv::Transform* parent) {
    const std::string name = RoleName(role);
    GameObject* go = nullptr;
    switch (role) {
        case Role::Wolf: go = Figure(StoryFigures::WolfPrefab(), name, parent, kTable, 180.f); break;
        case Role::Witch: go = Figure(StoryFigures::WitchPrefab(), name, parent, kTable, 180.f); break;
        default: {
            // Indexed by the role's numeric value, so the rows must keep the order of the Role
            // enum. The Wolf and Witch rows are never read, since those roles have their own
            // prefabs above; they only hold the places of the rows after them.
            static const Look looks[] = {
                {0, 1, 0, "HatCowboy", "", "", "HandPitchfork"},   // Hunter
                {0, 0, 0, "", "", "", ""},                          // (Wolf)
                {0, 2, 1, "HatCap", "HairShort", "", "HandLantern"},  // Bodyguard
                {0, 0, 0, "", "", "", ""},                          // (Witch)
                {0, 5, 3, "HatWizard", "HairLong", "GlassRound", "HandCandle"},  // Seer
                {0, 4, 9, "", "HairMohawk", "GlassStar", "HandBook"},  // Lycan
            };
            go = Figure(StoryFigures::VillagerPrefab(static_cast<int>(role)), name, parent, kTable, 180.f);
            Figure::Dress(*go, looks[static_cast<int>(role)]);
        }
    }
    // Every role figure stands on the same spot, so all start hidden and the chosen one can be
    // shown alone.
    go->SetActive(false);
    return go;
}
}  // namespace

// The holder carries the ActionFind component, the rotor and the role figures. Slots hang from the
// rotor and turn with it, while the role figures hang from the holder and stay put during a spin.
// Without an ActionObj the holder becomes a scene root.
void BuildRoulette(ActionManager& am) {
    GameObject* holder = Node("Roulette", am.ActionObj ? &am.ActionObj->transform() : nullptr, kTable);
    holder->transform().SetLocalScale(glm::vec3(1.35f));
    auto* roulette = holder->AddComponent<ActionFind>();
    GameObject* rotor = Prop("Rotor", &holder->transform(), Turntable(), {0.f, 0.f, 0.f});
    // Must follow Prop, which sets the rotor's angles from its yaw; this replaces them with the
    // resting angles for slot 0.
    rotor->transform().SetLocalEulerAngles(ActionFind::CalculateAngle(0));
    roulette->rotor = rotor;
    for (int i = 0; i < ActionFind::kSlots; ++i) {
        // Slot 0 lies at 90 degrees, which is (0, 2.7, 0.3) on the rotor; z = 0.3 is the disc's
        // top face.
        const float deg = 90.f + 40.f * i;
        const float a = glm::radians(deg);
        const glm::vec3 at{kSlotRadius * std::cos(a), kSlotRadius * std::sin(a), 0.3f};
        // Standing on the disc (figure up along the rotor's +z), facing outwards.
        const glm::quat stand = glm::angleAxis(glm::radians(deg + 90.f), glm::vec3(0, 0, 1)) *
                                glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0));
        GameObject* slot = Node("Slot" + std::to_string(i), &rotor->transform(), at);
        // The right-hand factor of the rotation acts first: 90 degrees about x takes the figure's
        // up from +y to +z and its front from +z to -y. The turn about z then swings that front to
        // the slot's own angle; for slot 0 it is 180 degrees, taking -y to +y, away from the hub.
        slot->transform().SetLocalRotation(stand);
        GameObject* villager = mv::Instantiate(StoryFigures::VillagerPrefab(i), &slot->transform());
        villager->SetName("Hooded" + std::to_string(i));
        // Hood and cloak are parented to the body parts so they follow them when the figure moves;
        // a villager lacking a part simply goes without that piece.
        if (GameObject* head = Figure::Part(*villager, "Head")) Prop("Hood", &head->transform(), Hood(), {0.f, 0.f, 0.f});
        if (GameObject* body = Figure::Part(*villager, "Body")) Prop("Cloak", &body->transform(), Cloak(), {0.f, 0.f, 0.f});
        // Villager and slot are pushed together, so one index finds both.
        roulette->CharacterRole.push_back(villager);
        roulette->PosCharacter.push_back(slot);
    }
    // Filled in order of role value, so the list can be indexed by role, not by slot.
    for (int r = 0; r < 6; ++r) roulette->CharacterDone.push_back(RoleFigure(static_cast<Role>(r), &holder->transform()));
}

}  // namespace moonvale::rolegames
