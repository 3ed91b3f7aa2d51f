#pragma once
#include "activities/cards/swipe/SwipeJsonList.h"

#include "learning/ActivityBehaviour.h"

#include <functional>
#include <string>

// The swipe game's component on its template: fetches the game's sets, plays
// the first of its sub_id_list and ends the activity when the last card is answered.
class SwipeActivity : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override;

private:
    void Play(const SwipeJsonList& set);
    void LoadMusic(const std::string& link, std::function<void()> done);
    void End();

    bool listening_ = false;
};
