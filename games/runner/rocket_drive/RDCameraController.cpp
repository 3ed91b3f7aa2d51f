/*
 * Moves the camera after its target and blinks the vehicle's picture, both by polling shared state
 * each frame. The flash reads the manager's touch flag, which Touch raises and a timer lowers.
 */
#include "games/runner/rocket_drive/RDCameraController.h"
#include "games/runner/rocket_drive/RDGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"

void RDCameraController::Register(engine::Transform* target) { targetTransform = target; }

void RDCameraController::LateUpdate() {
    if (!targetTransform) return;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 target = targetTransform->position();
    const engine::Vector3 goal{target.x, target.y, p.z};
    // At factor 5, a frame of 0.02 s covers a tenth of the remaining way; the clamp prevents
    // overshooting in frames longer than 0.2 s.
    transform()->position(p + (goal - p) * engine::Mathf::Clamp01(smoothFactor * engine::Time::deltaTime()));
}

void RDflashing::Awake() { ren = GetComponent<engine::SpriteRenderer>(); }

void RDflashing::Update() {
    if (!ren) return;
    Touching = RDGameManager::IsLive() && RDGameManager::Instance()->getTouch();
    ren->color(Touching ? engine::Color::Lerp(startColor, endColor,
                                              engine::Mathf::PingPong(engine::Time::time() * speed, 1.0f))
                        : startColor);
}
