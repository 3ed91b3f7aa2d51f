#pragma once
#include "activities/cards/whackamole/WhackAMoleData.h"

#include "activities/frame/GameActivity.h"

namespace WhackAMole {

// The game component of the whack-a-mole template: it plays the first listed
// set and, once the manager has paid the gems, celebrates and moves the lesson on.
class WhackAMoleActivity : public ActivityFrame::GameActivity<WhackAMoleData> {
protected:
    void Prepare() override;
    void Play(std::vector<WhackAMoleData> sets) override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;
};

} // namespace WhackAMole
