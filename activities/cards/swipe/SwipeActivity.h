#pragma once
#include "activities/cards/swipe/SwipeJsonList.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class SwipeManager;

// The swipe game's component on its template: plays the first set of the
// game's sub_id_list and ends the activity when the last card is answered.
class SwipeActivity : public ActivityFrame::GameActivity<SwipeJsonList> {
public:
    engine::Ref<SwipeManager> swipeManager; // set on the template

protected:
    bool Opens() const override;
    std::optional<std::string> Faulty(const std::vector<SwipeJsonList>& sets) const override;
    void Play(std::vector<SwipeJsonList> sets) override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;

private:
    void LoadMusic(const std::string& link, std::function<void()> done);
};
