#include "home/playground/ChatRoomItem.h"

#include "home/minichat/MiniChatPanel.h"

#include "learning/ActivityDataManager.h"
#include "learning/download/VideoProgressTracker.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <utility>

namespace {

// Where the download badge sits on the entry.
constexpr float kBadgeOffsetY = 75.4f;
constexpr float kBadgeDrop = 10.0f;

} // namespace

void ChatRoomItem::OnDestroy() {
    Reset();
    ActivityItem::OnDestroy();
}

void ChatRoomItem::Setup(const ActivityInfo& activity) {
    Setup(activity, activity.structure[0], activity.structure[1], activity.structure[2]);
}

void ChatRoomItem::Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityPos) {
    Reset();
    ActivityItem::Setup(std::move(activity), unit, lesson, activityPos);

    if (lockObj) lockObj->SetActive(false);
    if (playImage)
        playImage->enabled(ActivityDataManager::Instance()->GetAvaliableVideoLinks(unit, lesson, activityIndex).empty());

    auto* tracker = GetComponent<VideoProgressTracker>();
    if (!tracker) tracker = gameObject()->AddComponent<VideoProgressTracker>();
    // A badge left from the activity the entry showed before is that activity's.
    if (tracker->progressObj && (tracker->unitIndex != unit || tracker->lessonIndex != lesson ||
                                 tracker->activityIndex != activityIndex)) {
        engine::Object::Destroy(tracker->progressObj->gameObject());
        tracker->progressObj = {};
    }
    tracker->Setup(unit, lesson, activityIndex, 0.0f, kBadgeOffsetY, false, 1.0f);
    if (tracker->progressObj)
        if (auto* badge = dynamic_cast<engine::RectTransform*>(tracker->progressObj->transform()))
            badge->anchoredPosition(badge->anchoredPosition() - engine::Vector2{0.0f, kBadgeDrop});
    engine::Ref<ChatRoomItem> self(this);
    tracker->OnDownloadFinish = [self] {
        if (!self) return;
        if (self->playImage) self->playImage->enabled(true);
        if (self->m_btn) self->m_btn->interactable(true);
    };

    if (!info.icon.empty() && iconImg) {
        iconImg->color(engine::Color::white());
        engine::Ref<engine::Image> icon = iconImg;
        DownloadFuntion::Instance()->LoadSprite(info.icon, [icon](std::shared_ptr<engine::Sprite> sprite) {
            if (icon) icon->sprite(std::move(sprite));
        });
    }

    if (played_icon) {
        newLearningPath::MiniChatPanel* panel = newLearningPath::MiniChatPanel::Instance();
        played_icon->SetActive(panel && panel->IsPlayed(info.Id()));
    }
    if (m_text) m_text->text(info.title);
}

void ChatRoomItem::Reset() {
    if (!iconImg || !iconImg->sprite() || !iconImg->sprite()->texture()) return;
    if (DownloadFuntion::IsLive()) DownloadFuntion::Instance()->RemoveAsset(iconImg->sprite()->texture()->name());
    iconImg->sprite(nullptr);
}
