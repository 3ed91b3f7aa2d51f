/*
 * Feeds the pooled list with page sizes, moves it to a page or to its end, and plays the cell
 * group's show and hide. Initialize measures the pages, hands them to the base class and then
 * starts the show animation, whose callback, EndPlayIn, clears the play-in flag on the group's
 * animator. The animator and the rocket are looked up in the scene when they are needed, so the
 * list also works where either is absent.
 */
#include "home/page/LayoutController.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/Tween.h"
#include "home/newhome/CellGroupAnimateController.h"
#include "home/newhome/ProcessRocket.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/OwnerBound.h"

void LayoutController::Initialize(std::vector<GroupData> pages) {
    // Measuring comes first because the next statement moves the pages into the shared list.
    MeasureElements(pages, [this](const GroupData& page) { return GetSize(page); });
    PooledVariableLayoutController::Initialize(std::make_shared<std::vector<GroupData>>(std::move(pages)));
    ProcessGroupAnimation();
}

float LayoutController::GetSize(const GroupData& page) const {
    engine::Vector2 size;
    switch (page.type) {
    case GroupData::Type::NextBtn: size = {334.0f, 450.0f}; break;
    case GroupData::Type::None: size = cellSize; break;
    default: throw std::out_of_range("GroupData::Type " + std::to_string(static_cast<int>(page.type)));
    }
    // With the default cellSize on a horizontal list, a None page takes 600 plus LayoutSpacing and
    // a NextBtn page 334 plus LayoutSpacing.
    return (IsVertical() ? size.y : size.x) + LayoutSpacing;
}

void LayoutController::ProcessGroupAnimation() { ChangeGroupAnimation(true, true, &EndPlayIn, true); }

void LayoutController::EndPlayIn() {
    if (auto* group = engine::Object::FindObjectOfType<CellGroupAnimateController>(true)) group->SetPlayInAnimate(false);
}

void LayoutController::ChangeGroupAnimation(bool isShow, bool fromLeft, std::function<void()> callback,
                                            bool withRocket) {
    auto* group = engine::Object::FindObjectOfType<CellGroupAnimateController>(true);
    if (!group) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    // The returned step keeps only the member pointer and looks the rocket up at each call, so no
    // rocket pointer is held while the animation runs.
    auto rocket = [](void (ProcessRocket::*step)()) {
        return [step] {
            if (auto* found = engine::Object::FindObjectOfType<ProcessRocket>(true)) (found->*step)();
        };
    };
    if (withRocket)
        group->WaitChangeGroupAnimation(isShow, fromLeft, std::move(callback), rocket(&ProcessRocket::UpdateRocket),
                                        rocket(&ProcessRocket::HideRocket));
    else
        group->WaitChangeGroupAnimation(isShow, fromLeft, std::move(callback));
}

float LayoutController::ContentPosition() const {
    const engine::Vector2 at = ScrollRect->content()->anchoredPosition();
    // A horizontal list scrolls forward by moving its content to negative x, so the sign is
    // turned: an x of -600 gives a position of 600.
    return IsVertical() ? at.y : -at.x;
}

void LayoutController::Snap(int index) {
    // An index below the range becomes 0. The element count itself is still accepted, one past the
    // last page.
    index = std::clamp(index, 0, static_cast<int>(ElementSizeList.size()));
    auto* content = ScrollRect->content();
    engine::Vector3 at = content->anchoredPosition3D();
    at.x = -GetCountSizeElement(index);
    content->anchoredPosition3D(at);
    UpdateContent();
    UpdateActiveElements();
}

void LayoutController::AnimateSnapLastIndex() {
    // The tween starts from the present position, so a list already at its end runs from 1 to 1
    // and stays put.
    Quor::Tween::Float(engine::BindTo(this, [this](float value) { TweenNormalized(value); }),
                       ScrollRect->horizontalNormalizedPosition(), 1.0f, 0.5f, 0.0f, EasingType::Linear, nullptr);
}

void LayoutController::TweenNormalized(float value) { ScrollRect->horizontalNormalizedPosition(value); }
