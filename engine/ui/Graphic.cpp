/*
 * Awake calls RectTransform::Of for its effect alone, dropping the result.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace mv {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

}  // namespace mv
