#pragma once
// The tutorial hand that shows a drag: it fades in while it pulses, then swipes between
// two x positions at its own height, back and forth for ever.
#include "engine/tween/Tweens.h"

namespace mv {
class GameObject;
}

namespace moonvale {

// The hand's sequence, built from where the hand stands now; the caller plays it.
mv::Sequence DragHintSequence(mv::GameObject& hand, float rightX, float leftX);

}  // namespace moonvale
