#pragma once
#include "learning/ActivityBehaviour.h"

// The scene component of a card game's own scene: it creates the game's
// template and hands it the activity. The wrappers whose games find their game
// through the home cell pass no activity when the game was opened from one.
class SceneCardActivity : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override;

protected:
    // True for the wrappers that pass no activity in home mode.
    virtual bool NoActivityInHomeMode() const { return false; }
};
