#pragma once
// A hidden GL window for drawing tests, with the engine's renderer started on it. SDL's
// offscreen driver is used (no X server needed) unless SDL_VIDEODRIVER says otherwise.
// Only a machine with no GL context at all skips the test: a renderer that fails to start
// on a context (a program that no longer builds) fails it, with the renderer's log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace mvtest {

// Sets SDL's video driver for the tests that follow; before the engine starts.
inline void UseOffscreenVideo() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// Opens the window and starts the renderer; on return check IsSkipped() and HasFatalFailure().
inline void OpenGlRenderer(mv::Engine& engine, int width, int height, std::unique_ptr<mv::Window>& window,
                           mv::Renderer*& renderer) {
    mv::WindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    std::string error;
    window = mv::Window::Open(o, &error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    renderer = &engine.Module<mv::Renderer>();
    if (renderer->Init(window->isGLES())) return;
    std::string log;
    for (auto& m : mv::Debug::Messages())
        if (m.level == mv::LogLevel::Error) log += "\n  " + m.text;
    FAIL() << "the renderer did not start on this GL context:" << log;
}

}  // namespace mvtest
