/*
 * Binds a conversation activity to its grid entry, releasing the icon before each new setup and on
 * destruction.
 */
#include "home/playground/ChatRoomItem.h"

#include "home/minichat/MiniChatPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

void ChatRoomItem::OnDestroy() {
    Reset();
    ActivityItem::OnDestroy();
}

void ChatRoomItem::Setup(const ActivityInfo& activity) {
    // The structure must hold at least three values, in the order unit, lesson, activity position.
    Setup(activity, activity.structure[0], activity.structure[1], activity.structure[2]);
}

void ChatRoomItem::Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityPos) {
    Reset();
    ActivityItem::Setup(std::move(activity), unit, lesson, activityPos);

    if (lockObj) lockObj->SetActive(false);
    ShowPlayOnceDownloaded(playImage);
    LoadIcon();

    if (played_icon) {
        // The panel keeps the record of played activities; without a panel the mark is hidden.
        newLearningPath::MiniChatPanel* panel = newLearningPath::MiniChatPanel::Instance();
        played_icon->SetActive(panel && panel->IsPlayed(info.Id()));
    }
    if (m_text) m_text->text(info.title);
}

void ChatRoomItem::Reset() { ReleaseIcon(); }
