#pragma once
#include "activities/frame/SceneCardActivity.h"

#include "learning/video/LessonActivity.h"

namespace DragCombo {

// The wrapper of the drag-combo scene: it always passes the activity on.
class SceneDragComboActivity : public SceneCardActivity {};

// The drag combo in a lesson: it fetches the game's sets, plays the first
// listed one and ends the activity when the game finishes. It keeps the
// lesson's pause menu and skip button; no lesson video plays.
class DragComboActivity : public LessonActivity {
public:
    void Init(ActivityInfo activityInfo) override;

private:
    void OnFinish();
};

} // namespace DragCombo
