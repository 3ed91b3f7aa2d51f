#pragma once
#include "activities/frame/LivePictureGame.h"

#include "engine/core/Ref.h"

class TapActivity;

// The tap game in a live class (teacher action "play_tts"): one content set,
// taps counting as soon as the buttons exist, against the class countdown.
class TapLiveActivity : public LivePictureGame {
public:
    void Init(LiveGameData data) override;

private:
    engine::Ref<TapActivity> _tapActivity;
};
