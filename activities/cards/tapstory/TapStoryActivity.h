#pragma once
#include "learning/video/LessonActivity.h"

// Loads a tap story into the scene's page: the first set of the game's
// sub_id_list goes to TapStory::TapStoryManager, and once the story is complete
// the trainer celebrates and the lesson goes on. The lesson part only brings
// the pause menu, the skip button and the screen that never dims; the story
// plays no video.
class TapStoryActivity : public LessonActivity {
public:
    void Init(ActivityInfo activityInfo) override;

protected:
    void OnDestroy() override;

private:
    void OnGameFinish();

    bool listening_ = false;
};
