#pragma once
#include "engine/core/OwnerBound.h"

#include <algorithm>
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
// during it is first called at the next invocation. A listener added with its
// owner (an engine object) leaves the event when the owner is destroyed, and
// what it captured is released when the owner is freed, so an owner never
// removes it by hand.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) {
        // Listeners whose owner is gone leave as new ones come.
        std::erase_if(slots_, [](const auto& slot) { return !slot->Owned(); });
        ListenerId id = ++nextId_;
        slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(listener), true, nullptr}));
        return id;
    }

    template <typename Owner>
    ListenerId Add(const Owner* owner, Listener listener) {
        const ListenerId id = Add(Listener(BindTo(owner, std::move(listener))));
        const Object* object = owner ? internal::OwnerObject(owner) : nullptr;
        slots_.back()->owner = object ? object->lifeFlag() : std::make_shared<const bool>(false);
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

    // The listeners that would run: not those whose owner is gone.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->Owned(); }));
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        auto snapshot = slots_;
        for (auto& slot : snapshot) {
            if (slot->live && slot->Owned() && slot->listener) slot->listener(args...);
        }
    }

private:
    struct Slot {
        ListenerId id;
        Listener listener;
        bool live;
        std::shared_ptr<const bool> owner; // the owner's life flag; none for a free listener

        bool Owned() const { return !owner || *owner; }
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    ListenerId nextId_ = 0;
};

} // namespace engine
