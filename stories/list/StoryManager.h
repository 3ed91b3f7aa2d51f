#pragma once
#include "learning/UnitInfo.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string>
#include <vector>

class StoryItem;
class StoryTagButton;

// The story list of the playground: one button per story activity, made
// once from the lessons of the current story unit, and a row of tag buttons
// that shows only the activities of the lessons of one name ("All": every
// activity). The scene that shows the list makes the tags.
class StoryManager : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> tagContener;
    engine::ObjectTemplate prefabTagBtn;
    engine::Ref<engine::Transform> itemContener;
    engine::ObjectTemplate prefabItemBtn;

    std::vector<engine::Ref<StoryTagButton>> buttonTagList;
    std::vector<LessonInfo> lessonInfoGameList;

    // The list's entry: the first call takes the lessons of the current story
    // type and makes their buttons; later calls change nothing.
    void InitStory();
    virtual void InitTopicTool() {}
    // One button per activity, lesson by lesson; the story type is the unit.
    virtual void LoadDataFromServer(std::int32_t typeStoryToUnit);
    void CreateStoryItem(const ActivityInfo& activity, std::int32_t unit, std::int32_t lesson,
                         std::int32_t activityIndex, const std::string& tagGroup);
    void CreateButtonTag(const std::string& name);
    void SelectFirstTag();
    void UnSelectAllTag();
    // Shows the activities of the lessons named tagName and hides the others.
    void LoadItem(const std::string& tagName);
    void EnableAllItem();

private:
    // Logs the titles of the activities a tag shows.
    void LogShown(const std::string& tagName) const;

    std::vector<engine::Ref<StoryItem>> items;
};

// The list of the story games.
class StoryGameManager : public StoryManager {};
