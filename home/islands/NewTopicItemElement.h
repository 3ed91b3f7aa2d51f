#pragma once
#include "home/newhome/TopicGroupData.h"

#include "foundation/ui/PooledElement.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

// One island of the islands row: the topic's title and one checkpoint per
// group along the island's route.
class NewTopicItemElement : public Assets::Scripts::PooledScrollList::PooledElement<TopicGroupData> {
public:
    // Set on the template.
    engine::Ref<engine::Text> topicTxt;
    engine::ObjectTemplate itemPf;              // one checkpoint, carrying a NavCheckPointItem
    engine::Ref<engine::Transform> routeParent;  // where the checkpoints go; unset: the island itself

    std::vector<engine::Ref<engine::GameObject>> activeObj;

    TopicGroupData Data() const override { return _data; }
    void Data(const TopicGroupData& value) override {
        _data = value;
        Setup(value);
    }

    // The title, then checkpoint i set up with group i.
    void Setup(const TopicGroupData& groupData);
    // The previous topic's checkpoints are destroyed first; a topic without
    // groups leaves the island empty, one with more groups than route points
    // shares points.
    const std::vector<engine::Ref<engine::GameObject>>& CreateCheckPoint(std::int32_t amount);

private:
    TopicGroupData _data;
};
