#pragma once
#include "learning/entry/ActivityItem.h"

#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
} // namespace engine

namespace MiniChat {

// The button of one activity in the side panel: the activity button with
// its icon, a mark when the child has played it and the download badge of
// its videos. A tap is the activity button's (download check, then the start).
class MCActivityItem : public ActivityItem {
public:
    // Set on the template.
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> played_icon;

    const ActivityInfo& Info() const { return info; }
    // Shows the activity at the position its structure holds.
    void Setup(const ActivityInfo& value);
    void Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityPos) override;
    // Gives the icon's texture back to the media cache.
    void Reset() { ReleaseIcon(); }

protected:
    void OnDestroy() override;
};

} // namespace MiniChat
