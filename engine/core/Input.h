#pragma once
// Touch and pointer input, polled per frame. The window or the automation
// driver feeds events; the game reads the state of the current frame.
// Positions are screen pixels with the origin at the bottom left.
#include <glm/glm.hpp>

namespace mv {

class Input {
public:
    // What the game reads.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);
    static glm::vec2 mousePosition();
    static int touchCount();

    // What the window and the driver feed (applied at the next frame start).
    static void FeedPress(glm::vec2 screenPos);
    static void FeedMove(glm::vec2 screenPos);
    static void FeedRelease(glm::vec2 screenPos);

    // Screen size in pixels (headless: the 1080x1920 reference canvas).
    static glm::ivec2 screenSize();
    static void SetScreenSize(glm::ivec2 size);

    // Engine internal.
    static void BeginFrame();
    static void Reset();
};

struct Screen {
    static int width() { return Input::screenSize().x; }
    static int height() { return Input::screenSize().y; }
};

}  // namespace mv
