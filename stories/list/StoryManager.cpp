/*
 * Makes the story buttons and tag buttons from templates and filters the story buttons by tag.
 * InitStory copies the lessons and creates one item per activity, each marked with its lesson's
 * name; a tag's click then comes back to LoadItem or EnableAllItem, which only switch items on and
 * off. Items and tags are held as references and checked before use, since their objects can be
 * destroyed.
 */
#include "stories/list/StoryManager.h"

#include "stories/list/StoryItem.h"
#include "stories/list/StoryTagButton.h"

#include "learning/ActivityDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

void StoryManager::InitStory() {
    InitTopicTool();
    // The filled list itself marks the work as done, so a call that found no lessons lets the next
    // one look again. InitTopicTool runs on every call.
    if (!lessonInfoGameList.empty()) return;
    ActivityDataManager* store = ActivityDataManager::Instance();
    const ActivityDataManager::PlaygroundStoryType type = store->StoryType();
    if (const std::vector<LessonInfo>* lessons = store->GetStoryLessonInfo(type)) lessonInfoGameList = *lessons;
    LoadDataFromServer(static_cast<std::int32_t>(type));
}

// Passes the positions in the two lists, from 0, as lesson and activity numbers, so their order
// must stay that of the stored lessons.
void StoryManager::LoadDataFromServer(std::int32_t typeStoryToUnit) {
    for (std::size_t i = 0; i < lessonInfoGameList.size(); ++i) {
        const LessonInfo& lesson = lessonInfoGameList[i];
        for (std::size_t j = 0; j < lesson.activities.size(); ++j)
            CreateStoryItem(lesson.activities[j], typeStoryToUnit, static_cast<std::int32_t>(i),
                            static_cast<std::int32_t>(j), lesson.name);
    }
}

void StoryManager::CreateStoryItem(const ActivityInfo& activity, std::int32_t unit, std::int32_t lesson,
                                   std::int32_t activityIndex, const std::string& tagGroup) {
    engine::GameObject* copy = engine::Object::Instantiate(prefabItemBtn, itemContener.get());
    auto* item = copy ? copy->GetComponent<StoryItem>() : nullptr;
    if (!item) return;
    // The item is filled before it is activated and listed; a copy without a StoryItem is left out
    // of the list.
    item->tagGroup = tagGroup;
    item->manager = this;
    item->Setup(activity, unit, lesson, activityIndex);
    copy->SetActive(true);
    items.emplace_back(item);
}

void StoryManager::CreateButtonTag(const std::string& name) {
    engine::GameObject* copy = engine::Object::Instantiate(prefabTagBtn, tagContener.get());
    auto* tag = copy ? copy->GetComponent<StoryTagButton>() : nullptr;
    if (!tag) return;
    tag->manager = this;
    tag->SetTag(name);
    buttonTagList.emplace_back(tag);
    copy->SetActive(true);
}

void StoryManager::SelectFirstTag() {
    // Colours the tag without filtering; the filter runs on a click only.
    if (!buttonTagList.empty() && buttonTagList.front()) buttonTagList.front()->Select();
}

void StoryManager::UnSelectAllTag() {
    for (const auto& tag : buttonTagList)
        if (tag) tag->UnSelect();
}

void StoryManager::LoadItem(const std::string& tagName) {
    // The names must match exactly, including case. Lessons that share a name are shown together.
    for (const auto& item : items)
        if (item) item->gameObject()->SetActive(item->tagGroup == tagName);
    LogShown(tagName);
}

void StoryManager::EnableAllItem() {
    for (const auto& item : items)
        if (item) item->gameObject()->SetActive(true);
    LogShown("All");
}

void StoryManager::LogShown(const std::string& tagName) const {
    std::string titles;
    // Reads each item's own active flag, so it has to run after the loop that sets the flags.
    for (const auto& item : items)
        if (item && item->gameObject()->activeSelf()) titles += (titles.empty() ? "" : ", ") + item->info.title;
    engine::Debug::Log("[StoryManager] " + tagName + ": " + titles);
}
