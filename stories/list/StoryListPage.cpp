/*
 * Opens the story list when its scene starts: it sets the story type, waits for the lessons, then
 * has the list make its items and tags.
 */
#include "stories/list/StoryListPage.h"

#include "stories/list/StoryManager.h"

#include "learning/ActivityDataManager.h"
#include "learning/StoryGameLessons.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"

#include <algorithm>
#include <string>
#include <vector>

void StoryListPage::Start() {
    UniversalBack::Instance()->ShowButton(engine::BindTo(this, [] {
        if (UniversalBack::IsLive()) UniversalBack::Instance()->HideButton();
        if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
    }));
    StartTask(Open());
}

engine::Task<void> StoryListPage::Open() {
    // Set before InitStory, which reads this type to choose its lessons.
    ActivityDataManager::Instance()->StoryType(ActivityDataManager::PlaygroundStoryType::GAME);
    const auto lessons = co_await StoryGameLessons::Load();
    // Hidden before the check below, so a failed load does not leave the loading screen up.
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (!lessons || !list) co_return;
    list->InitStory();
    std::vector<std::string> tags{"All"};
    // Lessons named A, B, A give the tags All, A, B; a lesson named "All" gets no tag of its own.
    for (const LessonInfo& lesson : list->lessonInfoGameList)
        if (std::find(tags.begin(), tags.end(), lesson.name) == tags.end()) tags.push_back(lesson.name);
    std::string shown;
    for (const std::string& tag : tags) {
        list->CreateButtonTag(tag);
        shown += (shown.empty() ? "" : ", ") + tag;
    }
    // This only colours the tag; the items were all made active, which already matches "All".
    list->SelectFirstTag();
    engine::Debug::Log("[StoryList] tags: " + shown);
}
