/*
 * Scrolls the islands row to one topic in two stages. Snap picks the index at once from the row's
 * data and the current topic, and a coroutine then waits, turns the index into a content offset
 * and refreshes the pooled elements.
 */
#include "home/islands/IslandsLayoutController.h"

#include "learning/HomeDataCenter.h"

#include "engine/core/Debug.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <string>

void IslandsLayoutController::Snap(int index) {
    if (const HomeTopicData* current = HomeDataCenter::Instance()->TopicData())
        for (int i = 0; i < TotalElementsCount(); ++i)
            if ((*Data)[static_cast<std::size_t>(i)].title == current->title) index = i;
    StartCoroutine(SnapAfterDelay(index));
}

engine::IEnumerator IslandsLayoutController::SnapAfterDelay(int index) {
    co_await engine::WaitForSeconds(kSnapDelay);
    // Clamped after the wait, against the count the row has by then.
    index = std::clamp(index, 0, TotalElementsCount());
    engine::Debug::Log("index " + std::to_string(index));
    float size = 0.0f;
    for (int i = 0; i < index; ++i) {
        size += ElementSize;
        engine::Debug::Log("sizePerEle " + engine::ToString(size));
    }
    engine::Debug::Log("size " + engine::ToString(size));
    engine::Vector3 position = ScrollRect->content()->localPosition();
    // Content moves left to reveal later islands: with ElementSize 1000, index 2 gives x = -2000.
    position.x = -size;
    ScrollRect->content()->localPosition(position);
    UpdateContent();
    UpdateActiveElements();
}
