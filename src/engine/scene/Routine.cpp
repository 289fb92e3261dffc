#include "engine/scene/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    std::terminate();
}

namespace {

// Free routine frames by size class (multiples of kFrameGrain bytes); larger frames are not kept.
// One thread runs every routine, so the lists need no lock.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 16;

// Never destroyed, so that frames freed while the program ends (a scene that outlives main) have a
// list to go to, and what the lists hold is still reachable at exit.
std::vector<void*>& FreeFrames(std::size_t sizeClass) {
    static auto* lists = new std::vector<void*>[kFrameClasses];
    return lists[sizeClass];
}

std::size_t SizeClass(std::size_t size) {
    return (size + kFrameGrain - 1) / kFrameGrain - 1;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass >= kFrameClasses) return ::operator new(size);
    std::vector<void*>& free = FreeFrames(sizeClass);
    if (free.empty()) return ::operator new((sizeClass + 1) * kFrameGrain);
    void* frame = free.back();
    free.pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    FreeFrames(sizeClass).push_back(frame);
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    auto& promise = h.promise();
    const Clock& clock = Scene::Active()->clock();
    promise.kind = kind;
    promise.afterFrame = clock.frameCount;
    if (kind == Routine::promise_type::WaitKind::Scaled) promise.until = clock.time + seconds;
    if (kind == Routine::promise_type::WaitKind::Unscaled) promise.until = clock.unscaledTime + seconds;
}

RoutineHandle::RoutineHandle(const RoutineHandle& other) {
    if (CloningScope::active()) return;
    scene_ = other.scene_;
    id_ = other.id_;
}

bool RoutineHandle::IsRunning() const {
    return scene_ && Scene::Active() == scene_ && scene_->routines().IsRunning(id_);
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    std::uint64_t id = nextId_++;
    entries_.push_back({id, &owner, handle});
    Resume(entries_.back());
    // Resume may have started further routines, so find the entry again by id.
    return IsRunning(id) ? RoutineHandle(&scene_, id) : RoutineHandle();
}

void RoutineScheduler::Resume(Entry& entry) {
    std::uint64_t id = entry.id;
    entry.running = true;
    entry.handle.resume();
    // The vector may have grown while the routine ran; look the entry up again.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    it->running = false;
    if (it->stopped || it->handle.done()) {
        it->handle.destroy();
        it->handle = {};
        it->stopped = true;
    }
}

bool RoutineScheduler::Ready(const Entry& entry) const {
    using Kind = Routine::promise_type::WaitKind;
    const auto& promise = entry.handle.promise();
    const Clock& clock = scene_.clock();
    if (clock.frameCount <= promise.afterFrame) return false;
    switch (promise.kind) {
        case Kind::Scaled:
            return clock.time >= promise.until;
        case Kind::Unscaled:
            return clock.unscaledTime >= promise.until;
        default:
            return true;
    }
}

void RoutineScheduler::Tick() {
    // Routines started during this step wait for the next frame, so walk only those present now.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.stopped || entry.running || !Ready(entry)) continue;
        Resume(entry);
    }
    Compact();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (Entry& entry : entries_) {
        if (entry.id != id || entry.stopped) continue;
        entry.stopped = true;
        if (!entry.running) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

void RoutineScheduler::StopAllOf(const Behaviour& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) Stop(entry.id);
    }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

int RoutineScheduler::count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Compact() {
    if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.running; })) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stopped; }),
                   entries_.end());
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!sceneObject().activeInHierarchy()) {
        Log::Warning("routine not started: object '" + sceneObject().name + "' is inactive");
        return {};
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    if (handle.scene_) handle.scene_->routines().Stop(handle.id_);
    handle = {};
}

void Behaviour::StopAllRoutines() {
    scene().routines().StopAllOf(*this);
}

}  // namespace engine
