#pragma once
// A figure with a skin changer: the player or an extra; it sets its changer up
// on its first frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace moonvale {

class SkinChangerBlocky;

class ExampleCharacter : public mv::Component {
public:
    mv::Ref<SkinChangerBlocky> SkinCharacter;
    bool IsPlayer = false;

    void Awake() override;
    void Start() override;
};

}  // namespace moonvale
