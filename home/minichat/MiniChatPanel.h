#pragma once
#include "learning/UnitInfo.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace newLearningPath {

class MCActivityGridController;
class MCLessonGridController;

// The mini-chat page of the home scene: the lessons of the playground's
// story-game unit as a grid and, once one is chosen, the grid of its
// activities. The data is loaded once per life of the panel; whether a
// lesson was open is kept across scene loads, so coming back from an
// activity shows the activities of the active lesson again.
class MiniChatPanel : public Singleton<MiniChatPanel> {
public:
    // The topic bar above the grids, set by the subsystem that owns the topic
    // bar: empty it, and append a topic (a localisation key) with its action.
    static inline std::function<void()> resetTopics;
    static inline std::function<void(const std::string& key, std::function<void()> action)> setTopic;

    // A lesson's activities were shown last.
    static inline bool lastSelect = false;

    // Set in the scene.
    engine::Ref<MCLessonGridController> lessonGridController;
    engine::Ref<MCActivityGridController> activityGridController;

    // The lessons shown; none until loaded.
    std::shared_ptr<std::vector<LessonInfo>> lessonInfoGameList;
    // Ids of the story games the child has played.
    std::vector<std::string> userActivitysData;

    // Loads the lessons and the played games unless they are loaded.
    void Initiate();
    // Shows the activities of the lesson (nothing for none).
    void SelectLesson(const LessonInfo* lesson);
    bool IsPlayed(const std::string& id) const;
    // Numbers every activity by its lesson and its place in it.
    void PrepareData();
    // Shows the lesson grid under the "MiniChat" topic.
    void LessonSetup();

protected:
    void Start() override;

private:
    engine::Task<void> OnUserStoryGame(std::optional<std::string> reply);
    void BackToLessons();
};

} // namespace newLearningPath
