#pragma once
// The shop stall's skin changer: its pet does a trick every 5 s.
#include <map>

#include "engine/core/Routine.h"
#include "game/shop/SkinChangerBlocky.h"

namespace moonvale {

class ShopSkinChangerSample : public SkinChangerBlocky {
public:
    mv::Ref<mv::GameObject> transPets;
    std::map<int, mv::Ref<moonvale::Pet>> pets;

    void OnEnable() override;
    void MakePetDoActionRepeating();
    void MakePetDoAction();

private:
    mv::Routine Repeat(float first, float every);
};

}  // namespace moonvale
