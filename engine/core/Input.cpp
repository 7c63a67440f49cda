/*
 * Turns events that may come from another thread into input state that changes once per frame. The
 * Feed calls only append to a queue under the mutex; BeginFrame takes the queue and replays it in
 * order, and the getters read the result.
 */
#include "engine/core/Input.h"

#include <mutex>
#include <vector>

namespace mv {
namespace {
struct Event {
    enum Kind { Press, Move, Release } kind;
    glm::vec2 pos;
};
struct State {
    std::mutex mutex;  // the window thread may feed while the game reads
    std::vector<Event> queue;
    // held carries over between frames, while down and up last for one. BeginFrame changes them
    // outside the mutex, so they are meant for the frame's own thread.
    bool held = false, down = false, up = false;
    glm::vec2 pos{0, 0};
    glm::ivec2 screen{1080, 1920};
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Input::GetMouseButtonDown(int b) { return b == 0 && S().down; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().up; }
bool Input::GetMouseButton(int b) { return b == 0 && S().held; }
glm::vec2 Input::mousePosition() { return S().pos; }
// Still 1 on the frame of the release, so the game can see a touch end.
int Input::touchCount() { return S().held || S().up ? 1 : 0; }

void Input::FeedPress(glm::vec2 p) { std::lock_guard<std::mutex> l(S().mutex); S().queue.push_back({Event::Press, p}); }
void Input::FeedMove(glm::vec2 p) { std::lock_guard<std::mutex> l(S().mutex); S().queue.push_back({Event::Move, p}); }
void Input::FeedRelease(glm::vec2 p) { std::lock_guard<std::mutex> l(S().mutex); S().queue.push_back({Event::Release, p}); }

glm::ivec2 Input::screenSize() { return S().screen; }
void Input::SetScreenSize(glm::ivec2 size) { S().screen = size; }

void Input::BeginFrame() {
    auto& s = S();
    std::vector<Event> events;
    {
        std::lock_guard<std::mutex> l(s.mutex);
        events.swap(s.queue);
    }
    // Cleared before the replay. A press and release in one batch then leave down and up true and
    // held false, so a quick tap still registers.
    s.down = s.up = false;
    for (const Event& e : events) {
        s.pos = e.pos;
        switch (e.kind) {
            case Event::Press:
                // A press while already held means the release was lost: count
                // both, so nothing stays stuck and the new press still registers.
                if (s.held) s.up = true;
                s.held = true;
                s.down = true;
                break;
            case Event::Move: break;
            case Event::Release:
                // A release without a press only updates pos.
                if (s.held) s.up = true;
                s.held = false;
                break;
        }
    }
}

void Input::Reset() {
    auto& s = S();
    std::lock_guard<std::mutex> l(s.mutex);
    s.queue.clear();
    s.held = s.down = s.up = false;
    s.pos = {0, 0};
}

}  // namespace mv
