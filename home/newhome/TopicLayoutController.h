#pragma once
#include "home/newhome/TopicGroupData.h"
#include "home/newhome/TopicItemElement.h"

#include "foundation/ui/PooledLayoutController.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

#include <vector>

// The vertical list of topics: one element per topic, each as tall as its
// groups, and a snap to the current topic.
class TopicLayoutController
    : public Assets::Scripts::PooledScrollList::PooledLayoutController<TopicGroupData, TopicItemElement> {
    using Base = Assets::Scripts::PooledScrollList::PooledLayoutController<TopicGroupData, TopicItemElement>;

public:
    // Size of a topic in the list: its groups' rows and the title.
    static constexpr float kGroupSize = 100.0f;
    static constexpr float kTitleSize = 85.0f;
    static constexpr float kListEnd = 25.0f;
    static constexpr float kSnapDelay = 0.1f;

    std::vector<float> ElementSizeList;
    float minElement = 3.4028235e38f;
    float maxElement = -3.4028235e38f;
    float sumElement = 0.0f;
    float spaceElementSize = 0.0f;
    engine::Event<int> OnIndexVisible;  // the first topic in view, after each re-layout
    float calllayout = 0.0f;

    void Initialize(const std::vector<TopicGroupData>& topics);
    static float CalculateItemSize(const std::vector<HomeGroupData>& groups);
    // Scrolls to the current topic of the home data, or to `index` when no
    // topic of `data` carries its title.
    void Snap(int index, const std::vector<TopicGroupData>& data);
    void UpdateContent() override;
    int GetIndexVisibleInScrollArea() const;
    float GetCountSizeElement(int count) const;
    void AdjustSpaceElement(float size) override;

private:
    engine::IEnumerator SnapAfterDelay(int index);
};
