/*
 * Turns a drag of the coin into the start of the claw machine's game. A press hides the resting
 * coin and shows a shared canvas image in its place, a drag moves that image, and a release casts
 * a ray into the 3D room to decide between starting the game and putting the coin back. The image
 * is found by name in Start, so the handlers check it before use.
 */
#include "games/maze/claw_machine/ClawMachineCoin.h"
#include "games/maze/claw_machine/ClawMachineActivity.h"

#include "playroom/world/Environment3DSeam.h"

#include "learning/WaitExtention.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace ClawMachine {
namespace {

void PlayRoomSound(const std::string& name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(name);
}

void Shade(engine::Image& image, float alpha) {
    engine::Color colour = image.color();
    colour.a = alpha;
    image.color(colour);
}

} // namespace

void ClawMachineCoin::Start() {
    if (engine::GameObject* canvas = engine::GameObject::Find(kBaseCanvas))
        baseCanvas = canvas->GetComponent<engine::Canvas>();
    if (engine::GameObject* shown = engine::GameObject::Find(kShowImage))
        showImg = shown->GetComponent<engine::Image>();
}

// Converts the screen point into the canvas's local space, because anchoredPosition isn't in
// screen pixels. If the conversion fails, the picture stays where it was.
void ClawMachineCoin::Follow(engine::Vector2 screenPoint) {
    if (!showImg || !baseCanvas) return;
    auto* area = baseCanvas->GetComponent<engine::RectTransform>();
    engine::Vector2 local{};
    if (area && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint,
                                                                                 baseCanvas->worldCamera(), local))
        showImg->rectTransform()->anchoredPosition(local);
}

void ClawMachineCoin::OnPress(engine::Vector2 screenPoint) {
    PlayRoomSound("Swipe");
    if (coinObj) coinObj->SetActive(false);
    Follow(screenPoint);
    if (!showImg) return;
    showImg->sprite(coinSprite);
    showImg->raycastTarget(true);
    Shade(*showImg, 1.0f);
}

void ClawMachineCoin::OnDrag(engine::Vector2 screenPoint) { Follow(screenPoint); }

// Looks through all hits rather than the nearest one, so an item standing in front of the machine
// doesn't spoil the drop. Without a camera the drop counts as a miss.
bool ClawMachineCoin::GetDropInObject(engine::Vector2 screenPoint) {
    const engine::Camera* camera = Zerezore3V::Environment3DSeam::camera3d.get();
    if (!camera) return false;
    const auto hits = engine::Physics::RaycastAll(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}),
                                                  kRayLength, Zerezore3V::Environment3DSeam::itemLayer);
    return std::any_of(hits.begin(), hits.end(), [](const engine::RaycastHit& hit) {
        return hit.transform() && hit.transform()->gameObject()->name() == kMachine;
    });
}

void ClawMachineCoin::OnRelease(engine::Vector2 screenPoint) {
    const bool dropped = GetDropInObject(screenPoint);
    if (showImg) {
        // The image is only made transparent, not deactivated, so it must also stop taking
        // raycasts or it would go on catching touches unseen.
        showImg->raycastTarget(false);
        Shade(*showImg, 0.0f);
    }
    if (!dropped) {
        PlayRoomSound("Cancel");
        // Only a miss brings the resting coin back; after a hit it stays hidden while the game's
        // scene is on its way.
        if (coinObj) coinObj->SetActive(true);
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance(); sounds && coinSfx) sounds->PlaySound(coinSfx);
    WaitExtention::Wait(this, kStartDelay, [] {
        // Set right before the scene change; being static, the flag outlives this scene and is
        // there for the activity's Prepare.
        ClawMachineActivity::openedFromPlayroom = true;
        if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::ClawMachineGame);
    });
}

} // namespace ClawMachine
