#pragma once
#include "activities/frame/SceneCardActivity.h"

// The slide puzzle scene's component: opened from a home cell it passes no
// activity, and the puzzle finds its game through the cell.
class SceneSlidePuzzleActivity : public SceneCardActivity {
protected:
    bool NoActivityInHomeMode() const override { return true; }
};
