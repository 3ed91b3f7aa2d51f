#pragma once
#include "activities/frame/SceneCardActivity.h"

// The scene component of the tap story's scene: it creates the story's
// template, giving it no activity when the story was opened from a home cell.
class SceneTapStoryActivity : public SceneCardActivity {
protected:
    bool NoActivityInHomeMode() const override { return true; }
};
