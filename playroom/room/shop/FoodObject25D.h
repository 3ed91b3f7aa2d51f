#pragma once
#include "playroom/world/ObjectPlayroom25D.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace Zerezore3V {

class CharacterBehaviour;

// Food placed in the room: dragged, its picture follows the finger on the interface, and let
// go over the character that asked for exactly this food it is eaten (one unit deducted at
// the server). Let go anywhere else it lands again; taps do nothing to it.
class FoodObject25D : public ObjectPlayroom25D {
public:
    static constexpr float kEatenDelay = 1.0f;
    static constexpr float kInFront = 2.0f;
    static constexpr float kRayLength = 1000.0f;
    static constexpr float kReleasePlane = -2.0f;
    static constexpr const char* kBaseCanvas = "BaseCanvas_Playroom";
    static constexpr const char* kFoodImage = "FoodObjectImage";

    engine::Ref<engine::Canvas> baseCanvas;
    engine::Ref<engine::Image> showFoodImg;
    engine::Ref<engine::GameObject> itemObj;
    engine::Ref<engine::GameObject> shadowObj;
    std::shared_ptr<engine::Sprite> spriteObj;
    bool isFoodOverBetweenDragging = false;

    void OnPress(engine::Vector2 screenPoint) override;
    void OnDrag(engine::Vector2 screenPoint) override;
    void OnRelease(engine::Vector2 screenPoint) override;
    void OnMouseClick() override {}

    // The character under the pointer and whether it wants food; true when it wants this one.
    bool TryGetCharacterNeedFood(CharacterBehaviour*& character, bool& wantsFood) const;
    // The character under the pointer nearest the front (smallest z), or none.
    CharacterBehaviour* GetOverCharacter() const;

protected:
    void Start() override;

private:
    void FollowPointer(engine::Vector2 screenPoint);
    void ShowImage(bool shown);
    // Hidden and held still while the server deducts it, or shown again where it lies.
    void Hold(bool held);
    engine::IEnumerator Eaten();
};

} // namespace Zerezore3V
