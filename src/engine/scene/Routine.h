#pragma once
// Timed routines: C++20 coroutines owned by a behaviour.
//
//   engine::Routine ShowButton() {
//       co_await engine::Wait(2.0f);           // scaled time: stands still at time scale 0
//       button->SetActive(true);
//   }
//   engine::RoutineHandle h = StartRoutine(ShowButton());
//   StopRoutine(h);                              // stops it if still pending
//
// Awaitables: Wait(seconds) in scaled time, WaitUnscaled(seconds) in real time, NextFrame().
// A wait always lasts at least until the next frame's routine step, even Wait(0). Routines resume
// in the routine step of the frame (after Update). Deactivating the owner's object ends them.

#include <cstdint>
#include <vector>

#include "engine/scene/Coroutine.h"

namespace engine {

class Behaviour;
class Scene;

class Routine {
public:
    struct promise_type {
        enum class WaitKind { None, Scaled, Unscaled, Frame };
        WaitKind kind = WaitKind::None;
        double until = 0;
        std::uint64_t afterFrame = 0;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    Routine::promise_type::WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) {
    return {Routine::promise_type::WaitKind::Scaled, seconds};
}
inline WaitAwaiter WaitUnscaled(float seconds) {
    return {Routine::promise_type::WaitKind::Unscaled, seconds};
}
inline WaitAwaiter NextFrame() {
    return {Routine::promise_type::WaitKind::Frame, 0};
}

// Names a started routine. Empty when it could not start; stale once the routine has ended. A
// copy made while a scene object is cloned is empty: a clone owns none of the original's routines.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle(RoutineHandle&&) noexcept = default;
    RoutineHandle& operator=(const RoutineHandle&) = default;
    RoutineHandle& operator=(RoutineHandle&&) noexcept = default;
    ~RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    friend class Behaviour;
    explicit RoutineHandle(Scene* scene, std::uint64_t id) : scene_(scene), id_(id) {}
    Scene* scene_ = nullptr;
    std::uint64_t id_ = 0;
};

// Runs the routines of one scene. Owned by the scene.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Scene& scene) : scene_(scene) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAllOf(const Behaviour& owner);
    bool IsRunning(std::uint64_t id) const;
    // Resumes every routine whose wait is over.
    void Tick();
    int count() const;

private:
    struct Entry {
        std::uint64_t id;
        Behaviour* owner;
        Routine::Handle handle;
        bool running = false;
        bool stopped = false;
    };
    void Resume(Entry& entry);
    bool Ready(const Entry& entry) const;
    void Compact();

    Scene& scene_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
