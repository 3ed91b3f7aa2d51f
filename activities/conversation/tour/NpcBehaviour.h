#pragma once
#include "activities/conversation/tour/TourScriptData.h"

#include "engine/core/MonoBehaviour.h"

#include <optional>

// A character of the tour town. The base keeps its state and does nothing
// in the conversation hooks; animated characters override them.
class NpcBehaviour : public engine::MonoBehaviour {
public:
    bool IsTalking() const { return isTalking; }
    virtual NpcState State() const { return state; }
    virtual void State(NpcState value) { state = value; }
    virtual NpcType Type() const { return type; }
    virtual void Type(NpcType value) { type = value; }
    virtual void StartTalk() {}
    virtual void StopTalk() {}
    virtual void InitQuest(bool /*isCanTalk*/) {}
    virtual void ClearQuest() {}
    virtual void Conversation() {}
    virtual void StartListen() {}
    virtual void StopListen() {}
    virtual void StartDoubt() {}
    virtual void StopDoubt() {}
    virtual void StartSuccess() {}
    virtual void StartSad() {}

    bool isTalking = false;
    NpcState state = NpcState::None;
    NpcType type = NpcType::None;
    std::optional<InputData> Input;
    std::optional<OutputData> Output;
};
