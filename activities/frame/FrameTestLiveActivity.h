#pragma once
#include "activities/frame/LivePictureGame.h"

#include "engine/core/Ref.h"

class FrameTestActivity;

// The frame's test game in a live class.
class FrameTestLiveActivity : public LivePictureGame {
public:
    void Init(LiveGameData data) override;

private:
    engine::Ref<FrameTestActivity> _game;
};
