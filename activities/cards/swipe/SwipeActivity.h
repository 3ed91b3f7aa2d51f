#pragma once
#include "activities/cards/swipe/SwipeJsonList.h"

#include "learning/ActivityBehaviour.h"

#include "engine/core/Event.h"

// The swipe game's component on its template: fetches the game's sets, plays
// the first of its sub_id_list and ends the activity when the last card is answered.
class SwipeActivity : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override;

protected:
    void OnDestroy() override;

private:
    void Play(const SwipeJsonList& set);
    void LoadMusic(const std::string& link, std::function<void()> done);
    void End();

    engine::ListenerId completed_ = 0;
    bool listening_ = false;
};
