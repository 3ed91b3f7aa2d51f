/*
 * Prepares the playground's story-game lessons: Load copies them out of the shared activity store,
 * so Number can write positions into the caller's list.
 */
#include "learning/StoryGameLessons.h"

#include "learning/ActivityDataManager.h"

#include "backend/storage/PlayerDataManager.h"

#include "engine/json/JsonUtility.h"

namespace StoryGameLessons {

std::vector<std::string> ParsePlayed(const std::optional<std::string>& reply) {
    if (!reply) return {};
    auto played = engine::JsonUtility::FromJson<std::vector<std::string>>(*reply);
    // Text that cannot be parsed ends up the same as an empty array, so a caller cannot tell the
    // two apart.
    return played ? std::move(*played) : std::vector<std::string>{};
}

engine::Task<std::optional<std::vector<LessonInfo>>> Load() {
    ActivityDataManager* store = ActivityDataManager::Instance();
    const bool loaded = co_await store->Init(false, false);
    if (!loaded) co_return std::nullopt;
    // Set only after a successful load; a failed one leaves the play mode as it was.
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::PLAYGROUND;
    const std::vector<LessonInfo>* lessons = store->GetStoryLessonInfo(ActivityDataManager::PlaygroundStoryType::GAME);
    co_return lessons ? *lessons : std::vector<LessonInfo>{};
}

void Number(std::vector<LessonInfo>& lessons) {
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        auto& activities = lessons[i].activities;
        // The second activity of the third lesson gets {0, 2, 1}.
        for (std::size_t j = 0; j < activities.size(); ++j)
            activities[j].structure = {0, static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)};
    }
}

} // namespace StoryGameLessons
