/*
 * Collects the solved pairs of the connect-node game in a row of slots and reveals them together
 * at the end. InitNodeSlot must create the slots first; each AddCorrectCard then fills the next
 * one with a hidden pair, and SetActiveAtConnenetNodeEndGame shows them all.
 */
#include "activities/cards/match/ConnectNodeCorrect.h"
#include "activities/cards/match/CardDisplay.h"

#include "foundation/utility/RectTransformExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

constexpr float kSlotTilt = 10.0f;
// The pictures overlap more the fewer pairs the row holds.
constexpr float kSpacingTwo = -200.0f;
constexpr float kSpacingThree = -50.0f;
constexpr float kSpacingFour = -35.0f;
// The insets are mirrored between the halves: each picture has the small one on its outer side and
// the large one towards its partner.
constexpr float kOuterInset = 0.1f;
constexpr float kInnerInset = 0.25f;
constexpr engine::Vector2 kPicturePlace{50.0f, 0.0f};

} // namespace

void CardSlot::SetSprite(std::shared_ptr<engine::Sprite> left, std::shared_ptr<engine::Sprite> right,
                         engine::RectTransform*) {
    SetActive(true);
    if (horizontalLayoutGroup) {
        // `pairs` must be set before this call; a number other than 2, 3 or 4 keeps the spacing of
        // the template.
        switch (pairs) {
        case 2: horizontalLayoutGroup->spacing(kSpacingTwo); break;
        case 3: horizontalLayoutGroup->spacing(kSpacingThree); break;
        case 4: horizontalLayoutGroup->spacing(kSpacingFour); break;
        default: break;
        }
    }
    auto* leftHalf = leftObj ? leftObj->GetComponent<engine::RectTransform>() : nullptr;
    auto* rightHalf = rightObj ? rightObj->GetComponent<engine::RectTransform>() : nullptr;
    if (leftCard && leftHalf) RectTransformExtensions::All(leftCard.get(), leftHalf, kOuterInset, kInnerInset, 0, 0);
    if (rightCard && rightHalf)
        RectTransformExtensions::All(rightCard.get(), rightHalf, kInnerInset, kOuterInset, 0, 0);
    // Comes after the insets are applied, so this position is the one that stands.
    if (leftCard) leftCard->anchoredPosition(kPicturePlace);
    if (rightCard) rightCard->anchoredPosition(kPicturePlace);
    if (sprRightImg) sprRightImg->sprite(std::move(right));
    if (sprLeftImg) sprLeftImg->sprite(std::move(left));
    // The pair stays out of sight until the end of the game.
    SetActive(false);
}

void CardSlot::SetActive(bool active) {
    if (leftObj) leftObj->SetActive(active);
    if (rightObj) rightObj->SetActive(active);
}

// Remembers the number even when no slots can be made, since AddCorrectCard passes it on to each
// pair for its spacing.
void ConnectNodeCorrect::InitNodeSlot(int slot) {
    connections = slot;
    if (!prefabSlot || !correctSlot) return;
    for (int i = 0; i < slot; ++i) {
        engine::Debug::Log("InitCorrectSlot:" + std::to_string(slot));
        engine::GameObject* made = engine::Object::Instantiate(prefabSlot, correctSlot.get());
        made->name("Slot:" + std::to_string(i));
        rectList.emplace_back(made->GetComponent<engine::RectTransform>());
    }
}

void ConnectNodeCorrect::AddCorrectCard(CardDisplay* left, CardDisplay* right) {
    // `count` is the index of the next free slot. With three slots a fourth pair is ignored, as is
    // any pair added before InitNodeSlot.
    if (!prefabCardImg || count >= static_cast<int>(rectList.size()) || !rectList[static_cast<std::size_t>(count)])
        return;
    engine::RectTransform* slot = rectList[static_cast<std::size_t>(count)].get();
    engine::GameObject* pair = engine::Object::Instantiate(prefabCardImg, slot);
    auto* rect = pair->GetComponent<engine::RectTransform>();
    RectTransformExtensions::SetAndStretchToParentSize(rect, slot);
    // The tilt, in degrees, is applied after the pair has been stretched to its slot.
    rect->localEulerAngles({0.0f, 0.0f, kSlotTilt});
    if (auto* view = pair->GetComponent<CardSlot>()) {
        imageCardList.emplace_back(view);
        // Has to precede SetSprite, which reads it to choose the spacing.
        view->pairs = connections;
        view->SetSprite(left->GetSprite(), right->GetSprite(), rect);
    }
    ++count;
}

void ConnectNodeCorrect::SetActiveAtConnenetNodeEndGame() {
    for (const auto& view : imageCardList)
        if (view) view->SetActive(true);
    if (auto* image = GetComponent<engine::Image>()) image->enabled(true);
}
