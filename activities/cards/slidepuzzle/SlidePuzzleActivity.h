#pragma once
#include "activities/cards/slidepuzzle/SlidePuzzleData.h"

#include "learning/ActivityBehaviour.h"

// The slide puzzle's component on its template: fetches the game's sets, plays
// the first of its sub_id_list and ends the activity once the picture is whole.
class SlidePuzzleActivity : public ActivityBehaviour {
public:
    ActivityInfo activityInfo;

    void Init(ActivityInfo info) override;

private:
    void Play(const SlidePuzzle::SlidePuzzleData& set);

    bool listening_ = false;
};
