#pragma once
// The base of every manager: one scene object per manager type, reached from anywhere through
// the type's Inst.
//
//   class TimeManager : public SingletonManager<TimeManager> {
//   protected:
//       void ManagerStart() override { ... other managers' Inst may be used here ... }
//   };
//   TimeManager::Inst->StopTimer();
//
// The first instance created registers itself and runs ManagerAwake; a second instance of the same
// type is neither registered nor removed and its ManagerAwake does not run, but its ManagerStart
// still runs at its first activation. Inst reads empty once its instance has been removed.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

template <class T>
class SingletonManager : public engine::Behaviour {
public:
    static inline engine::Ref<T> Inst;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

protected:
    SingletonManager() = default;
    SingletonManager(const SingletonManager& other) : engine::Behaviour(other) {}

    // Each does nothing unless the manager has something to do there.
    virtual void ManagerAwake() {}
    virtual void ManagerStart() {}

    void Awake() final {
        if (Inst) return;
        Inst = static_cast<T*>(this);
        ManagerAwake();
    }
    void Start() final { ManagerStart(); }
};
