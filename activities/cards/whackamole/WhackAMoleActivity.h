#pragma once
#include "learning/ActivityBehaviour.h"

namespace WhackAMole {

// The game component of the whack-a-mole template: it fetches the game's
// content, records its words, plays the first listed set and, once the
// manager has paid the gems, celebrates and moves the lesson on.
class WhackAMoleActivity : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override;

private:
    void EndGame();
};

} // namespace WhackAMole
