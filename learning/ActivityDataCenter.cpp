/*
 * Holds the units of the loaded levels by level index and keeps their completion counts. A load
 * asks the server for the level's range, numbers the activities, stores the units and then calls
 * back, so a callback can already read them. The counts are derived from the activity store's list
 * of completed ids and are recalculated on request.
 */
#include "learning/ActivityDataCenter.h"

#include "backend/net/VorlexNetworkManager.h"
#include "learning/ActivityDataManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>

void ActivityDataCenter::Awake() {
    // A second instance leaves here, before it is made to survive scene changes.
    if (Instance() != this) return;
    engine::Object::DontDestroyOnLoad(gameObject());
    // One unit for each StoryDataType value, so that 0 and 1 are valid indexes before any story
    // has arrived.
    storyDatas.assign(2, UnitInfo{});
}

// The callback runs at once when the level is held, and otherwise after a good answer. A level out
// of range, a missing network manager or an unreadable answer logs an error and does not call
// back, so a caller must not count on it.
void ActivityDataCenter::LoadLearningPathData(std::int32_t levelIndex, bool isReset, std::function<void()> callback) {
    if (!isReset && learningPathDatas.find(levelIndex) != learningPathDatas.end()) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    const auto& mappings = ActivityDataManager::Instance()->LevelMappings();
    auto* net = VorlexNetworkManager::Instance();
    if (levelIndex < 0 || levelIndex >= static_cast<std::int32_t>(mappings.size()) || !net) {
        engine::Debug::LogError("LoadMaster LearningPath: no level " + std::to_string(levelIndex));
        return;
    }
    const auto& mapping = mappings[static_cast<std::size_t>(levelIndex)];
    ++loadingCount;
    // The second number is a length: a level from 10 to 25 passes 10 and 15.
    net->GetMasterLearningPathByRange(mapping.startIndex, mapping.endIndex - mapping.startIndex,
                                      engine::BindTo(this, [this, levelIndex, callback](std::string answer) {
                                          // Lowered before the answer is parsed, so an unreadable
                                          // answer does not leave the load counted as running.
                                          --loadingCount;
                                          auto units = engine::JsonUtility::FromJson<std::vector<UnitInfo>>(answer);
                                          if (!units) {
                                              engine::Debug::LogError("LoadMaster LearningPath: " + units.error());
                                              return;
                                          }
                                          engine::Debug::Log("LoadMaster LearningPath:" +
                                                             std::to_string(units->size()));
                                          // Runs on through the whole level: lessons of 3 and 2
                                          // activities get 0 to 2 and 3 to 4.
                                          std::int32_t sequence = 0;
                                          for (auto& unit : *units)
                                              for (auto& lesson : unit.lessons)
                                                  for (auto& activity : lesson.activities)
                                                      activity.sequenceIndex = sequence++;
                                          learningPathDatas.insert_or_assign(levelIndex, std::move(*units));
                                          QuorSafetyAction::SafeInvoke(callback);
                                      }));
}

// The pointer leads into the stored map, so fetch it again after a load instead of keeping it.
std::vector<UnitInfo>* ActivityDataCenter::GetLearningPathData(std::int32_t levelIndex) {
    auto found = learningPathDatas.find(levelIndex);
    return found == learningPathDatas.end() ? nullptr : &found->second;
}

void ActivityDataCenter::CalculateCompleteActivity() {
    const auto& completed = ActivityDataManager::Instance()->UserActivitysData();
    auto isCompleted = [&](const ActivityInfo& activity) {
        return std::find(completed.begin(), completed.end(), activity.Id()) != completed.end();
    };
    for (auto& [level, units] : learningPathDatas) {
        for (auto& unit : units) {
            unit.lessonComplete = 0;
            for (auto& lesson : unit.lessons) {
                lesson.activityComplete =
                    static_cast<std::int32_t>(std::count_if(lesson.activities.begin(), lesson.activities.end(), isCompleted));
                // A lesson without activities counts as complete, since 0 equals 0.
                if (lesson.activityComplete == static_cast<std::int32_t>(lesson.activities.size())) ++unit.lessonComplete;
            }
            if (unit.lessons.empty()) continue;
            unit.lessons.back().isEndOfLesson = true;
            unit.lessons.back().isLastAndComplete = unit.lessonComplete == static_cast<std::int32_t>(unit.lessons.size());
        }
    }
}

void ActivityDataCenter::ForceDestroy() { engine::Object::Destroy(gameObject()); }
