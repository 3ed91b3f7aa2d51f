#pragma once
#include "playroom/world/ObjectPlayroom25D.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {
class AudioClip;
class Canvas;
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace ClawMachine {

// The coin of the 2.5D playroom: pressed, its picture follows the finger; let go over the claw
// machine standing in the room (the item "CLAWMACHINE_STATIC" under the finger, looked for among
// every placed item the finger's ray meets), it drops in and the claw machine's game starts a
// second later; let go elsewhere, it goes back to rest.
class ClawMachineCoin : public Zerezore3V::ObjectPlayroom25D {
public:
    static constexpr const char* kMachine = "CLAWMACHINE_STATIC";
    static constexpr const char* kBaseCanvas = "BaseCanvas_Playroom";
    static constexpr const char* kShowImage = "FoodObjectImage";
    static constexpr float kRayLength = 1000.0f;
    static constexpr float kStartDelay = 1.0f;

    // Set in the room.
    std::shared_ptr<engine::Sprite> coinSprite;
    engine::Ref<engine::GameObject> coinObj;
    std::shared_ptr<engine::AudioClip> coinSfx;

    engine::Ref<engine::Canvas> baseCanvas;
    engine::Ref<engine::Image> showImg;

    void OnPress(engine::Vector2 screenPoint) override;
    void OnDrag(engine::Vector2 screenPoint) override;
    void OnRelease(engine::Vector2 screenPoint) override;
    // Whether the claw machine lies under the screen point.
    static bool GetDropInObject(engine::Vector2 screenPoint);

protected:
    void Start() override;

private:
    void Follow(engine::Vector2 screenPoint);
};

} // namespace ClawMachine
