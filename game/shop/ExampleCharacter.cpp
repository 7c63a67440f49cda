/*
 * Finds the skin changer in Awake and initialises it in Start, skipping figures without one.
 */
#include "game/shop/ExampleCharacter.h"

#include "engine/core/GameObject.h"
#include "game/shop/SkinChangerBlocky.h"

namespace moonvale {

void ExampleCharacter::Awake() { SkinCharacter = GetComponent<SkinChangerBlocky>(); }

void ExampleCharacter::Start() {
    if (SkinCharacter) SkinCharacter->Init(this);
}

}  // namespace moonvale
