/*
 * Fits the reference canvas into the screen's safe area and converts points both ways. The scaling
 * is computed anew on each call from the screen size and the insets in g_safe, so a resize needs
 * no notification.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/core/Input.h"

namespace mv {
namespace {
glm::vec4 g_safe{0.f};
}

CanvasScaling CanvasScaler::Compute(glm::ivec2 screen, glm::vec4 in) {
    // At least one pixel is kept each way, so scale stays above zero and the conversions can
    // divide by it.
    glm::vec2 area(std::max(1.f, screen.x - in.x - in.z), std::max(1.f, screen.y - in.y - in.w));
    CanvasScaling s;
    s.scale = area.x / kReference.x;
    s.offset = {in.x, in.y};
    float height = area.y / s.scale;
    if (height < kReference.y) {
        // Wider than the reference: fit the height and letterbox the sides.
        s.scale = area.y / kReference.y;
        // A 1920x1080 screen without insets gets scale 0.5625, a 607.5 pixel wide canvas and
        // 656.25 pixels on each side.
        s.offset.x += (area.x - kReference.x * s.scale) * 0.5f;
        height = kReference.y;
    }
    s.canvasSize = {kReference.x, height};
    return s;
}

CanvasScaling CanvasScaler::Current() { return Compute(Input::screenSize(), g_safe); }
void CanvasScaler::SetSafeArea(glm::vec4 insets) { g_safe = insets; }
glm::vec4 CanvasScaler::safeArea() { return g_safe; }

glm::vec2 CanvasScaler::ScreenToCanvas(glm::vec2 p) {
    CanvasScaling s = Current();
    float fromTop = static_cast<float>(Input::screenSize().y) - p.y;
    return {(p.x - s.offset.x) / s.scale, (fromTop - s.offset.y) / s.scale};
}

glm::vec2 CanvasScaler::CanvasToScreen(glm::vec2 c) {
    CanvasScaling s = Current();
    float fromTop = s.offset.y + c.y * s.scale;
    return {s.offset.x + c.x * s.scale, static_cast<float>(Input::screenSize().y) - fromTop};
}

}  // namespace mv
