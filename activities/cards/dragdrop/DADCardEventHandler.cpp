/*
 * Moves one card between its slot, the finger and a container, and decides what a release means.
 * Initiate records the slot, the home position and the depth to draw at; PointerDown, Drag and
 * PointerUp then follow one hold. The card shares its state with the manager: it sets DragObj and
 * isDraging there, and reads IsEnterDropArea and currentDropIndex to learn which container it is
 * over. A correct release locks the card, and any other sends it back through ReturnToSlot.
 */
#include "activities/cards/dragdrop/DADCardEventHandler.h"
#include "activities/cards/dragdrop/DADGameManager.h"
#include "activities/frame/TTSDADButton.h"

#include "learning/Effect2DManager.h"

#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Shadow.h"

namespace {

constexpr const char* kHandlerBaseCanvas = "BaseCanvas";

} // namespace

// Looked up once and then cached. Unlike the three getters below, which can return null, this one
// adds the component if the card has none.
SpriteAnimate* DADCardEventHandler::sheetAnimate() {
    if (!sheetAnimate_) {
        sheetAnimate_ = GetComponent<SpriteAnimate>();
        if (!sheetAnimate_) sheetAnimate_ = gameObject()->AddComponent<SpriteAnimate>();
    }
    return sheetAnimate_.get();
}

engine::Image* DADCardEventHandler::image() {
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_.get();
}

engine::Rigidbody2D* DADCardEventHandler::rigidbody2() {
    if (!rigidbody2_) rigidbody2_ = GetComponent<engine::Rigidbody2D>();
    return rigidbody2_.get();
}

engine::RectTransform* DADCardEventHandler::rectTransform() {
    if (!rectTransform_) rectTransform_ = GetComponent<engine::RectTransform>();
    return rectTransform_.get();
}

// The depth is the canvas's plane distance plus the camera's z: a distance of 100 and a camera at
// -10 give 90. Without the base canvas it keeps its earlier value, initially 0. The home position
// is taken in world space, so the card must already stand in its slot when this is called.
void DADCardEventHandler::Initiate(engine::Transform* slot) {
    if (engine::GameObject* base = engine::GameObject::Find(kHandlerBaseCanvas)) {
        const auto* canvas = base->GetComponent<engine::Canvas>();
        const engine::Camera* camera = engine::Camera::main();
        if (canvas) cameraDistance = canvas->planeDistance() + (camera ? camera->transform()->position().z : 0.0f);
    }
    originalPosition = transform()->position();
    ttsDADButton = slot ? slot->gameObject()->GetComponent<TTSDADButton>() : nullptr;
    parent = slot;
    if (image()) image()->preserveAspect(true);
    SetupImage(false);
}

// With no frames for the wanted state the current picture stays, so a card without a drag picture
// keeps its normal one while held. Otherwise the previous animation is cleared first, and either
// the sheet is played or the first frame is shown as a still.
void DADCardEventHandler::SetupImage(bool held) {
    const DADSprites& frames = held ? dadCardResource.drag_img_uri : dadCardResource.CardImage;
    if (frames.empty()) return;
    sheetAnimate()->Clear();
    const bool sheet = held ? dadCardResource.is_drag_sprite_sheet : dadCardResource.is_sprite_sheet;
    const TapSpriteSheet& layout = held ? dadCardResource.drag_sprite_sheet_data : dadCardResource.sprite_sheet_data;
    if (sheet) {
        sheetAnimate()->Setup(image(), frames, layout.frame_ms, layout.loop_count, false, true);
        sheetAnimate()->PlayAnimate();
    } else if (frames.front() && image()) {
        image()->sprite(frames.front());
    }
}

void DADCardEventHandler::PointerDown(engine::PointerEventData&) {
    if (!isInteractAble || !manager) return;
    manager->DestroyHint();
    SetupImage(true);
    manager->DragObj = gameObject();
    manager->isDraging = true;
    // A hold starts on the card's slot, outside every container.
    manager->IsEnterDropArea = false;
    manager->CancelAllInvoke();
    PlayPickUpSound();
}

// A recorded sound wins over spoken text; a card with neither is picked up silently.
void DADCardEventHandler::PlayPickUpSound() {
    if (dadCardResource.CardSound) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(dadCardResource.CardSound);
    } else if (!dadCardResource.tts_message.empty()) {
        TtsManager::Instance()->Speak(dadCardResource.tts_message, dadCardResource.voice_name, nullptr);
    }
}

void DADCardEventHandler::Drag(engine::PointerEventData& eventData) {
    if (!isInteractAble) return;
    // Physics is switched off so that the body does not pull the card away from the finger.
    if (rigidbody2()) rigidbody2()->simulated(false);
    const auto* plane = parent ? dynamic_cast<const engine::RectTransform*>(parent.get()) : nullptr;
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // An overlay canvas has no camera of its own, and the conversion expects null for it; the
    // other render modes use the main camera.
    const engine::Camera* camera =
        root && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? engine::Camera::main() : nullptr;
    engine::Vector3 world;
    // The slot's rectangle serves as the plane for the finger's position. If the slot is missing
    // or the point can't be projected, the card stays where it was.
    if (!plane ||
        !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, eventData.position(), camera, world))
        return;
    transform()->position(CalculateCameraDistance(world));
}

// A release has three outcomes. For a card with target 2 and isCorrect set, container 2 accepts
// it, container 1 counts as a wrong answer, and a release outside the containers returns it
// without a sound or event.
void DADCardEventHandler::PointerUp(engine::PointerEventData& eventData) {
    if (!isInteractAble || !manager) return;
    if (manager->IsEnterDropArea && isCorrect && manager->currentDropIndex == dadCardResource.CardTarget) {
        // The emptied slot's button stops taking pointer input along with its card.
        if (ttsDADButton && ttsDADButton->image) ttsDADButton->image->raycastTarget(false);
        // Under the hidden holder the card is gone from the board.
        if (manager->placedCards) transform()->SetParent(manager->placedCards->transform(), false);
        if (manager->effects)
            manager->effects->SpawntoWorldPosition({eventData.position().x, eventData.position().y, 0.0f},
                                                   EffectKey::StarPopOut);
        if (rigidbody2()) rigidbody2()->simulated(true);
        manager->IsEnterDropArea = false;
        manager->NextDropImageIndex();
        manager->Corrected();
        // From here on the three pointer methods return at once, so a placed card can't be picked
        // up again.
        isInteractAble = false;
        // The card's own sound plays unless the container has one, which avoids two sounds at
        // once. The empty list is tested first, so the container is not asked when none is left.
        if (manager->dropList.empty() || !manager->isContainerHasSound())
            manager->PlayCardCorrectSound(dadCardResource);
        manager->OnCorrectEvent.Invoke();
    } else if (manager->IsEnterDropArea) {
        // The card is back home before the wrong sound and the event, so listeners find it in its
        // slot.
        ReturnToSlot();
        manager->DragObj = nullptr;
        manager->PlayWrong();
        manager->OnIncorrectEvent.Invoke();
    } else {
        ReturnToSlot();
        manager->DragObj = nullptr;
    }
    // Runs after all three outcomes, so no hold stays marked as active.
    manager->isDraging = false;
    // The finger leaves the container after this release: the next hold starts outside.
    manager->IsEnterDropArea = false;
    if (manager->outline) manager->outline->enabled(false);
}

// The parent changes with the world position kept, then the position is set outright: x and y from
// the start, z from cameraDistance, the same depth that Drag uses.
void DADCardEventHandler::ReturnToSlot() {
    SetupImage(false);
    if (parent) transform()->SetParent(parent.get(), true);
    transform()->position({originalPosition.x, originalPosition.y, cameraDistance});
}

// Contact with another collider stops the simulation, so the card is not pushed about. A correct
// release turns it on again.
void DADCardEventHandler::OnCollisionStay2D(const engine::Collision2D&) {
    if (rigidbody2()) rigidbody2()->simulated(false);
}
