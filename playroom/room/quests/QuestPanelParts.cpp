/*
 * Gives the quest panels their shared access to the tracker, to downloaded pictures, reward
 * numbers, the chat setting and the click sound.
 */
#include "playroom/room/quests/QuestPanelParts.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UiSound.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

namespace Zerezore3V::UIDaily {

QuestDataManager& Tracker() {
    QuestDataManager& tracker = *QuestDataManager::Instance();
    // Runs on each call, so callers need no start order of their own.
    tracker.Init();
    return tracker;
}

void LoadPicture(const engine::MonoBehaviour* owner, engine::Image* image, const std::string& uri) {
    if (uri.empty() || !image) return;
    image->color({0.0f, 0.0f, 0.0f, 0.0f});
    // Held as a Ref so the callback can tell whether the image still exists; the raw pointer could
    // not.
    const engine::Ref<engine::Image> target(image);
    DownloadFuntion::Instance()->LoadSprite(uri,
                                            engine::BindTo(owner, [target](std::shared_ptr<engine::Sprite> sprite) {
                                                if (!target) return;
                                                target->sprite(std::move(sprite));
                                                target->color({1.0f, 1.0f, 1.0f, 1.0f});
                                            }));
}

std::string IntText(const RewardData& reward) {
    const auto value = ReadData<RewardData::IntData>(reward.data);
    return value ? std::to_string(value->value) : std::string{};
}

bool AiChatEnabled() {
    // Until a configuration is live the chat counts as off and Instance() is not touched.
    if (!GameConfig::IsLive()) return false;
    const auto& playroom = GameConfig::Instance()->Config().playroom;
    return playroom && playroom->enable_ai_chat;
}

void PlayClick() { QuorUI::PlayNamedSound("Click"); }

} // namespace Zerezore3V::UIDaily
