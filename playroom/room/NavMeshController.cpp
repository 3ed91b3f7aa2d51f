/*
 * Walks a character over the navigation mesh with a state machine that Update steps each frame.
 * The walk orders all go through MoveTo, which sets the path and enters Move; the item orders
 * record targetObject only once it has succeeded. On arrival a walk with a target goes to
 * ArriveAtTarget, one without goes to Stop. Stop leads to Turn, which waits out a possible pause
 * and turns the character round before Idle. TapToWalk runs ahead of the state step, so a tap
 * counts in the same frame.
 */
#include "playroom/room/NavMeshController.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "playroom/room/RoomPointer.h"
#include "playroom/room/Unpickable3DAnimateTogether.h"

#include "backend/storage/MemorizeObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics3d/Physics.h"

#include <cmath>
#include <string>

namespace Zerezore3V {

namespace {

// Distance on the ground, ignoring height: (0, 5, 0) and (3, 0, 4) are 5 apart.
float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

void NavMeshController::Awake() {
    character = GetComponent<CharacterBehaviour>();
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    // Kept so that MoveTo can restore it after WalkTo has set another speed.
    if (agent) defaultSpeed = agent->speed();
}

float NavMeshController::Remaining() const {
    return agent ? Flat(agent->destination(), transform()->position()) : 0.0f;
}

bool NavMeshController::MoveTo(engine::Vector3 target, bool needCallback) {
    // A busy character takes no new order unless it is already walking, in which case the order
    // redirects it.
    if (!agent || (character && character->IsBusy() && state_ != State::Move)) return false;
    agent->enabled(true);
    agent->isStopped(false);
    agent->speed(defaultSpeed);
    engine::NavMesh::CalculatePath(transform()->position(), {target.x, 0.0f, target.z}, engine::NavMesh::AllAreas,
                                   path);
    if (path.corners().empty() || !agent->SetPath(path)) return false;
    // A destination already within reach is no walk: the caller gets false, and neither the state
    // changes nor an event is sent.
    if (Remaining() <= ReachMagnitude) return false;
    const engine::Vector3 destination = agent->destination();
    // Taken from the agent and not from the requested target, so the position registered with the
    // room is the one the path really leads to.
    targetPosition = {destination.x, 0.0f, destination.z};
    if (Environment3D* room = Environment3D::Live()) room->RegistryPosition(targetPosition, gameObject());
    state_ = State::Move;
    if (needCallback) OnAgentMove.Invoke(State::Move, isMouseControl);
    return true;
}

bool NavMeshController::WalkTo(engine::Vector3 target) {
    if (!MoveTo(target, true)) return false;
    // Has to follow MoveTo, which resets the speed to the default.
    agent->speed(WalkSpeed);
    return true;
}

bool NavMeshController::MoveToInteractableItem(InteractableObject3D* item) {
    if (!item || !MoveTo(item->transform()->position(), true)) return false;
    targetObject = item;
    return true;
}

bool NavMeshController::MoveToUnpickItem(UnpickableItem3D* item) {
    // The character needs station data at this item, and the walk leads to the item's waiting
    // position instead of the item itself.
    if (!item || !character || !item->GetStationData(*character) || !MoveTo(item->WaitPosition(), true)) return false;
    targetObject = item;
    return true;
}

bool NavMeshController::MoveToNeedItem(CharacterDailyLife::NeedType needType) {
    Environment3D* room = Environment3D::Live();
    InteractableObject3D* item = room && character ? room->GetNeedEnvironmentItem(needType, *character) : nullptr;
    if (!item) return false;
    // The item's own position is tried first. If that walk is refused, an unpickable item can
    // still be reached through its waiting position, provided it serves the need that is active
    // now.
    if (MoveToInteractableItem(item)) return true;
    auto* unpickable = dynamic_cast<UnpickableItem3D*>(item);
    return unpickable && character->activeNeedData && character->activeNeedData->type == needType &&
           MoveToUnpickItem(unpickable);
}

bool NavMeshController::MoveToNearItem() {
    Environment3D* room = Environment3D::Live();
    if (!room || !character || !agent) return false;
    EnvironmentInteractive* near = room->GetNearestEnvironmentItem(agent->transform()->position(), *character);
    // Only the nearest fixture is considered; if it serves another need, no farther one is tried.
    if (!near || !character->activeNeedData || !near->unpickableItem ||
        near->unpickableItem->NeedType() != character->activeNeedData->type)
        return false;
    return MoveToUnpickItem(near->unpickableItem.get());
}

void NavMeshController::Stop() {
    if (!agent || !agent->enabled() || !agent->isOnNavMesh()) return;
    agent->isStopped(true);
    state_ = State::Stop;
}

void NavMeshController::Update() {
    TapToWalk();
    switch (state_) {
    case State::Idle: isMouseControl = false; return;
    case State::Move:
        if (Remaining() > ReachMagnitude) return;
        engine::Debug::Log("[NavMeshController] " + gameObject()->name() + " reached " +
                           MemorizeObject::PositionText(transform()->position()));
        if (!targetObject) {
            state_ = State::Stop;
            return;
        }
        ArriveAtTarget();
        return;
    case State::Stop: {
        // The draw runs from 0 to 99, so the constant reads directly as a percentage: 30 would
        // pause on the draws 0 to 29.
        const bool pause = engine::Random::Range(0, 100) < PausePercent;
        waitingTime = pause ? StoppingTime : 0.0f;
        state_ = State::Turn;
        // Sent only for a real pause; without one the turn begins in the next frame unannounced.
        if (pause) OnAgentMove.Invoke(State::Stop, isMouseControl);
        return;
    }
    case State::Turn: {
        if (waitingTime > 0.0f) {
            waitingTime -= engine::Time::deltaTime();
            return;
        }
        waitingTime = 0.0f;
        engine::Transform* own = transform();
        // Each frame turns by at most the degrees its duration allows, so the turn towards world
        // back spreads over several frames at an even speed.
        own->rotation(engine::Quaternion::RotateTowards(own->rotation(),
                                                        engine::Quaternion::LookRotation(engine::Vector3::back()),
                                                        TurnDegreesPerSecond * engine::Time::deltaTime()));
        // The reference is almost the unturned rotation, so the value falls as the character turns
        // away from it: about 0.71 at a yaw of 90 degrees and 0 at 180, facing back. The turn goes
        // on while the value is above the threshold. The absolute value is needed because a
        // quaternion and its negative are the same rotation.
        if (std::fabs(engine::Quaternion::Dot(own->rotation(), engine::Quaternion::Euler(0.0f, 0.0f, -1.0f))) >
            FacingDot)
            return;
        OnAgentMove.Invoke(State::Turn, isMouseControl);
        if (agent && agent->enabled()) agent->isStopped(true);
        state_ = State::Idle;
        return;
    }
    }
}

void NavMeshController::ArriveAtTarget() {
    // Set before PickItem, so that a state chosen during the pick survives when it succeeds.
    state_ = State::Idle;
    if (agent && agent->enabled()) agent->isStopped(true);
    InteractableObject3D* item = targetObject.get();
    if (!character || item->IsIgnore(*character)) {
        state_ = State::Stop;
        return;
    }
    if (character->PickItem(item->gameObject(), false)) {
        if (auto* together = dynamic_cast<Unpickable3DAnimateTogether*>(item)) {
            character->DoStationData(together->GetStationData(*character));
            // An item animated together with the character takes over at its station data, so
            // walking is switched off here.
            Enable(false);
        }
        targetObject = nullptr;
        return;
    }
    // A refused pick drops the target, switches walking back on and ends like a plain walk,
    // through Stop.
    targetObject = nullptr;
    Enable(true);
    state_ = State::Stop;
}

void NavMeshController::TapToWalk() {
    const RoomPointer pointer = RoomPointer::Read();
    if (!pointer.pressed || !character || !character->IsSelected() || pointer.OverUI()) return;
    if (character->IsBusy() && state_ != State::Move) return;
    Environment3D* room = Environment3D::Live();
    if (!room || !room->Camera()) return;
    // Set ahead of the orders below, because MoveTo passes the flag on in its event.
    isMouseControl = true;
    const engine::Ray ray = room->Camera()->ScreenPointToRay(pointer.Screen());
    // A tap on a fixture walks to its station, one on a character is no walk order.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(ray, Environment3D::RayLength, engine::Physics::AllLayers)) {
        engine::GameObject* hitObject = hit.collider()->gameObject();
        const auto* fixture = hitObject->GetComponent<EnvironmentInteractive>();
        // A fixture that is already the target gets no second order.
        if (fixture && fixture->unpickableItem.get() != targetObject.get()) {
            if (MoveToUnpickItem(fixture->unpickableItem.get())) {
                isMouseControl = false;
                engine::Debug::Log("[NavMeshController] " + gameObject()->name() + " walks to " +
                                   fixture->unpickableItem->gameObject()->name());
                return;
            }
            // A fixture that can't be walked to doesn't end the search; the remaining hits are
            // still looked at.
            continue;
        }
        // The layer is an index and the room's value a mask, so the index is shifted into a bit
        // first: layer 6 becomes 64.
        if ((1 << hitObject->layer()) == room->CharacterLayer()) return;
    }
    engine::Vector3 ground;
    if (!room->TryGroundPosition(ground)) return;
    // Without this, arriving at the tapped ground would try to pick the item of an earlier order.
    targetObject = nullptr;
    if (MoveTo(ground, true))
        engine::Debug::Log("[NavMeshController] " + gameObject()->name() + " walks to " +
                           MemorizeObject::PositionText(targetPosition) + " by " +
                           std::to_string(path.corners().size()) + " corners");
}

} // namespace Zerezore3V
