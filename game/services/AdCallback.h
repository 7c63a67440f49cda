#pragma once
// Ad callbacks tied to the object that asked for them. A reward arrives frames
// after its request (the video plays its length first, the network answers on
// a later frame), and by then the screen that asked may be gone: its callback
// then does nothing, so a late reward pays nothing and touches no freed screen.
#include <functional>

#include "engine/core/Object.h"

namespace moonvale {

// Calls owner->method() when run, only while owner still exists.
template <class Owner>
std::function<void()> ForOwner(Owner* owner, void (Owner::*method)()) {
    mv::Ref<Owner> ref(owner);
    return [ref, method] {
        if (Owner* live = ref.get()) (live->*method)();
    };
}

}  // namespace moonvale
