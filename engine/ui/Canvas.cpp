/*
 * Keeps enabled canvases registered with the UiSystem and gives a tree its root rectangle, from
 * the canvas's own size in world space or from the current screen scaling otherwise.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace mv {

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
    Engine::Get().Module<UiSystem>().AddCanvas(this);
    Engine::Get().Module<EventSystem>();
}

void Canvas::OnDisable() {
    if (auto* ui = Engine::Get().FindModule<UiSystem>()) ui->RemoveCanvas(this);
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

UiPlacement Canvas::RootPlacementFor(const Canvas* canvas) {
    UiPlacement p;
    // A null canvas takes the screen size. The world-space branch uses the RectTransform untested,
    // so the object must have one.
    p.canvasSize = canvas && canvas->worldSpace ? canvas->GetComponent<RectTransform>()->sizeDelta
                                                : CanvasScaler::Current().canvasSize;
    p.localRect = {0.f, 0.f, p.canvasSize.x, p.canvasSize.y};
    return p;
}

}  // namespace mv
