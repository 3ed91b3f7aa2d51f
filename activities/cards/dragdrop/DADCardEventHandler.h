#pragma once
#include "activities/cards/dragdrop/DADGameData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <cstdint>

namespace engine {
class Image;
class PointerEventData;
class RectTransform;
class Rigidbody2D;
class Transform;
} // namespace engine
class DADGameManager;
class SpriteAnimate;
class TTSDADButton;

// One card of the drag-and-drop board: picked up, held under the finger and
// let go over a container or elsewhere. Its pointer events come from the
// event trigger of the card's template.
class DADCardEventHandler : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::Transform> parent; // the slot it came from
    bool isCorrect = false;                // some container takes this card
    engine::Vector3 originalPosition;
    bool isInteractAble = true;
    float cameraDistance = 0.0f;
    DADCardResource dadCardResource;
    engine::Ref<TTSDADButton> ttsDADButton;
    engine::Ref<DADGameManager> manager; // the board's manager, which made the card

    SpriteAnimate* sheetAnimate();
    engine::Image* image();
    engine::Rigidbody2D* rigidbody2();
    engine::RectTransform* rectTransform();

    // Placed in its slot, showing its picture.
    void Initiate(engine::Transform* slot);
    void PointerDown(engine::PointerEventData& eventData);
    void Drag(engine::PointerEventData& eventData);
    void PointerUp(engine::PointerEventData& eventData);
    std::int32_t GetCardMatchIndex() const { return dadCardResource.CardTarget; }
    engine::Vector3 CalculateCameraDistance(engine::Vector3 position) const {
        return {position.x, position.y, cameraDistance};
    }
    // The held picture or the normal one.
    void SetupImage(bool held);

protected:
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

private:
    void ReturnToSlot();
    void PlayPickUpSound();

    engine::Ref<SpriteAnimate> sheetAnimate_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Rigidbody2D> rigidbody2_;
    engine::Ref<engine::RectTransform> rectTransform_;
};
