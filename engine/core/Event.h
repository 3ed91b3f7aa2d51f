#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Handle of one listener of an Event, for Remove.
using ListenerId = std::uint64_t;

// The engine's multicast event. Listeners run in the order they were added.
// Adding or removing listeners while the event is being invoked is safe: a
// listener removed during an invocation is not called afterwards, one added
// during it is first called at the next invocation.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) {
        ListenerId id = ++nextId_;
        slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(listener), true}));
        return id;
    }

    void Remove(ListenerId id) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->live = false;
                slots_.erase(it);
                return;
            }
        }
    }

    void RemoveAll() {
        for (auto& slot : slots_) slot->live = false;
        slots_.clear();
    }

    std::size_t Count() const { return slots_.size(); }
    bool Empty() const { return slots_.empty(); }

    void Invoke(Args... args) const {
        auto snapshot = slots_;
        for (auto& slot : snapshot) {
            if (slot->live && slot->listener) slot->listener(args...);
        }
    }

private:
    struct Slot {
        ListenerId id;
        Listener listener;
        bool live;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    ListenerId nextId_ = 0;
};

} // namespace engine
