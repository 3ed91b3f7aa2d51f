#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

class BoardGameManager;
class DiceScript;
namespace engine {
class Button;
class Camera;
class GameObject;
class RectTransform;
class Text;
} // namespace engine
namespace SnakeAndLadder {
class Character;
} // namespace SnakeAndLadder

// One step of the board's tutorial: the rectangle of its pointer.
class BoardGameStep : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> stepPostionPoint;

    engine::RectTransform* StepPostionPoint() const { return stepPostionPoint.get(); }
};

// The board's tutorial: step by step on Next, the child's piece shown on ladder 1's foot and top,
// snake 1's head and tail and the first coin (none in school mode), then the dice handed over.
class BoardGameTutorial : public engine::MonoBehaviour {
public:
    static constexpr float kSlideSeconds = 1.0f;

    std::vector<engine::Ref<BoardGameStep>> tutorialStep;
    std::vector<engine::Ref<engine::Text>> textStepList;
    std::int32_t stepCount = 0;
    std::int32_t stepIndex = 0;
    engine::Ref<engine::RectTransform> textRect;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::RectTransform> parentRect;
    engine::Ref<DiceScript> diceScript;
    engine::Ref<SnakeAndLadder::Character> character;
    engine::Ref<engine::GameObject> characterStartPosition;
    engine::Ref<BoardGameManager> manager; // the board whose points the steps show
    bool canNext = false;

    SnakeAndLadder::Character* Character() const { return character.get(); }
    void Character(SnakeAndLadder::Character* value);

    void NextStep();
    void SetGameObject();
    void InitTutorial(bool isActive);
    engine::Vector2 WorldPositionToAnchor(engine::Vector3 worldPosition) const;
    // The pointer and the text placed by the screen's aspect (width by height).
    void Place(float aspect);

protected:
    void Start() override;

private:
    BoardGameStep* Current() const;
    void ShowCurrent(bool shown);
    engine::Vector3 Point(std::int32_t index) const;
};
