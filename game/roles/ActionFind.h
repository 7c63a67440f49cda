#pragma once
// The roulette that reveals the night's role: a rotor of nine slots turns eight
// full turns and stops on a random slot, where the figure of the level's role
// then stands.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace moonvale {

class ActionFind : public mv::Component {
public:
    static constexpr int kSlots = 9;
    static constexpr float kSpin = 5.f, kRotorDelay = 0.8f;

    std::vector<mv::Ref<mv::GameObject>> CharacterRole;  // one per slot, on the wheel
    std::vector<mv::Ref<mv::GameObject>> CharacterDone;  // role figures, named after the roles
    mv::Ref<mv::GameObject> rotor;
    std::vector<mv::Ref<mv::GameObject>> PosCharacter;   // one per slot
    int selectedRole = 0;

    void OnEnable() override;
    void Start() override;

    void SelectRole(int role) { Rotate(role); }
    void Rotate(int role);
    static glm::vec3 CalculateAngle(int indexPrize);
    void OnCompleteRotate();
    // The role figure shown on the wheel, or null before the spin ends.
    mv::GameObject* shownFigure() const { return shown_.get(); }

private:
    mv::Routine ShowRotor();
    mv::Ref<mv::GameObject> shown_;
};

}  // namespace moonvale
