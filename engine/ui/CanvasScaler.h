#pragma once
// How canvas units map to screen pixels: the 1080x1920 reference canvas is
// scaled to match the width of the screen's safe area; a screen relatively
// wider than the reference is letterboxed left and right (the canvas keeps
// 1920 units of height), a taller one gives the canvas more height.
#include <glm/glm.hpp>

namespace mv {

struct CanvasScaling {
    glm::vec2 canvasSize{1080.f, 1920.f};  // canvas units
    float scale = 1.f;                     // screen pixels per canvas unit
    glm::vec2 offset{0.f};                 // pixels from the screen's top left to the canvas's
};

class CanvasScaler {
public:
    static constexpr glm::vec2 kReference{1080.f, 1920.f};

    static CanvasScaling Compute(glm::ivec2 screen, glm::vec4 safeInsets);
    // For the current screen (Input::screenSize()) and safe area.
    static CanvasScaling Current();

    // Safe-area insets in screen pixels: left, top, right, bottom (notches, bars).
    static void SetSafeArea(glm::vec4 insets);
    static glm::vec4 safeArea();

    // Screen pixels (origin bottom left) <-> canvas units (origin top left).
    static glm::vec2 ScreenToCanvas(glm::vec2 screen);
    static glm::vec2 CanvasToScreen(glm::vec2 canvas);
};

}  // namespace mv
