#include "home/newhome/TopicLayoutController.h"

#include "learning/HomeDataCenter.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <memory>
#include <string>

void TopicLayoutController::Initialize(const std::vector<TopicGroupData>& topics) {
    calllayout = LayoutSpacing;
    ElementSizeList.clear();
    sumElement = 0.0f;
    minElement = 3.4028235e38f;
    maxElement = -3.4028235e38f;
    for (const TopicGroupData& topic : topics) {
        const float size = CalculateItemSize(topic.cellsData);
        ElementSizeList.push_back(size);
        minElement = std::min(minElement, size);
        maxElement = std::max(maxElement, size);
        sumElement += size;
    }
    Data = std::make_shared<std::vector<TopicGroupData>>(topics);
    LastElementsCulledAbove = -1;
    sumElement += kListEnd;
    ResetPosition();
    UpdateContent();
    UpdateActiveElements();
}

float TopicLayoutController::CalculateItemSize(const std::vector<HomeGroupData>& groups) {
    return static_cast<float>(groups.size()) * kGroupSize + kTitleSize;
}

void TopicLayoutController::UpdateContent() {
    if (!ScrollRect) return;
    ScrollRect->content()->SetSizeWithCurrentAnchors(ScrollAxis(), sumElement);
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

int TopicLayoutController::GetIndexVisibleInScrollArea() const {
    const engine::Vector3 content = ScrollRect->content()->localPosition();
    float position = IsVertical() ? content.y : -content.x;
    if (Padding) position -= IsVertical() ? Padding->top() : Padding->left();
    for (std::size_t i = 0; i < ElementSizeList.size(); ++i) {
        position -= ElementSizeList[i];
        if (position < 0.0f) return static_cast<int>(i);
    }
    return 0;
}

float TopicLayoutController::GetCountSizeElement(int count) const {
    float sum = 0.0f;
    for (int i = 0; i < count && i < static_cast<int>(ElementSizeList.size()); ++i) sum += ElementSizeList[i];
    return sum;
}

void TopicLayoutController::AdjustSpaceElement(float size) {
    Base::AdjustSpaceElement(size);
    if (!_spaceElement) return;
    auto* rect = _spaceElement->GetComponent<engine::RectTransform>();
    engine::Vector2 delta = rect->sizeDelta();
    if (IsVertical()) {
        delta.y = _spaceElement->minHeight();
        spaceElementSize = delta.y;
    } else {
        delta.x = _spaceElement->minWidth();
        spaceElementSize = delta.x;
    }
    rect->sizeDelta(delta);
}

void TopicLayoutController::Snap(int index, const std::vector<TopicGroupData>& data) {
    if (!data.empty()) {
        const HomeTopicData* current = HomeDataCenter::Instance()->TopicData();
        for (int i = static_cast<int>(data.size()) - 1; i >= 0 && current; --i) {
            if (data[static_cast<std::size_t>(i)].title == current->title) {
                index = i;
                break;
            }
        }
    }
    StartCoroutine(SnapAfterDelay(index));
}

engine::IEnumerator TopicLayoutController::SnapAfterDelay(int index) {
    co_await engine::WaitForSeconds(kSnapDelay);
    index = std::clamp(index, 0, static_cast<int>(ElementSizeList.size()));
    engine::Debug::Log("index " + std::to_string(index));
    float size = 0.0f;
    for (int i = 0; i < index; ++i) {
        size += ElementSizeList[static_cast<std::size_t>(i)];
        engine::Debug::Log("sizePerEle " + engine::ToString(size));
    }
    engine::Debug::Log("size " + engine::ToString(size));
    engine::Vector3 position = ScrollRect->content()->localPosition();
    position.y = size;
    ScrollRect->content()->localPosition(position);
    UpdateContent();
    UpdateActiveElements();
}
