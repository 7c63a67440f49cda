/*
 * Runs coroutines as stacks of suspended frames, one entry per started routine. A co_await only
 * writes a RoutineWait into the awaiting promise; Step reads that wait, pushes an awaited child
 * onto the stack or resumes the innermost frame, and pops finished frames so their parent
 * continues. Start steps a new routine at once, and OnPostUpdate steps waiting ones on later
 * frames. Stopping only marks an entry, and Compact destroys its frames once it is no longer
 * running, which lets a routine stop itself or start others while it runs.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace mv {

// Rethrows the current exception to reach its message, then swallows it. The coroutine goes on to
// its final suspend, so Step sees it as done and a parent awaiting it continues as after a normal
// end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine failed with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}
Routine::~Routine() {
    if (h_) h_.destroy();
}

// Handing the child over with Release() leaves this Routine empty, so its destructor can't destroy
// a frame that still has to run.
void Routine::await_suspend(Handle parent) {
    parent.promise().wait = RoutineWait{};
    parent.promise().wait.kind = RoutineWait::Child;
    parent.promise().wait.child = Release();  // the scheduler owns it from here
}

// Ids count up from 1, so 0 marks a handle that never had a routine. An unknown id counts as
// ended, because Compact removes finished entries.
bool RoutineHandle::IsRunning() const {
    if (!id_ || !Engine::Exists()) return false;
    auto* s = Engine::Get().FindModule<RoutineScheduler>();
    return s && s->IsRunning(id_);
}
void RoutineHandle::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{};
    h.promise().wait.kind = RoutineWait::Other;
    h.promise().wait.other = id_;
    h.promise().wait.frame = Engine::Get().frameCount();
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    // Stamped when the co_await suspends, not when the awaiter was made, so Ready holds the
    // routine back until a later frame than this one.
    wait.frame = Engine::Get().frameCount();
    h.promise().wait = std::move(wait);
}

// The due time is fixed when Wait is called: at time 2.0, Wait(0.5) is due at 2.5 even if it is
// awaited later.
WaitAwaiter Wait(float s) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Seconds;
    a.wait.due = Engine::Get().time() + s;
    return a;
}
WaitAwaiter WaitRealtime(float s) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Realtime;
    a.wait.due = Engine::Get().unscaledTime() + s;
    return a;
}
WaitAwaiter NextFrame() {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Frame;
    return a;
}
WaitAwaiter WaitUntil(std::function<bool()> p) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Until;
    a.wait.predicate = std::move(p);
    return a;
}
WaitAwaiter WaitWhile(std::function<bool()> p) {
    return WaitUntil([p = std::move(p)] { return !p(); });
}

// ---- component side ----
RoutineHandle Component::StartCoroutine(Routine routine) {
    // A refused routine has run none of its body, since its initial suspend holds it; its frame is
    // destroyed with the parameter.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyRequested_) {
        Debug::LogWarning("Coroutine couldn't be started because the the game object '" +
                          (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive!");
        return {};
    }
    return Engine::Get().Module<RoutineScheduler>().Start(this, std::move(routine));
}
void Component::StopCoroutine(const RoutineHandle& h) {
    if (auto* s = Engine::Get().FindModule<RoutineScheduler>()) s->Stop(h.id());
}
void Component::StopAllCoroutines() {
    if (!Engine::Exists()) return;
    if (auto* s = Engine::Get().FindModule<RoutineScheduler>()) s->StopAll(this);
}

// ---- scheduler ----
RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) DestroyStack(e);
}

RoutineWait& RoutineScheduler::WaitOf(std::coroutine_handle<> h) {
    return Routine::Handle::from_address(h.address()).promise().wait;
}

void RoutineScheduler::DestroyStack(Entry& e) {
    for (auto h : e.stack) {
        // A child handed over by co_await but not yet on the stack is owned here too.
        RoutineWait& w = WaitOf(h);
        // Once Step has pushed the child it sets the kind to None but leaves the handle, so
        // testing the kind prevents a second destroy.
        if (w.kind == RoutineWait::Child && w.child) w.child.destroy();
        h.destroy();
    }
    e.stack.clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    // The owner is kept twice: StopAll only compares the raw pointer, while OnPostUpdate tests the
    // Ref to notice a vanished owner.
    Entry e{++nextId_, owner, owner, {h}, false, false};
    uint64_t id = e.id;
    entries_.push_back(std::move(e));
    // Runs at once up to its first wait; look it up again: Step may add entries.
    Step(entries_.back());
    return RoutineHandle(id);
}

bool RoutineScheduler::Ready(const RoutineWait& w) const {
    const Engine& eng = Engine::Get();
    if (w.kind != RoutineWait::None && eng.frameCount() <= w.frame) return false;  // never the same frame
    switch (w.kind) {
        case RoutineWait::None: return true;
        case RoutineWait::Seconds: return eng.time() + 1e-6 >= w.due;
        case RoutineWait::Realtime: return eng.unscaledTime() + 1e-6 >= w.due;
        case RoutineWait::Frame: return true;
        case RoutineWait::Until: return w.predicate && w.predicate();
        case RoutineWait::Other: return !IsRunning(w.other);
        case RoutineWait::Child: return false;
    }
    return false;
}

void RoutineScheduler::Step(Entry& entryRef, bool readyChecked) {
    const uint64_t id = entryRef.id;
    auto find = [this, id]() -> Entry* {
        for (auto& e : entries_)
            if (e.id == id) return &e;
        return nullptr;
    };
    // While depth_ is above zero, Stop and StopAll only mark entries, so a routine that stops
    // itself doesn't have its frame destroyed from inside its own resume().
    ++depth_;
    Entry* e = &entryRef;
    e->running = true;
    while (e && !e->stopped && !e->stack.empty()) {
        std::coroutine_handle<> top = e->stack.back();
        if (top.done()) {
            top.destroy();
            e->stack.pop_back();
            if (e->stack.empty()) break;
            WaitOf(e->stack.back()).kind = RoutineWait::None;  // parent continues now
            continue;
        }
        RoutineWait& w = WaitOf(top);
        if (w.kind == RoutineWait::Child) {
            auto child = w.child;
            w.kind = RoutineWait::None;
            e->stack.push_back(child);  // the child runs at once
            continue;
        }
        // The caller may have checked the first wait already: a predicate runs once a frame.
        if (!readyChecked && !Ready(w)) break;
        readyChecked = false;
        // Cleared before resuming, as the resumed code writes its next wait into the same promise.
        w = RoutineWait{};
        top.resume();
        e = find();  // the vector may have grown during resume
    }
    --depth_;
    if (e) {
        e->running = false;
        if (e->stack.empty()) e->stopped = true;
        if (e->stopped) dirty_ = true;
    }
    if (depth_ == 0 && dirty_) Compact();
}

void RoutineScheduler::Compact() {
    for (auto& e : entries_)
        if (e.stopped && !e.running) DestroyStack(e);
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.running; });
    // A stopped entry that is still running was kept above; dirty_ stays set for it, so a later
    // pass collects it.
    dirty_ = std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stopped; });
}

void RoutineScheduler::OnPostUpdate() {
    ++depth_;
    // Routines started during this loop have already run to their first wait inside Start, so they
    // are left for the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.running) continue;
        if (!e.owner) { e.stopped = true; dirty_ = true; continue; }
        // Cheap check of the innermost wait before doing any work.
        bool checked = false;
        if (!e.stack.empty() && !e.stack.back().done()) {
            const RoutineWait& w = WaitOf(e.stack.back());
            if (w.kind != RoutineWait::Child) {
                if (!Ready(w)) continue;
                checked = true;
            }
        }
        Step(e, checked);
    }
    --depth_;
    if (dirty_) Compact();
}

void RoutineScheduler::OnObjectDestroyed(Object* obj) {
    if (auto* c = dynamic_cast<Component*>(obj)) StopAll(c);
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id && !e.stopped) { e.stopped = true; dirty_ = true; }
    if (depth_ == 0 && dirty_) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.ownerKey == owner && !e.stopped) { e.stopped = true; dirty_ = true; }
    if (depth_ == 0 && dirty_) Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (auto& e : entries_)
        if (e.id == id) return !e.stopped;
    return false;
}

size_t RoutineScheduler::runningCount() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.stopped ? 0 : 1;
    return n;
}

}  // namespace mv
