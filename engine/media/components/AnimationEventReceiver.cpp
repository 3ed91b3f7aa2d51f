#include "engine/media/components/AnimationEventReceiver.h"

namespace engine {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event,
                                                   const std::shared_ptr<AudioClip>& object) const {
    bool received = false;
    // A copy: a method may register more while it runs.
    auto methods = methods_;
    for (auto& [name, method] : methods) {
        if (name != event.functionName) continue;
        method(event, object);
        received = true;
    }
    return received;
}

} // namespace engine
