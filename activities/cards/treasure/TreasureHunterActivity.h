#pragma once
#include "activities/frame/SceneCardActivity.h"

#include "learning/ActivityBehaviour.h"

#include "activities/frame/live/LiveGameBehavior.h"

// The wrapper of the treasure-hunt scene; opened from a home cell it gives
// its game no activity.
class SceneTreasureActivity : public SceneCardActivity {
protected:
    bool NoActivityInHomeMode() const override { return true; }
};

// The treasure hunt in a lesson: it fetches the game's sets, records their
// words, plays the last listed one and ends the activity when it is done.
class TreasureHunterActivity : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override;

private:
    void OnCompleted();
};

// The treasure hunt in a live class: one set against the class countdown;
// the last find stops the countdown and shows the result at once.
class TreasureHunterLiveActivity : public LiveGameBehavior {
public:
    void Init(LiveGameData data) override;
    void EndEvent();
};
