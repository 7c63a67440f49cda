#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() { while (true) { Toggle(); co_await Wait(0.5f); } }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait, then resumes in the routine phase
// of later frames. It ends when its owner's object is deactivated or destroyed,
// or when stopped. Write routines as member functions (or functions taking their
// arguments by value): a capturing lambda's captures would dangle.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace mv {

class Component;
class RoutineScheduler;

struct RoutineWait {
    enum Kind { None, Seconds, Realtime, Frame, Until, Child, Other } kind = None;
    double due = 0.0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    std::coroutine_handle<> child;
    uint64_t other = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();
    Routine(const Routine&) = delete;

    Handle Release() { auto h = h_; h_ = {}; return h; }

    // co_await of a routine runs it to its end, then continues.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // co_await of a handle waits until that routine has ended.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    uint64_t id_ = 0;
};

// Awaitables.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
// Scaled game seconds (stands still at time scale 0).
WaitAwaiter Wait(float seconds);
// Real seconds, whatever the time scale.
WaitAwaiter WaitRealtime(float seconds);
// Until the next frame.
WaitAwaiter NextFrame();
// Checked once a frame until it holds.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);

class RoutineScheduler : public EngineModule {
public:
    ~RoutineScheduler() override;
    int order() const override { return 100; }
    void OnPostUpdate() override;
    void OnObjectDestroyed(Object* obj) override;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(uint64_t id) const;
    size_t runningCount() const;

private:
    struct Entry {
        uint64_t id;
        const Component* ownerKey;
        Ref<Component> owner;
        std::vector<std::coroutine_handle<>> stack;  // nested routines, innermost last
        bool stopped = false;
        bool running = false;
    };
    bool Ready(const RoutineWait& w) const;
    void Step(Entry& e, bool readyChecked = false);
    static RoutineWait& WaitOf(std::coroutine_handle<> h);
    static void DestroyStack(Entry& e);
    void Compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
    bool dirty_ = false;
    int depth_ = 0;
};

}  // namespace mv
