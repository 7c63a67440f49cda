/*
 * Sets the Walk flag on the Animator found under the player when it differs; without an Animator
 * nothing happens.
 */
#include "game/movement/PlayerFigure.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace moonvale {

void PlayerFigure::SetWalking(mv::GameObject& player, bool walking) {
    mv::Animator* a = player.GetComponentInChildren<mv::Animator>(true);
    if (a && a->GetBool("Walk") != walking) a->SetBool("Walk", walking);
}

}  // namespace moonvale
