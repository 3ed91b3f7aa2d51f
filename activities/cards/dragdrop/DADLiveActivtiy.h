#pragma once
#include "activities/cards/dragdrop/RawGameStructure.h"

#include "activities/frame/live/LiveGameBehavior.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

class DADActivity;
class DADGameManager;
class RectMapperHandler;

// The drag-and-drop game in a live class: one set against the class
// countdown. A finish with time left stops the countdown and shows the result
// endGameDelay seconds later; the countdown running out first shows it at once.
class DADLiveActivtiy : public LiveGameBehavior {
public:
    engine::ObjectTemplate buttonTemp; // set on the template
    RawGameStructure gamedata;
    engine::Ref<DADGameManager> DADManager;

    void Init(LiveGameData liveData) override;
    void CompleteEvent();
    void ForceCompleteEvent();

private:
    engine::IEnumerator EndRoutine();
    void StopEndRoutine();

    engine::Ref<DADActivity> _dadActivity;
    engine::Ref<RectMapperHandler> _rectMapperHandler;
    engine::Coroutine endCoroutine;
};
