/*
 * Owns the SDL window with its GL context and turns SDL events into game input and app events.
 * Open tries the context kinds in order and keeps the first that works. PumpEvents then drains the
 * event queue through Handle, which sorts out quit, window, key and app events and leaves the rest
 * to HandlePointer. Mouse and finger positions both reach Input in drawable pixels with y counted
 * from the bottom.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/platform/AppEvents.h"

namespace mv {
namespace {

struct ContextKind {
    int profile, major, minor;
    bool gles;
};
// OpenGL ES 3.0 first (what phones and WebGL 2 run); desktop GL 3.3 core where ES is missing.
constexpr ContextKind kContexts[] = {
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
};

// SDL reads these when it creates the window and the context, so they must be set before both.
void SetAttributes(const ContextKind& k) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, k.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, k.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, k.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// Keeps the GL driver libraries loaded for the life of the process: unloading
// them at window close gains nothing, and a leak checker can then name the
// driver's own small one-time allocations (suppressed below) instead of
// reporting an unknown module.
void PinGlDriver() {
    // Walks the loaded modules. NOLOAD makes dlopen touch only what is already loaded, and
    // NODELETE marks it as never to be unloaded. Returning 0 continues the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* n = info->dlpi_name;
            if (n && (std::strstr(n, "dri") || std::strstr(n, "gallium") || std::strstr(n, "GL") ||
                      std::strstr(n, "LLVM")))
                dlopen(n, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string* error) {
    // Reads SDL's error text at once, before the cleanup of a half-open window can overwrite it.
    auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    // Android's back button then arrives as the key SDLK_AC_BACK, which Handle turns into
    // BackPressed.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Keeps SDL from making touch events out of mouse events, which would feed each click twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video init failed");
    // Created only after SDL's init succeeded, because the destructor shuts those subsystems down.
    // Later failures simply return and let it clean up.
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    for (const ContextKind& k : kContexts) {
        SetAttributes(k);
        w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                      o.height, flags);
        if (!w->window_) continue;
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = k.gles;
            break;
        }
        // The window was made with this kind's attributes, so the next kind needs a new one.
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    if (!w->context_) return fail("no OpenGL ES 3.0 or GL 3.3 context");
    if (!w->gles_) Debug::LogWarning("window: OpenGL ES 3.0 unavailable, using desktop GL 3.3 core");
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Comes after the context exists, as the driver libraries are loaded by then.
    PinGlDriver();
    // Under Xvfb setting the interval may fail although it is already 0: not an error.
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    // Gives Input a size before the first frame, without waiting for a size event.
    Input::SetScreenSize(w->drawableSize());
    return w;
}

Window::~Window() {
    // The context goes before its window. Either may be null when Open gave up halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Handles everything waiting in the queue. After a quit or close request it keeps returning false,
// as nothing here clears quit_.
bool Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return !quit_;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e); break;
        case SDL_KEYDOWN:
            // Repeats are ignored, so holding the key down raises one BackPressed.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                AppEvents::Raise(AppEvent::BackPressed);
            break;
        case SDL_APP_WILLENTERBACKGROUND: AppEvents::Raise(AppEvent::Background); break;
        case SDL_APP_DIDENTERFOREGROUND: AppEvents::Raise(AppEvent::Foreground); break;
        default: HandlePointer(e); break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Input::SetScreenSize(drawableSize()); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: AppEvents::Raise(AppEvent::Pause); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: AppEvents::Raise(AppEvent::Resume); break;
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        default: break;
    }
}

// SDL counts y from the top, the game from the bottom. In an 800x600 window with a 1600x1200
// drawable both scales are 2, so the mouse at (100, 50) becomes (200, 1100).
glm::vec2 Window::MouseToScreen(int x, int y) const {
    // Mouse events come in window points; the game works in drawable pixels.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    glm::vec2 d = drawableSize();
    // The lower bound of 1 avoids a division by zero when the window has no size.
    float sx = d.x / std::max(1, ww), sy = d.y / std::max(1, wh);
    return {x * sx, d.y - y * sy};
}

void Window::HandlePointer(const SDL_Event& e) {
    glm::vec2 d = drawableSize();
    // Finger positions are fractions of the window with y downwards: (0.25, 0.25) on 1080x1920
    // becomes (270, 1440).
    auto finger = [&] { return glm::vec2(e.tfinger.x * d.x, (1.f - e.tfinger.y) * d.y); };
    switch (e.type) {
        // Touches SDL turns into mouse events carry SDL_TOUCH_MOUSEID: the finger events feed those.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::FeedPress(MouseToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::FeedRelease(MouseToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedMove(MouseToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            // finger_ holds the id of the finger in use, or -1. While it is set, further fingers
            // are ignored: their press stops here, and their moves and releases fail the id checks
            // below.
            if (finger_ >= 0) break;  // one finger drives the game
            finger_ = e.tfinger.fingerId;
            Input::FeedPress(finger());
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == finger_) Input::FeedMove(finger());
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId != finger_) break;
            // Frees the slot, so the next finger to go down takes over. A finger that was already
            // down stays ignored until it is lifted and pressed again.
            finger_ = -1;
            Input::FeedRelease(finger());
            break;
        default: break;
    }
}

}  // namespace mv
