#pragma once
#include "engine/media/AnimatorController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class AudioClip;

namespace internal {
template <typename T>
struct CallSignature;
template <typename C, typename R, typename... A>
struct CallSignature<R (C::*)(A...) const> {
    using Args = std::tuple<std::remove_cvref_t<A>...>;
};
template <typename C, typename R, typename... A>
struct CallSignature<R (C::*)(A...)> {
    using Args = std::tuple<std::remove_cvref_t<A>...>;
};
} // namespace internal

// Mixed into a behaviour whose methods animation events call by name:
//     class Door : public MonoBehaviour, public AnimationEventReceiver {
//     public:
//         Door() { RegisterAnimationEvent("OnOpened", [this](int32_t step) { Opened(step); }); }
//     };
// A method takes nothing, a string, an int32_t, a float, the whole AnimationEvent, or the audio
// clip the event carries (std::shared_ptr<AudioClip>, null when it carries none); an event
// whose argument is of another kind passes that type's empty value.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Calls every method registered under the event's name, with the object the event
    // carries as its animator loaded it; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& event, const std::shared_ptr<AudioClip>& object = nullptr) const;

protected:
    template <typename F>
    void RegisterAnimationEvent(std::string name, F method) {
        methods_.emplace_back(
            std::move(name),
            [m = std::move(method)](const AnimationEvent& event, const std::shared_ptr<AudioClip>& object) mutable {
                using Args = typename internal::CallSignature<decltype(&F::operator())>::Args;
                if constexpr (std::tuple_size_v<Args> == 0) {
                    m();
                } else {
                    using Arg = std::tuple_element_t<0, Args>;
                    if constexpr (std::is_same_v<Arg, AnimationEvent>) m(event);
                    else if constexpr (std::is_same_v<Arg, std::shared_ptr<AudioClip>>) m(object);
                    else m(ArgumentAs<Arg>(event.argument));
                }
            });
    }

private:
    template <typename T>
    static T ArgumentAs(const AnimationEventArgument& argument) {
        static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, int32_t> || std::is_same_v<T, float>,
                      "an animation event method takes a string, an int32_t, a float, an audio clip or the event");
        const T* value = std::get_if<T>(&argument);
        return value ? *value : T{};
    }

    std::vector<std::pair<std::string, std::function<void(const AnimationEvent&, const std::shared_ptr<AudioClip>&)>>>
        methods_;
};

} // namespace engine
