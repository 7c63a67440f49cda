#pragma once
// What both runners of the chase read from the role-action controller: whether
// the chase's time is up (the controller ends a Hunter action at 0.1 s left and
// its clock stops just below that, so "up" is that threshold, not zero).
namespace moonvale {

struct RunnerClock {
    static constexpr float kTimeUp = 0.1f;
    static bool TimeUp();
    static bool CountingDown();
    // Frames at time scale 0 (a pause) change nothing.
    static bool Paused();
};

}  // namespace moonvale
