#pragma once
#include "learning/UnitInfo.h"

#include <cstdint>

// What every game's scene component offers the activity manager: take the
// activity, start (in place when isStay), end.
class IActivity {
public:
    virtual ~IActivity() = default;
    virtual void Init(ActivityInfo activityInfo) = 0;
    virtual void StartActivity(bool isStay) = 0;
    virtual void EndActivity() = 0;
};

// Games that react to the clips of a video lesson.
class IActivityEvent {
public:
    virtual ~IActivityEvent() = default;
    virtual void Init() = 0;
    virtual void OnStartEvent(std::int32_t index) = 0;
    virtual void OnEndEvent(std::int32_t index) = 0;
};
