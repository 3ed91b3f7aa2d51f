#pragma once
#include "liveclass/records/LiveGameBehavior.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

class FrameTestActivity;
class RectMapperHandler;

// The frame's test game in a live class: one content set, taps counting at
// once, against the class countdown. A finish with time left stops the
// countdown and shows the result endGameDelay seconds later; the countdown
// running out first shows it at once.
class FrameTestLiveActivity : public LiveGameBehavior {
public:
    engine::ObjectTemplate buttonTemp; // set on the template

    void Init(LiveGameData data) override;
    void CompleteEvent();
    void ForceCompleteEvent();
    void EndEvent();

protected:
    void OnDestroy() override;

private:
    engine::IEnumerator EndAfterDelay();

    engine::Ref<FrameTestActivity> _game;
    engine::Ref<RectMapperHandler> _rectMapperHandler;
    engine::Coroutine endRoutine_;
    engine::ListenerId overTime_ = 0;
};
