/*
 * Builds one endless tween sequence from the hand's transform and, if there is one, its image. A
 * forward pass lasts 0.4 + 0.4 + 0.8 + 0.8 + 0.3 = 2.7 s.
 */
#include "game/util/TutorialHand.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace moonvale {

mv::Sequence DragHintSequence(mv::GameObject& handObject, float rightX, float leftX) {
    mv::Transform* hand = &handObject.transform();
    mv::Image* image = handObject.GetComponent<mv::Image>();
    const float y = hand->localPosition().y;
    mv::Sequence s = mv::Tweens::Sequence();
    s.Append(mv::Tweens::Scale(hand, 0.8f, 0.4f).SetEase(mv::Ease::OutQuad));
    // The fade is joined to the first scale step, so its 0.3 s add nothing to the pass; a hand
    // without an image just skips it.
    if (image)
        s.Join(mv::Tweens::Fade(
            image, [image] { return image->color; }, [image](glm::vec4 c) { image->color = c; }, 1.f, 0.3f));
    // Yoyo plays every second pass backwards, and -1 means the sequence has no end of its own.
    s.Append(mv::Tweens::Scale(hand, 0.8f, 0.4f).SetEase(mv::Ease::OutQuad))
        .Append(mv::Tweens::LocalMove(hand, {rightX, y, 0.f}, 0.8f).SetEase(mv::Ease::OutQuad))
        .Append(mv::Tweens::LocalMove(hand, {leftX, y, 0.f}, 0.8f).SetEase(mv::Ease::OutQuad))
        .AppendInterval(0.3f)
        .SetLoops(-1, mv::LoopType::Yoyo);
    return s;
}

}  // namespace moonvale
