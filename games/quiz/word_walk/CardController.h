#pragma once
#include "games/quiz/word_walk/QuestionsData.h"
#include "games/quiz/word_walk/WordWalkMessage.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <cstdint>

namespace WordWalk {

class MovementController;

// One answer card on the question board: its picture, its home position in the
// row, the slot it sits in, and its presses, which it hands to the controller.
class CardController : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    // Cards are this far apart in their row (the card's width and the gap).
    static constexpr float kSlotWidth = 1.1f;

    bool wasClicked = false;
    engine::Vector3 OriginPos;
    std::int32_t Index = 0;
    engine::Ref<engine::MeshRenderer> imageRenderer; // set on the template
    std::int32_t order = 0;                          // the slot it sits in
    bool isWrongAnswer = false;
    bool isMouseDown = false;
    bool IsCorrectOrder = false;
    engine::Ref<MovementController> mc;

    // Loads the answer's picture onto the card's material.
    void SetUp(const QuestionsData::Answers& answer);
    // The card's animation for the status of its answer.
    void SetCardStatus(QuestionStatus status);
    // The held card follows the pointer in front of its row.
    void AttachCardToMouse();
    void SetAttachCard() { isMouseDown = true; }

    void OnMouseDown() override;
    void OnMouseUp() override;

protected:
    void Start() override;
    void Update() override;
};

} // namespace WordWalk
