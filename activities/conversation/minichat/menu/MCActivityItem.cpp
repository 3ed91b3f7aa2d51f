/*
 * Fills one activity button in the side panel. Each Setup first releases the icon of the activity
 * shown before, lets the base class take the new data, then sets the lock, the download badge, the
 * icon and the played mark. Destruction releases the icon too, ahead of the base class's own
 * teardown.
 */
#include "activities/conversation/minichat/menu/MCActivityItem.h"

#include "activities/conversation/minichat/menu/MiniChatPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"

#include <utility>

namespace MiniChat {

void MCActivityItem::OnDestroy() {
    Reset();
    ActivityItem::OnDestroy();
}

void MCActivityItem::Setup(const ActivityInfo& value) {
    // The activity's structure must hold at least three numbers, read here as unit, lesson and
    // position.
    Setup(value, value.structure[0], value.structure[1], value.structure[2]);
}

void MCActivityItem::Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityPos) {
    Reset();
    ActivityItem::Setup(std::move(activity), unit, lesson, activityPos);
    if (lockObj) lockObj->SetActive(false);
    engine::Button* button = m_btn.get();
    ShowDownloadBadge(engine::BindTo(button, [button] { button->interactable(true); }));
    LoadIcon();
    if (played_icon) played_icon->SetActive(MiniChatPanel::IsPlayed(info.Id()));
}

} // namespace MiniChat
