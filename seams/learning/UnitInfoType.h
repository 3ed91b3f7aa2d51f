#pragma once
#include "engine/text/EnumNames.h"

// The kind of content the child is playing. The stored player record keeps
// it, so it lives below the learning path's data; `ActivityDataManager`
// names it `ActivityDataManager::UnitInfoType`.
enum class ActivityUnitInfoType {
    LEARNING_PATH = 0,
    PLAYGROUND = 1,
    LIVE_CLASS = 2,
    DAILY_QUEST = 3,
    ONE_CLICK = 4,
};
ENGINE_ENUM_NAMES(ActivityUnitInfoType, {ActivityUnitInfoType::LEARNING_PATH, "LEARNING_PATH"},
                  {ActivityUnitInfoType::PLAYGROUND, "PLAYGROUND"}, {ActivityUnitInfoType::LIVE_CLASS, "LIVE_CLASS"},
                  {ActivityUnitInfoType::DAILY_QUEST, "DAILY_QUEST"}, {ActivityUnitInfoType::ONE_CLICK, "ONE_CLICK"})
