#pragma once
#include "backend/storage/IAccount.h"
#include "foundation/core/Singleton.h"
#include "learning/UnitInfo.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <vector>

// The loaded units of every level and the playground's two story units. The
// shared instance survives scene changes.
class ActivityDataCenter : public Singleton<ActivityDataCenter>, public IAccount {
public:
    enum class StoryDataType { Game = 0, Video = 1 };

    engine::OrderedMap<std::int32_t, std::vector<UnitInfo>> learningPathDatas;
    std::vector<UnitInfo> storyDatas;
    std::int32_t loadingCount = 0;

    // Fetches the level's units unless they are held (or isReset), numbers
    // their activities over the level and calls back.
    void LoadLearningPathData(std::int32_t levelIndex, bool isReset, std::function<void()> callback);
    // The level's units, or none when it is not loaded.
    std::vector<UnitInfo>* GetLearningPathData(std::int32_t levelIndex);
    std::vector<UnitInfo>& GetStoryData() { return storyDatas; }
    // Recounts the completed activities and lessons of every loaded level and
    // marks each unit's last lesson.
    void CalculateCompleteActivity();
    void ForceDestroy() override;

protected:
    void Awake() override;
};
