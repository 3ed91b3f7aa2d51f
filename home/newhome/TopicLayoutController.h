#pragma once
#include "home/newhome/TopicGroupData.h"
#include "home/newhome/TopicItemElement.h"

#include "foundation/ui/PooledVariableLayoutController.h"

#include "engine/core/Coroutine.h"

#include <vector>

// The vertical list of topics: one element per topic, each as tall as its
// groups, and a snap to the current topic.
class TopicLayoutController
    : public Assets::Scripts::PooledScrollList::PooledVariableLayoutController<TopicGroupData, TopicItemElement> {
    using Base = Assets::Scripts::PooledScrollList::PooledVariableLayoutController<TopicGroupData, TopicItemElement>;

public:
    // Size of a topic in the list: its groups' rows and the title.
    static constexpr float kGroupSize = 100.0f;
    static constexpr float kTitleSize = 85.0f;
    static constexpr float kListEnd = 25.0f;
    static constexpr float kSnapDelay = 0.1f;

    float calllayout = 0.0f;

    void Initialize(const std::vector<TopicGroupData>& topics);
    static float CalculateItemSize(const std::vector<HomeGroupData>& groups);
    // Scrolls to the current topic of the home data, or to `index` when no
    // topic of `data` carries its title.
    void Snap(int index, const std::vector<TopicGroupData>& data);

protected:
    // The content's local position: its y, or minus its x on a horizontal list.
    float ContentPosition() const override;
    // The content is as long as the topics and the list's end, with no padding added.
    void SizeContent() override;

private:
    engine::IEnumerator SnapAfterDelay(int index);
};
