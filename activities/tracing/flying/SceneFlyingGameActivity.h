#pragma once
#include "activities/frame/SceneCardActivity.h"

// The flying game scene's activity component: it creates the game's template
// and hands it the activity; a game opened from a home cell gets none.
class SceneFlyingGameActivity : public SceneCardActivity {
public:
    void StartActivity(bool) override {}
    void EndActivity() override {}

protected:
    bool NoActivityInHomeMode() const override { return true; }
};
