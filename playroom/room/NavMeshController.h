#pragma once
#include "playroom/characters/CharacterDailyLife.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"

#include <cstdint>

namespace Zerezore3V {

class CharacterBehaviour;
class InteractableObject3D;
class UnpickableItem3D;

// How a playroom character walks: its navigation agent takes it to a point over the room's
// walkable area, and a tap on the floor sends the selected character there. Every walk ends
// with a stop, now and then a pause of three seconds, and a turn to face the camera (−z);
// each change is told through OnAgentMove.
class NavMeshController : public engine::MonoBehaviour {
public:
    enum class State : std::int32_t { Idle = 0, Move = 1, Stop = 2, Turn = 3 };

    // Reached when this near in the ground plane.
    static constexpr float ReachMagnitude = 0.08f;
    static constexpr float StoppingTime = 3.0f;
    // A slow walk's speed, the turn's pace and one walk in how many pauses.
    static constexpr float WalkSpeed = 2.0f;
    static constexpr float TurnDegreesPerSecond = 300.0f;
    static constexpr int PausePercent = 20;
    // The turn is complete this near facing −z (the absolute quaternion dot with facing +z).
    static constexpr float FacingDot = 0.02f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Vector3 targetPosition;
    // The item the walk heads for: reached, the character takes it.
    engine::Ref<InteractableObject3D> targetObject;
    bool isMouseControl = false;
    float waitingTime = 0.0f;
    // The state and whether a tap started the walk.
    engine::Event<State, bool> OnAgentMove;

    State state() const { return state_; }
    void state(State value) { state_ = value; }
    bool Enable() const { return agent && agent->enabled(); }
    void Enable(bool value) {
        if (agent) agent->enabled(value);
    }
    // Whether the agent is enabled and stands on the walkable area.
    bool OnWalkableArea() const { return agent && agent->enabled() && agent->isOnNavMesh(); }
    float Velocity() const { return agent ? agent->velocity().magnitude() : 0.0f; }
    bool IsReach() const { return state_ != State::Move; }

    // Starts a walk to (x, 0, z): false while the character is busy and not walking, or when it
    // stands there already; `needCallback` tells the start through OnAgentMove.
    bool MoveTo(engine::Vector3 target, bool needCallback);
    // A slow walk, told.
    bool WalkTo(engine::Vector3 target);
    // Told walks to an item: to its place, or to an unpickable item's waiting place when it has
    // a station for the character.
    bool MoveToInteractableItem(InteractableObject3D* item);
    bool MoveToUnpickItem(UnpickableItem3D* item);
    // To the room's item of that need; to its waiting place when the need is the active one.
    bool MoveToNeedItem(CharacterDailyLife::NeedType needType);
    // To the nearest fixture's station item when it serves the active need.
    bool MoveToNearItem();
    void ClearTarget() { targetObject = nullptr; }
    void TurnToCamera() { state_ = State::Turn; }
    // Halts the agent where it stands on the walkable area.
    void Stop();

protected:
    void Awake() override;
    // Tap-to-walk, then the walk's state.
    void Update() override;

private:
    void TapToWalk();
    // Reached the target item: the character takes it, or the walk ends in a stop.
    void ArriveAtTarget();
    // The ground-plane distance from the agent to where it is heading.
    float Remaining() const;

    CharacterBehaviour* character = nullptr;
    float defaultSpeed = 0.0f;
    engine::NavMeshPath path;
    State state_ = State::Idle;
};

} // namespace Zerezore3V
