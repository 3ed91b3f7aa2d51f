/*
 * Walks the child through the board one step at a press, by showing a step's pointer and text and
 * moving the piece and pointer to points the board manager recorded. Start counts the steps and
 * wires the Next button to NextStep, which hides the old step, advances stepIndex and shows the
 * new one. stepIndex selects the step, its text and its board point alike, and canNext blocks
 * presses while a step is still moving. Once the steps run out, NextStep hands over to the dice
 * and puts the piece on its start position.
 */
#include "playroom/games/boardgame/BoardGameTutorial.h"
#include "playroom/games/boardgame/BoardCharacter.h"
#include "playroom/games/boardgame/BoardGameManager.h"
#include "playroom/games/boardgame/DiceScript.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The pointer's and the text's anchored places by the screen's aspect, widest first.
struct Placing {
    float aspectFrom;
    engine::Vector2 pointer;
    engine::Vector2 text;
};
constexpr Placing kPlacings[] = {
    {2.3f, {0.0f, 108.0f}, {0.0f, 250.0f}},
    {1.7f, {0.0f, 125.0f}, {0.0f, 280.0f}},
    {0.0f, {0.0f, 247.0f}, {0.0f, 395.0f}},
};
constexpr std::int32_t kLastPointStep = 5;

} // namespace

void BoardGameTutorial::Character(SnakeAndLadder::Character* value) { character = value; }

void BoardGameTutorial::Start() {
    // In school mode the last step is left out, so six steps become five.
    stepCount = static_cast<std::int32_t>(tutorialStep.size()) - (BoardGameManager::SchoolMode() ? 1 : 0);
    if (nextButton)
        nextButton->onClick().AddListener(this, [this] {
            // Here true means a step is still under way, so a second press is dropped until
            // NextStep clears the flag.
            if (canNext) return;
            canNext = true;
            NextStep();
        });
    if (worldCamera) Place(worldCamera->aspect());
}

void BoardGameTutorial::Place(float aspect) {
    for (const Placing& placing : kPlacings) {
        if (aspect < placing.aspectFrom) continue;
        if (BoardGameStep* step = Current(); step && step->stepPostionPoint)
            step->stepPostionPoint->anchoredPosition(placing.pointer);
        if (textRect) textRect->anchoredPosition(placing.text);
        return;
    }
}

BoardGameStep* BoardGameTutorial::Current() const {
    if (stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= tutorialStep.size()) return nullptr;
    return tutorialStep[static_cast<std::size_t>(stepIndex)].get();
}

void BoardGameTutorial::ShowCurrent(bool shown) {
    if (BoardGameStep* step = Current()) step->gameObject()->SetActive(shown);
    // The text list is checked against its own size, so it may be shorter than the list of steps.
    if (stepIndex >= 0 && static_cast<std::size_t>(stepIndex) < textStepList.size() &&
        textStepList[static_cast<std::size_t>(stepIndex)])
        textStepList[static_cast<std::size_t>(stepIndex)]->gameObject()->SetActive(shown);
}

engine::Vector3 BoardGameTutorial::Point(std::int32_t index) const {
    if (!manager || index < 0 || static_cast<std::size_t>(index) >= manager->stepPositionList.size()) return {};
    return manager->stepPositionList[static_cast<std::size_t>(index)];
}

void BoardGameTutorial::NextStep() {
    // Hiding comes before the increment because ShowCurrent works on whatever stepIndex names at
    // that moment.
    ShowCurrent(false);
    ++stepIndex;
    if (stepIndex >= stepCount) {
        if (diceScript) {
            if (diceScript->hand) diceScript->hand->SetActive(true);
            diceScript->isClicked = false;
        }
        if (nextButton) nextButton->gameObject()->SetActive(false);
        if (character && characterStartPosition)
            character->transform()->position(characterStartPosition->transform()->position());
        return;
    }
    SetGameObject();
    if (stepIndex > kLastPointStep) return;
    // Step n shows point n - 1, since step 0 has no point on the board.
    const engine::Vector3 point = Point(stepIndex - 1);
    engine::RectTransform* pointer = Current() ? Current()->stepPostionPoint.get() : nullptr;
    // Even steps slide from the previous point to their own: step 2 starts the pointer at point 0
    // and ends at point 1. Odd steps jump straight to theirs.
    if (stepIndex % 2 == 0) {
        if (pointer) pointer->anchoredPosition(WorldPositionToAnchor(Point(stepIndex - 2)));
        if (character)
            QuorTweenEctensions::TweenTranfrom(character->transform(), Quor::Ttype::Position, EasingType::Linear,
                                               character->transform()->position(), point, kSlideSeconds, 0.0f, nullptr);
        // Next opens again when the pointer arrives, or at once if there is no pointer to wait
        // for.
        auto arrived = engine::BindTo(this, [this] { canNext = false; });
        if (!pointer) return arrived();
        QuorTweenEctensions::TweenRectTrans(pointer, Quor::Rtype::AnchoredPosition, EasingType::Linear,
                                            pointer->anchoredPosition(), WorldPositionToAnchor(point), kSlideSeconds,
                                            0.0f, arrived);
        return;
    }
    if (character) character->transform()->position(point);
    if (pointer) pointer->anchoredPosition(WorldPositionToAnchor(point));
    canNext = false;
}

void BoardGameTutorial::SetGameObject() { ShowCurrent(true); }

void BoardGameTutorial::InitTutorial(bool isActive) {
    if (nextButton) nextButton->gameObject()->SetActive(isActive);
    if (BoardGameStep* step = Current(); step && step->stepPostionPoint)
        step->stepPostionPoint->gameObject()->SetActive(isActive);
    if (stepIndex >= 0 && static_cast<std::size_t>(stepIndex) < textStepList.size() &&
        textStepList[static_cast<std::size_t>(stepIndex)])
        textStepList[static_cast<std::size_t>(stepIndex)]->gameObject()->SetActive(isActive);
}

engine::Vector2 BoardGameTutorial::WorldPositionToAnchor(engine::Vector3 worldPosition) const {
    if (!worldCamera || !parentRect) return {};
    const engine::Vector3 viewport = worldCamera->WorldToViewportPoint(worldPosition);
    const engine::Vector2 size = parentRect->rect().size();
    // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
    // parent's centre. In a parent 1000 wide, viewport x 0.75 gives 750 - 500 = 250, and 0.5 gives
    // 0.
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}
