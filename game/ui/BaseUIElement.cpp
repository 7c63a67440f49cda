/*
 * Opens and closes a panel by switching its game object's active flag.
 */
#include "game/ui/BaseUIElement.h"

#include "engine/core/GameObject.h"

namespace moonvale {

void BaseUIElement::Open() { gameObject()->SetActive(true); }
void BaseUIElement::Close() { gameObject()->SetActive(false); }

}  // namespace moonvale
