/*
 * Measures each topic by its group count, gives the scroll content the summed length and can jump
 * to the current topic. Snap only picks the index; the move comes after a delay and relies on the
 * sizes that Initialize has measured.
 */
#include "home/newhome/TopicLayoutController.h"

#include "learning/HomeDataCenter.h"

#include "engine/core/Debug.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <memory>
#include <string>

void TopicLayoutController::Initialize(const std::vector<TopicGroupData>& topics) {
    calllayout = LayoutSpacing;
    MeasureElements(topics, [](const TopicGroupData& topic) { return CalculateItemSize(topic.cellsData); });
    // Added after measuring, as SizeContent takes sumElement for the content's whole length.
    sumElement += kListEnd;
    Base::Initialize(std::make_shared<std::vector<TopicGroupData>>(topics));
}

float TopicLayoutController::CalculateItemSize(const std::vector<HomeGroupData>& groups) {
    return static_cast<float>(groups.size()) * kGroupSize + kTitleSize;
}

void TopicLayoutController::SizeContent() {
    ScrollRect->content()->SetSizeWithCurrentAnchors(ScrollAxis(), sumElement);
}

float TopicLayoutController::ContentPosition() const {
    const engine::Vector3 content = ScrollRect->content()->localPosition();
    // Scrolling on moves the content up (y grows) or left (x falls), so the sign is turned for
    // horizontal lists to make both grow.
    return IsVertical() ? content.y : -content.x;
}

void TopicLayoutController::Snap(int index, const std::vector<TopicGroupData>& data) {
    if (!data.empty()) {
        const HomeTopicData* current = HomeDataCenter::Instance()->TopicData();
        // The search runs from the end, so the last of several equal titles wins. Without a
        // current topic or a match, the caller's index stands.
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
    // Adds up the sizes before the target: with 220, 305 and 135, index 2 gives 525, and index 0
    // stays at the top.
    for (int i = 0; i < index; ++i) {
        size += ElementSizeList[static_cast<std::size_t>(i)];
        engine::Debug::Log("sizePerEle " + engine::ToString(size));
    }
    engine::Debug::Log("size " + engine::ToString(size));
    engine::Vector3 position = ScrollRect->content()->localPosition();
    position.y = size;
    ScrollRect->content()->localPosition(position);
    // The content was moved directly, so the shown elements are brought in line with the new
    // position here.
    UpdateContent();
    UpdateActiveElements();
}
