#pragma once
#include "activities/frame/SceneCardActivity.h"

#include "learning/ActivityBehaviour.h"

#include "activities/frame/live/LiveGameBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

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

protected:
    void OnDestroy() override;

private:
    void OnCompleted();
    engine::Ref<class TreasureHunterManager> manager_;
    engine::ListenerId completed_ = 0;
};

// The treasure hunt in a live class: one set against the class countdown;
// the last find stops the countdown and shows the result at once.
class TreasureHunterLiveActivity : public LiveGameBehavior {
public:
    void Init(LiveGameData data) override;
    void EndEvent();

protected:
    void OnDestroy() override;

private:
    engine::ListenerId overTime_ = 0;
};
