#pragma once
// A list of listeners a UI widget calls: a button's onClick, a slider's onValueChanged.
//
//   button.onClick.AddListener([this] { OpenShop(); });
//   slider.onValueChanged.AddListener([](float v) { mixer.SetMusicVolume(v); });
//
// Listeners run in the order they were added. A listener may add or remove listeners; the change
// applies from the next call on.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot)
            listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
