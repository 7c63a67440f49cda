#pragma once
// Application-level notifications from the platform layer (window, OS):
// the back button, pause/resume when the game loses or regains focus, and the
// application moving to the background or foreground. Listeners register a
// callback and get an id to remove it again.
#include <functional>
#include <vector>

namespace mv {

enum class AppEvent { BackPressed, Pause, Resume, Background, Foreground };

class AppEvents {
public:
    using Listener = std::function<void(AppEvent)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Sends the event to every listener (the window calls this; tests may too).
    static void Raise(AppEvent event);
    // Whether the game is paused (between Pause and Resume).
    static bool paused();
    static void Clear();
};

}  // namespace mv
