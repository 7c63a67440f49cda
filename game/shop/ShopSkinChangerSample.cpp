/*
 * Makes the pet act 10 s after the component is enabled, then every 5 s.
 */
#include "game/shop/ShopSkinChangerSample.h"

#include "game/shop/Pet.h"

namespace moonvale {

void ShopSkinChangerSample::OnEnable() { MakePetDoActionRepeating(); }

void ShopSkinChangerSample::MakePetDoActionRepeating() {
    // Ends an earlier loop first, so enabling again does not leave two running.
    StopAllCoroutines();
    StartCoroutine(Repeat(10.f, 5.f));
}

mv::Routine ShopSkinChangerSample::Repeat(float first, float every) {
    co_await mv::Wait(first);
    for (;;) {
        MakePetDoAction();
        co_await mv::Wait(every);
    }
}

void ShopSkinChangerSample::MakePetDoAction() {
    if (pet) pet->DoAction();
}

}  // namespace moonvale
