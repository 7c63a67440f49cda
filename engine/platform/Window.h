#pragma once
// The game window on SDL2 with an OpenGL ES 3.0 context (desktop GL 3.3 core
// when the driver offers no ES context). It turns SDL events into Input
// (screen pixels, origin bottom left), AppEvents and a quit request.
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;
union SDL_Event;

namespace mv {

struct WindowOptions {
    int width = 540, height = 960;  // window size in points (portrait)
    std::string title = "Moonvale";
    bool hidden = false;  // tests and offscreen captures
    bool vsync = true;
};

class Window {
public:
    // Opens the window and its GL context; null (with error set) on failure.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending events; false once the window was asked to close.
    bool PumpEvents();
    void Swap();
    glm::ivec2 drawableSize() const;
    // True for an OpenGL ES context, false for the desktop GL 3.3 fallback.
    bool isGLES() const { return gles_; }
    bool quitRequested() const { return quit_; }

private:
    Window() = default;
    void Handle(const SDL_Event& e);
    void HandleWindowEvent(const SDL_Event& e);
    void HandlePointer(const SDL_Event& e);
    glm::vec2 MouseToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = true;
    bool quit_ = false;
    long long finger_ = -1;  // the touch that drives the pointer, -1 = none
};

}  // namespace mv
