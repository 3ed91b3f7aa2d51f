#pragma once
#include "learning/entry/ActivityItem.h"

#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
} // namespace engine

// The entry of one conversation activity in the mini-chat panel's activity
// grid: an activity button with the activity's icon and title, a mark when
// the child has played it, and the download badge of its videos. Its play
// picture shows once every video of the activity is on the device. A tap
// is the activity button's: a download confirmation, the start of the
// activity, or only the "ClickGo" sound while its download runs.
class ChatRoomItem : public ActivityItem {
public:
    // Set on the template.
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::Image> playImage;
    engine::Ref<engine::GameObject> played_icon;
    engine::Ref<engine::Text> m_text;

    const ActivityInfo& Info() const { return info; }
    // Shows the activity at the position its structure holds.
    void Setup(const ActivityInfo& activity);
    void Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityIndex) override;
    // Gives the icon's texture back to the media cache.
    void Reset();

protected:
    void OnDestroy() override;
};
