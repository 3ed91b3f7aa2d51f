#pragma once
#include "learning/entry/ActivityItem.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

class StoryManager;

// The button of one story activity: the activity button with a play sign
// that shows once the activity's videos are on the device, and the icon of
// the activity when it has one (else the template's picture stays).
class StoryItem : public ActivityItem {
public:
    std::string tagGroup; // the name of the lesson it belongs to
    // Set on the template.
    engine::Ref<engine::Image> playImage;
    engine::Ref<StoryManager> manager;

    void Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityIndex) override;
    void OnBlockClick();
};
