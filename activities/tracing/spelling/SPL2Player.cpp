/*
 * Moves the character from word to word. StartMove opens a run, FixedUpdate drives the body until
 * it reaches endPoint, and Arrived stops it and asks the game manager what comes next. The
 * manager's continuation lays new ground and starts CameraMove, which either plays the ending or
 * glides the camera on and has the next word built.
 */
#include "activities/tracing/spelling/SPL2Player.h"
#include "activities/tracing/spelling/SPL2GameManager.h"
#include "activities/tracing/spelling/SPL2MapGenerate.h"
#include "activities/tracing/spelling/SPL2UIManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/RDSoundController.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kEndDelay = 2.0f;
constexpr float kCameraDelay = 0.25f;
constexpr float kCameraSeconds = 1.0f;

// The body only ever moves sideways, and only while a run is on.
constexpr engine::RigidbodyConstraints2D kRunning =
    engine::RigidbodyConstraints2D::FreezePositionY | engine::RigidbodyConstraints2D::FreezeRotation;
constexpr engine::RigidbodyConstraints2D kStanding = engine::RigidbodyConstraints2D::FreezeAll;

void SetFx(engine::Animator* animator, bool on) {
    if (animator) animator->SetBool("isFx", on);
}

} // namespace

void SPL2Player::Start() {
    if (endPoint && tempEndPoint) endPoint->position(tempEndPoint->position());
    if (rb) {
        rb->gravityScale(0.0f);
        rb->constraints(kStanding);
    }
}

void SPL2Player::StartMove() {
    SetFx(characterFx.get(), true);
    if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound("icemove");
    if (uiManager) {
        uiManager->HideWordImage();
        if (uiManager->topPanel) uiManager->topPanel->SetActive(false);
        if (uiManager->botPanel) uiManager->botPanel->SetActive(false);
    }
    // The target is copied once per run, so a tempEndPoint moved by the game manager counts from
    // the next StartMove.
    if (endPoint && tempEndPoint) endPoint->position(tempEndPoint->position());
    if (rb) rb->constraints(kRunning);
    isMove = true;
}

void SPL2Player::FixedUpdate() {
    if (!rb) return;
    // Only x is compared, and with >=, because a physics step can carry the body past the exact
    // point.
    if (isMove && endPoint && transform()->position().x >= endPoint->position().x) return Arrived();
    rb->velocity({isMove ? speed : 0.0f, 0.0f});
}

void SPL2Player::Arrived() {
    // Cleared first, so the next physics step does not report the same arrival again.
    isMove = false;
    SetFx(characterFx.get(), false);
    rb->velocity({0.0f, 0.0f});
    rb->constraints(kStanding);
    if (!gameManager) return;
    gameManager->CheckNextWord(engine::BindTo(this, [this] {
        if (mapScripte) {
            mapScripte->GroundGenerate();
            // One piece is removed for every kPiecesPerRemoval laid, then the count starts over.
            if (++generateRound == kPiecesPerRemoval) {
                mapScripte->RemoveOldest();
                generateRound = 0;
            }
        }
        StartCoroutine(CameraMove());
    }));
}

engine::IEnumerator SPL2Player::CameraMove() {
    if (!gameManager) co_return;
    if (uiManager) uiManager->ResetWordPanelPosition();
    // The old clones must go before SetWord builds new ones; this also resets the count of placed
    // tiles.
    gameManager->DeleteObjectClone();
    if (uiManager && uiManager->wordPanel) uiManager->wordPanel->gameObject()->SetActive(true);
    tempPositionX += kCameraStep;
    if (isEnd) {
        if (character) character->Play("happy");
        if (sfx) SoundManager::Instance()->PlaySound(sfx);
        co_await engine::WaitForSeconds(kEndDelay);
        // The manager is tested again because it may have been destroyed during the wait.
        if (gameManager) gameManager->EndGame();
        co_return;
    }
    co_await engine::WaitForSeconds(kCameraDelay);
    if (cameraObject) {
        const engine::Vector3 from = cameraObject->position();
        // The goal is an absolute x that grows by kCameraStep per call, so small errors of one
        // glide do not add up in the next.
        const engine::Vector3 to{tempPositionX, 0.0f, kCameraZ};
        engine::Ref<engine::Transform> camera = cameraObject;
        // Named first: a capturing lambda made inside the awaited expression is destroyed twice by GCC 12.
        auto glide = [camera, from, to](float t) {
            if (camera) camera->position(engine::Vector3::Lerp(from, to, t));
        };
        co_await ActivityFrame::Fade(kCameraSeconds, glide, nullptr);
    }
    SoundManager::Instance()->NormalMusicVolume();
    if (uiManager && uiManager->topPanel) uiManager->topPanel->SetActive(true);
    if (gameManager) gameManager->SetWord();
}
