/*
 * Asks for the RectTransform on waking, since layout skips objects without one.
 */
#include "engine/ui/UiModel.h"

#include "engine/ui/RectTransform.h"

namespace mv {

void UiModel::Awake() { RectTransform::Of(gameObject()); }

}  // namespace mv
