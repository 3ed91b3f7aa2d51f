#pragma once
#include "home/islands/NewTopicItemElement.h"
#include "home/islands/SquarePooledLayout.h"
#include "home/newhome/TopicGroupData.h"

#include "engine/core/Coroutine.h"

// The horizontal row of islands, one per topic.
class IslandsLayoutController : public SquarePooledLayout<TopicGroupData, NewTopicItemElement> {
public:
    static constexpr float kSnapDelay = 0.1f;

    // After a short wait, scrolls so that the island at `index` starts the
    // view; the last island titled like the child's current topic wins over
    // `index`. The index may be the count itself (one past the last island).
    void Snap(int index);

private:
    engine::IEnumerator SnapAfterDelay(int index);
};
