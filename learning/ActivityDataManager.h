#pragma once

// The learning-path data of the child. For now it declares what the stored
// player data refers to: the kind of content being played.
class ActivityDataManager {
public:
    enum class UnitInfoType {
        LEARNING_PATH = 0,
        PLAYGROUND = 1,
        LIVE_CLASS = 2,
        DAILY_QUEST = 3,
        ONE_CLICK = 4,
    };
};
