#pragma once
#include "home/newhome/TopicGroupData.h"

#include "foundation/ui/PooledElement.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
class VerticalLayoutGroup;
} // namespace engine

// One topic of the topic list: its title row and one row per group.
class TopicItemElement : public Assets::Scripts::PooledScrollList::PooledElement<TopicGroupData> {
public:
    static constexpr float kWidth = 334.0f;
    static constexpr float kTitleHeight = 50.0f;

    // Shows a group in a row made from cellPanel (row, group, index, topic
    // percent); set by the subsystem that owns the topic selection's rows.
    static inline std::function<void(engine::GameObject*, const HomeGroupData&, std::int32_t, float)> setupCell;

    // Set on the element's template.
    engine::Ref<engine::Text> topicTxt;
    engine::ObjectTemplate cellPanel;  // a group row
    engine::ObjectTemplate titleCell;  // the title row
    engine::Ref<engine::GameObject> lockGroupObj;
    std::int32_t cellHeight = 85;

    TopicGroupData Data() const override { return _data; }
    void Data(const TopicGroupData& value) override {
        _data = value;
        Setup(value);
    }

    // The element's vertical layout, added when missing.
    engine::VerticalLayoutGroup* Layout();
    void Setup(const TopicGroupData& topic);
    engine::GameObject* CreateTitleCell(engine::Transform* parent) { return CreateRow(titleCell, parent); }
    engine::GameObject* CreateCell(engine::Transform* parent) { return CreateRow(cellPanel, parent); }

    // The rows made by the last set-up.
    const std::vector<engine::Ref<engine::GameObject>>& activeObj() const { return _activeObj; }

private:
    engine::GameObject* CreateRow(const engine::ObjectTemplate& row, engine::Transform* parent);

    TopicGroupData _data;
    engine::Ref<engine::VerticalLayoutGroup> _layout;
    std::vector<engine::Ref<engine::GameObject>> _activeObj;
};
