/*
 * Prepares the backdrop material at the game's speed, advances its clock frame by frame, and
 * empties it on request or when the application quits.
 */
#include "activities/tracing/flying/ShaderController.h"
#include "activities/tracing/flying/FlyingGameManager.h"

#include "engine/core/Time.h"
#include "engine/graphics/Material.h"

namespace FlyingGame {

void ShaderController::Initiate() {
    if (mat)
        BackdropMaterial::Initiate(*mat, mainBackground, shaderDataList,
                                   FlyingGameManager::SpeedOf(flyingGameManager.get()));
}

void ShaderController::Update() {
    // The timer stands still during a pause, so the backdrop resumes where it stopped.
    if (!mat || FlyingGameManager::PausedOf(flyingGameManager.get())) return;
    shaderTimer += engine::Time::deltaTime();
    mat->SetFloat(time_name, shaderTimer);
}

void ShaderController::Clear() {
    if (mat) BackdropMaterial::Clear(*mat, shaderDataList, time_name);
}

void ShaderController::OnApplicationQuit() { Clear(); }

} // namespace FlyingGame
