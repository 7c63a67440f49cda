#include "engine/tween/TweenHandle.h"

namespace mv {

Tween& Tween::From() {
    TweenData* d = Data();
    if (!d || d->started || !d->getter || d->targetLost()) return *this;
    const glm::vec4 current = d->getter();
    d->start = d->relative ? current + d->end : d->end;
    d->end = current;
    d->relative = false;  // the end is the absolute current value now
    d->started = true;
    d->setter(d->path ? d->path(d->start, 0.f) : d->start);
    return *this;
}

}  // namespace mv
