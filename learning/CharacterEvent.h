#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <string>

// Relays the text events of a character's animation clips (sound keys, or
// "RandomIdle") to whoever listens.
class CharacterEvent : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    CharacterEvent() {
        RegisterAnimationEvent("OnEventSend", [this](const std::string& eventName) { OnEventSend(eventName); });
    }

    void OnEventSend(const std::string& eventName) { OnEvent.Invoke(eventName); }

    engine::Event<std::string> OnEvent;
};
