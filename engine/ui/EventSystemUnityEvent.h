#pragma once
#include "engine/core/Event.h"

#include <functional>
#include <utility>

namespace engine {

// The serialisable event type of the UI widgets (a button's onClick, a
// slider's onValueChanged): listeners are added and removed at run time, and
// a widget's whole event can be replaced by a fresh one. Not copyable, so two
// widgets never share listeners by accident.
template <typename... Args>
class UnityEvent {
public:
    UnityEvent() = default;
    UnityEvent(const UnityEvent&) = delete;
    UnityEvent& operator=(const UnityEvent&) = delete;
    UnityEvent(UnityEvent&&) noexcept = default;
    UnityEvent& operator=(UnityEvent&&) noexcept = default;
    virtual ~UnityEvent() = default;

    ListenerId AddListener(std::function<void(Args...)> call) { return event_.Add(std::move(call)); }
    // A listener that leaves with its owner (see Event::Add).
    template <typename Owner>
    ListenerId AddListener(const Owner* owner, std::function<void(Args...)> call) {
        return event_.Add(owner, std::move(call));
    }
    void RemoveListener(ListenerId id) { event_.Remove(id); }
    void RemoveAllListeners() { event_.RemoveAll(); }
    int GetListenerCount() const { return static_cast<int>(event_.Count()); }
    void Invoke(Args... args) const { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

} // namespace engine
