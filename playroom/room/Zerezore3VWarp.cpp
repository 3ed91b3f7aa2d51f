/*
 * Carries the choice of a warp across a scene change in two static fields. A tap in Update stores
 * the id and the target room; in the next scene Arrive compares the stored id with its own, places
 * the selected character on a match and clears both fields. Nothing here loads a scene.
 */
#include "playroom/room/Zerezore3VWarp.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/NavMeshController.h"
#include "playroom/room/RoomPointer.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/Physics.h"

namespace Zerezore3V {

namespace {

// How long the arrival waits before it ends, the room's surface shown.
constexpr float kSettle = 1.0f;

} // namespace

// The id decides whether a warp is taken, so a point with an empty warpId never yields a target,
// even after a tap.
std::optional<SceneName> Zerezore3VWarp::ActiveTarget() {
    return WarpActiveId.empty() ? std::nullopt : warpActiveTarget;
}

void Zerezore3VWarp::Start() {
    if (LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode()) {
        gameObject()->SetActive(false);
        return;
    }
    // Without a loading manager there is no screen to wait for, so the arrival starts at once.
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->Hide(engine::BindTo(this, [this] { StartCoroutine(Arrive()); }));
    else StartCoroutine(Arrive());
}

engine::IEnumerator Zerezore3VWarp::Arrive() {
    co_await engine::WaitUntil([] { return GameController::LiveSelected() != nullptr; });
    // The wait above ends only when a character is selected and nothing suspends in between, so
    // the pointer is used without a null check.
    CharacterBehaviour* selected = GameController::LiveSelected();
    if (!WarpActiveId.empty() && WarpActiveId == warpId && station) {
        // Navigation is switched off before the character is moved, and this coroutine does not
        // switch it on again.
        if (auto* agent = selected->GetComponent<NavMeshController>()) agent->Enable(false);
        selected->MoveToLocation(station->transform()->position());
        engine::Debug::Log("[Zerezore3VWarp] " + selected->gameObject()->name() + " arrived through " + warpId);
    }
    WarpActiveId.clear();
    warpActiveTarget.reset();
    if (navMeshSurface) navMeshSurface->SetActive(true);
    co_await engine::WaitForSeconds(kSettle);
}

void Zerezore3VWarp::Update() {
    const RoomPointer pointer = RoomPointer::Read();
    Environment3D* room = Environment3D::Live();
    if (!pointer.pressed || !point || !room || !room->Camera() || pointer.OverUI()) return;
    const engine::Ray ray = room->Camera()->ScreenPointToRay(pointer.Screen());
    // All hits are searched, not just the nearest, so a collider in front does not hide the point,
    // and triggers count too. A tap that misses leaves an earlier choice in place; a hit on
    // another point replaces it.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
             ray, Environment3D::RayLength, engine::Physics::AllLayers, engine::QueryTriggerInteraction::Collide))
        if (hit.collider() == point.get()) {
            WarpActiveId = warpId;
            warpActiveTarget = targetScene;
            return;
        }
}

} // namespace Zerezore3V
