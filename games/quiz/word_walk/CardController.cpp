/*
 * Moves an answer card under the pointer, works out which slot it lies in and plays its status
 * animations. Presses go to the MovementController, which also supplies the mode, the other cards
 * and the answer order. Update follows the pointer only while the card is held in drag mode, then
 * compares the slot with that order. Without a controller the card neither follows nor counts as
 * correctly placed.
 */
#include "games/quiz/word_walk/CardController.h"
#include "games/quiz/word_walk/MovementController.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/Animator.h"

#include <cmath>

namespace WordWalk {
namespace {

// A held card floats this far in front of its row.
constexpr float kHeldDepth = 0.1f;

void CardTurn(CardController& card, const char* name) {
    if (auto* animator = card.GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

} // namespace

void CardController::Start() { OriginPos = transform()->localPosition(); }

void CardController::SetUp(const QuestionsData::Answers& answer) {
    if (answer.img_uri.empty()) return;
    auto* download = DownloadFuntion::Instance();
    if (!download) return;
    download->LoadTexture(answer.img_uri, engine::BindTo(this, [this](std::shared_ptr<engine::Texture2D> texture) {
                              if (texture && imageRenderer && imageRenderer->material())
                                  imageRenderer->material()->mainTexture(std::move(texture));
                          }));
}

// Wait animates this card alone. In tap mode, False marks this card wrong and resets the other
// clicked cards not marked wrong; in drag mode it changes nothing. True sends OnAttack to the
// cards not marked wrong, in tap mode just the clicked ones.
void CardController::SetCardStatus(QuestionStatus status) {
    if (status == QuestionStatus::Wait) return CardTurn(*this, "IsCorrect");
    const bool tapMode = mc && !mc->IsCanDrag;
    if (status == QuestionStatus::False) {
        if (!tapMode) return;
        isWrongAnswer = true;
        CardTurn(*this, "IsWrong");
    }
    if (!mc) return;
    for (CardController* card : mc->Cards())
        if (card != this || status == QuestionStatus::True)
            if ((card->wasClicked || !tapMode) && !card->isWrongAnswer)
                CardTurn(*card, status == QuestionStatus::True ? "OnAttack" : "OnReset");
}

void CardController::AttachCardToMouse() {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* row = transform()->parent();
    if (!camera || !row) return;
    // The plane of the row, a little in front of it, seen from the camera.
    const engine::Vector3 plane = row->TransformPoint({0.0f, 0.0f, -kHeldDepth});
    // ScreenToWorldPoint takes the distance along the camera's forward axis, not the straight-line
    // distance, so the offset is projected onto that axis.
    const float depth = engine::Vector3::Dot(plane - camera->transform()->position(), camera->transform()->forward());
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector3 local = row->InverseTransformPoint(camera->ScreenToWorldPoint({pointer.x, pointer.y, depth}));
    transform()->localPosition(mc && mc->IsFreePosition ? local : engine::Vector3{local.x, 0.0f, -kHeldDepth});
}

void CardController::Update() {
    if (isMouseDown && mc && mc->IsCanDrag) AttachCardToMouse();
    // Truncation rounds toward zero: x = 2.5 gives 2.27 and so slot 2, while x between -1.1 and
    // 1.1 gives slot 0.
    order = static_cast<std::int32_t>(std::trunc(transform()->localPosition().x / kSlotWidth));
    // A negative Index turns into a huge size_t and fails the bounds test before the order is
    // read.
    IsCorrectOrder = mc && static_cast<std::size_t>(Index) < mc->answerOrder.size() &&
                     order == mc->answerOrder[static_cast<std::size_t>(Index)];
}

void CardController::OnMouseDown() {
    if (mc) mc->PressCard(*this);
}

void CardController::OnMouseUp() {
    if (mc) mc->ReleaseCard(*this);
}

} // namespace WordWalk
