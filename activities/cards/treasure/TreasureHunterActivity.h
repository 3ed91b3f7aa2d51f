#pragma once
#include "activities/cards/treasure/CardLabel.h"

#include "activities/frame/GameActivity.h"
#include "activities/frame/SceneCardActivity.h"
#include "activities/frame/live/LiveGameBehavior.h"

// The wrapper of the treasure-hunt scene; opened from a home cell it gives
// its game no activity.
class SceneTreasureActivity : public SceneCardActivity {
protected:
    bool NoActivityInHomeMode() const override { return true; }
};

// The treasure hunt in a lesson: its answer is one object holding the sets;
// it plays the last listed set and ends the activity when it is done.
class TreasureHunterActivity : public ActivityFrame::GameActivity<CardLabel> {
protected:
    bool Opens() const override;
    void Prepare() override;
    std::optional<std::vector<CardLabel>> ReadSets(const std::string& reply) const override;
    void Play(std::vector<CardLabel> sets) override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;
};

// The treasure hunt in a live class: one set against the class countdown;
// the last find stops the countdown and shows the result at once.
class TreasureHunterLiveActivity : public LiveGameBehavior {
public:
    void Init(LiveGameData data) override;
    void EndEvent();
};
