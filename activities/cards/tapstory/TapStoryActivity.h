#pragma once
#include "activities/cards/tapstory/TapStoryData.h"

#include "activities/frame/GameActivity.h"

#include <vector>

// Loads a tap story into the scene's page: the first set of the game's
// sub_id_list goes to TapStory::TapStoryManager, and once the story is complete
// the trainer celebrates and the lesson goes on. The template's lesson
// component beside it brings the pause menu, the skip button and the screen
// that never dims; the story plays no video.
class TapStoryActivity : public ActivityFrame::GameActivity<TapStory::TapStoryData> {
protected:
    bool CelebratesEnd() const override { return true; }
    void Play(std::vector<TapStory::TapStoryData> sets) override;
    void OnEnd() override;
};
