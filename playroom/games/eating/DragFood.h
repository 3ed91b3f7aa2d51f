#pragma once
#include "playroom/world/ObjectPlayroom25D.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class Canvas;
class Image;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace EatingGame {

struct EatingCharacter;
class Plate;

// A food on a plate that the child drags onto a character: pressed, its model gives way to a
// picture under the finger; let go over a character's body, the character eats it when it wants
// it (or eats anything), or refuses it; let go anywhere else, it goes back to its plate.
class DragFood : public Zerezore3V::ObjectBase25D {
public:
    static constexpr float kRayLength = 1000.0f;
    static constexpr float kBarSpeed = 0.5f;
    static constexpr float kBarStep = 1.5f;
    static constexpr float kBarHideDelay = 0.5f;
    static constexpr float kFullDelay = 1.5f;
    static constexpr float kDestroyDelay = 1.5f;
    static constexpr float kUnlockDelay = 0.75f;
    static constexpr const char* kCharacterLayer = "Character";

    // Set on the template.
    std::string objName, objNameChinese;
    engine::Ref<engine::GameObject> itemObj, shadowObj;
    engine::Ref<engine::SpriteRenderer> spriteLookat;
    std::shared_ptr<engine::Sprite> spriteObj;

    // Found when it starts.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Canvas> baseCanvas;
    engine::Ref<engine::Image> showFoodImg;

    engine::Vector3 startPos;
    engine::Ref<Plate> currentPlate;
    EatingCharacter* currentData = nullptr;
    bool isIncrease = false;
    bool canDrag = false;
    bool mouseDown = false;
    bool mouseDrag = false;

    const std::string& ObjName() const { return objName; }
    const std::string& ObjNameChinese() const { return objNameChinese; }
    engine::SpriteRenderer* SpriteFood() const { return spriteLookat.get(); }

    void OnPress(engine::Vector2 screenPoint) override;
    void OnDrag(engine::Vector2 screenPoint) override;
    void OnRelease(engine::Vector2 screenPoint) override;

    void DoNotEat();
    void ProgressBarUpdate();
    void InCreaseValue();
    void SpeakFoodName();
    void PlayAnimationFull();
    void PlayParticleFull();
    engine::IEnumerator PlayFull(float time);
    engine::IEnumerator DestroyDelay(float time);

protected:
    void Start() override;
    void Update() override;

private:
    // The food back on its plate: its model and shadow shown, where it stood, the pointer let go.
    void GoBack();
    void MoveImage(engine::Vector2 screenPoint);
    void ShowImage(bool shown);
    engine::Task<> Eat();
    engine::IEnumerator HideBar(float time);
};

} // namespace EatingGame
