#pragma once
#include "seams/playroom/CharacterType.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>

namespace Zerezore3V {

// A playroom character as the room and its camera controller see it: its type, its
// activity mode and the pointer entries the controller routes to it. The character's
// own life (its routine, reactions and dragging) fills in the pointer entries.
class CharacterBehaviour : public engine::MonoBehaviour {
public:
    enum class ActivityMode : std::int32_t {
        Normal = 0,
        Controlling = 1,
        Communicate = 2,
        Interaction = 4,
        Chatting = 5,
        Waiting = 6,
        Eating = 7,
        Talking = 8
    };

    CharacterType characterType = CharacterType::Dovo;
    ActivityMode activityMode = ActivityMode::Normal;
    // Set while the character must not be disturbed (selection, camera and chat leave it be).
    bool dontDisturb = false;

    bool IsCommunicate() const { return activityMode == ActivityMode::Communicate; }
    bool IsControlling() const { return activityMode == ActivityMode::Controlling; }
    bool IsNormalMode() const { return activityMode == ActivityMode::Normal; }
    bool IsChatting() const { return activityMode == ActivityMode::Chatting; }
    // Not to be taken for anything else: do-not-disturb, controlled, communicating, or the
    // room's camera blocked.
    virtual bool IsBusy() const;

    // The pointer pressed on it, released and held while it is selected.
    virtual void OnMousePositionDown() {}
    virtual void OnMousePositionUp() {}
    virtual void OnMousePositionDrag() {}
};

} // namespace Zerezore3V
