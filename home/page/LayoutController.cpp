#include "home/page/LayoutController.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/Tween.h"
#include "home/newhome/CellGroupAnimateController.h"
#include "home/newhome/ProcessRocket.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>

void LayoutController::Initialize(std::vector<GroupData> pages) {
    ElementSizeList.clear();
    minElement = std::numeric_limits<float>::max();
    maxElement = -std::numeric_limits<float>::max();
    sumElement = 0.0f;
    for (const GroupData& page : pages) {
        const float size = GetSize(page);
        ElementSizeList.push_back(size);
        minElement = std::min(minElement, size);
        maxElement = std::max(maxElement, size);
        sumElement += size;
    }
    Data = std::make_shared<std::vector<GroupData>>(std::move(pages));
    LastElementsCulledAbove = -1;
    ResetPosition();
    UpdateContent();
    UpdateActiveElements();
    ProcessGroupAnimation();
}

float LayoutController::GetSize(const GroupData& page) const {
    engine::Vector2 size;
    switch (page.type) {
    case GroupData::Type::NextBtn: size = {334.0f, 450.0f}; break;
    case GroupData::Type::None: size = cellSize; break;
    default: throw std::out_of_range("GroupData::Type " + std::to_string(static_cast<int>(page.type)));
    }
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

void LayoutController::UpdateContent() {
    if (!ScrollRect) return;
    AdjustContentSize(sumElement);
    const float area = GetScrollAreaSize(ViewPort());
    const int total = TotalElementsCount();
    const int first = GetIndexVisibleInScrollArea();
    int required = static_cast<int>(engine::Mathf::Ceil(area / minElement)) + 1;
    const int culled = first < 0 ? 0 : std::min(first, std::max(0, total - required));
    AdjustSpaceElement(GetCountSizeElement(culled));
    required = std::min(required, total);
    ApplyLayout(required, culled);
    OnIndexVisible.Invoke(first);
}

int LayoutController::GetIndexVisibleInScrollArea() const {
    const engine::Vector2 at = ScrollRect->content()->anchoredPosition();
    float position = IsVertical() ? at.y : -at.x;
    if (Padding) position -= static_cast<float>(IsVertical() ? Padding->top() : Padding->left());
    for (int i = 0; i < static_cast<int>(ElementSizeList.size()); ++i) {
        position -= ElementSizeList[static_cast<std::size_t>(i)];
        if (position < 0.0f) return i;
    }
    return 0;
}

float LayoutController::GetCountSizeElement(int count) const {
    const auto end = ElementSizeList.begin() + std::clamp(count, 0, static_cast<int>(ElementSizeList.size()));
    return std::accumulate(ElementSizeList.begin(), end, 0.0f);
}

void LayoutController::AdjustSpaceElement(float size) {
    PooledLayoutController::AdjustSpaceElement(size);
    if (!_spaceElement) return;
    auto* rect = _spaceElement->rectTransform();
    engine::Vector2 extent = rect->sizeDelta();
    if (IsVertical())
        extent.y = spaceElementSize = _spaceElement->minHeight();
    else
        extent.x = spaceElementSize = _spaceElement->minWidth();
    rect->sizeDelta(extent);
}

void LayoutController::Snap(int index) {
    index = std::clamp(index, 0, static_cast<int>(ElementSizeList.size()));
    auto* content = ScrollRect->content();
    engine::Vector3 at = content->anchoredPosition3D();
    at.x = -GetCountSizeElement(index);
    content->anchoredPosition3D(at);
    UpdateContent();
    UpdateActiveElements();
}

void LayoutController::AnimateSnapLastIndex() {
    engine::Ref<LayoutController> self = this;
    Quor::Tween::Float([self](float value) { if (self) self->TweenNormalized(value); },
                       ScrollRect->horizontalNormalizedPosition(), 1.0f, 0.5f, 0.0f, EasingType::Linear, nullptr);
}

void LayoutController::TweenNormalized(float value) { ScrollRect->horizontalNormalizedPosition(value); }
