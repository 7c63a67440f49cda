#pragma once
// What a figure's cosmetic changer offers: set up, and change one kind to an id.
#include "engine/core/Component.h"
#include "game/progress/TypeEquipment.h"

namespace moonvale {

class SkinChanger : public mv::Component {
public:
    virtual void Init() = 0;
    virtual void Change(TypeEquipment type, int id) = 0;
};

}  // namespace moonvale
