#pragma once
#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {
namespace internal {

// The object a callback's owner is, also when the owner is named through an interface.
template <typename Owner>
const Object* OwnerObject(const Owner* owner) {
    if constexpr (std::is_base_of_v<Object, Owner>) return owner;
    else return dynamic_cast<const Object*>(owner);
}

} // namespace internal

// A callback bound to the life of its owner, an engine object. Once the owner is destroyed the
// callback does nothing when called (answering a default value), and what it captured is released
// when the owner is freed, although whoever holds the callback (a request, a download, a dialog)
// may still be waiting. So a callback into a scene's object needs no liveness check of its own:
//     net->GetGameDataById(id, engine::BindTo(this, [this](std::string json) { Read(json); }), ...);
// Copies share one binding. A callback that must run after its caller is gone (a service's own
// bookkeeping) is passed free instead.
template <typename F>
class OwnerBound {
public:
    OwnerBound(const Object* owner, F fn) : state_(std::make_shared<State>(owner, std::move(fn))) {
        if (owner && owner->IsAlive()) owner->Own(state_);
        else state_->Release();
    }

    template <typename... A>
    std::invoke_result_t<F&, A...> operator()(A&&... args) const {
        using R = std::invoke_result_t<F&, A...>;
        // Held for the call: the callback may drop the last copy of itself, or free its owner.
        const std::shared_ptr<State> state = state_;
        if (!state->Live()) {
            state->Release();
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        const typename State::Running running(*state);
        return (*state->fn)(std::forward<A>(args)...);
    }

    // Whether a call would still run the callback.
    bool Live() const { return state_->Live(); }

private:
    struct State final : internal::OwnedCall {
        State(const Object* owner, F body) : life(owner ? owner->lifeFlag() : nullptr), fn(std::move(body)) {}

        bool Live() const { return fn && life && *life; }

        // A release during the call (the callback freed its owner) waits for the call's end.
        void Release() override {
            if (calls > 0) released = true;
            else fn.reset();
        }

        struct Running {
            explicit Running(State& s) : state(s) { ++state.calls; }
            ~Running() {
                if (--state.calls == 0 && state.released) state.fn.reset();
            }
            State& state;
        };

        std::shared_ptr<const bool> life;
        std::optional<F> fn;
        int calls = 0;
        bool released = false;
    };

    std::shared_ptr<State> state_;
};

// Binds a callback to its owner (see OwnerBound).
template <typename Owner, typename F>
OwnerBound<std::decay_t<F>> BindTo(const Owner* owner, F&& fn) {
    return OwnerBound<std::decay_t<F>>(owner ? internal::OwnerObject(owner) : nullptr, std::forward<F>(fn));
}

} // namespace engine
