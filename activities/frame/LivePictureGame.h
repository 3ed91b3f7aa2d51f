#pragma once
#include "activities/frame/live/LiveGameBehavior.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

class RectMapperHandler;

// The live-class side of a game that answers on a picture: one content set,
// taps counting at once, against the class countdown. A finish with time left
// stops the countdown and shows the result endGameDelay seconds later; the
// countdown running out first shows it at once.
class LivePictureGame : public LiveGameBehavior {
public:
    engine::ObjectTemplate buttonTemp; // set on the template

    void CompleteEvent();
    void ForceCompleteEvent();
    void EndEvent();

protected:
    // The handler of the template's own object (added when missing), taking
    // taps at once, its repeat button kept out, with the template's buttons.
    RectMapperHandler& Setup();
    // Starts the class countdown, whose end forces the result, and makes the
    // handler's completion this game's only one.
    void StartCountdown();

    engine::Ref<RectMapperHandler> _rectMapperHandler;

private:
    engine::IEnumerator EndAfterDelay();

    engine::Coroutine endRoutine_;
};
