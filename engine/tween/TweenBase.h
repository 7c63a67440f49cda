#pragma once
// What every tween handle can do: controls and queries. Calls through a handle
// whose tween was killed (or never made) are safe no-ops.
#include <glm/glm.hpp>

#include "engine/tween/TweenData.h"

namespace mv {

class TweenBase : public TweenId {
public:
    TweenBase() = default;
    explicit TweenBase(TweenId id) : TweenId(id) {}

    // False from the moment the tween is killed (or auto-killed on completion).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop (a sequence: its timeline), and the time spent so far (delay excluded).
    float Duration() const;
    float Elapsed() const;
    int CompletedLoops() const;

    void Play();
    void Pause();
    void TogglePause();
    // Back to the start values, paused.
    void Rewind();
    // From the start (delay included), playing.
    void Restart();
    // To the end values at once; fires OnComplete (and kills, unless auto-kill is off).
    void Complete();
    void Kill(bool complete = false);
    // To a time on the tween's timeline (delay excluded).
    void Goto(float time, bool andPlay = false);

protected:
    TweenData* Data() const;
    void ChangeStart(const glm::vec4& v);
    void ChangeEnd(const glm::vec4& v, bool snapStartValue);
};

}  // namespace mv
