#pragma once
#include "activities/frame/SceneCardActivity.h"

// The whack-a-mole scene's activity component; a game opened from a home cell
// finds its game through the cell and gets no activity.
class SceneWhackAMoleActivity : public SceneCardActivity {
protected:
    bool NoActivityInHomeMode() const override { return true; }
};
