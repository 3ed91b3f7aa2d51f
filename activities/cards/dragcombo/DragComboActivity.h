#pragma once
#include "activities/cards/dragcombo/DragComboData.h"

#include "activities/frame/GameActivity.h"
#include "activities/frame/SceneCardActivity.h"

namespace DragCombo {

// The wrapper of the drag-combo scene: it always passes the activity on.
class SceneDragComboActivity : public SceneCardActivity {};

// The drag combo in a lesson: it plays the first listed set and ends the
// activity when the game finishes. It makes no type and id check of its own
// and records no words (its sets teach none). The lesson's pause menu and
// skip button come from the lesson component beside it on the template; no
// lesson video plays.
class DragComboActivity : public ActivityFrame::GameActivity<DragComboData> {
protected:
    void Prepare() override;
    bool ChecksTypeAndId() const override { return false; }
    void Play(std::vector<DragComboData> sets) override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;
};

} // namespace DragCombo
