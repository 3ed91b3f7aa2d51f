/*
 * Joins a picture game to the live class. Setup readies the handler, then StartCountdown hooks the
 * class timer and the handler's completion, and either of them leads to EndEvent. Setup has to run
 * first, since StartCountdown returns early without a handler.
 */
#include "activities/frame/LivePictureGame.h"
#include "activities/frame/RectMapperHandler.h"

#include "activities/frame/live/LiveGameEntry.h"

#include "engine/core/GameObject.h"

RectMapperHandler& LivePictureGame::Setup() {
    _rectMapperHandler = gameObject()->GetComponent<RectMapperHandler>();
    if (!_rectMapperHandler) _rectMapperHandler = gameObject()->AddComponent<RectMapperHandler>();
    RectMapperHandler& handler = *_rectMapperHandler;
    handler.isQuestionEnd = true;
    handler.is_repeat_able = false;
    handler.buttonTemp = buttonTemp;
    return handler;
}

void LivePictureGame::StartCountdown() {
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    if (entry && entry->timeAtkManager) {
        TimeAtkManager& timer = *entry->timeAtkManager;
        timer.StartTime(gameData.game_duration);
        // Listeners of an earlier start go first, or one timeout would force the end more than
        // once.
        timer.OnOverTimeAtk.RemoveAll();
        timer.OnOverTimeAtk.Add(this, [this] { ForceCompleteEvent(); });
    }
    if (!_rectMapperHandler) return;
    _rectMapperHandler->OnEventCompleted.RemoveAll();
    _rectMapperHandler->OnEventCompleted.Add([this] { CompleteEvent(); });
}

void LivePictureGame::CompleteEvent() {
    // A second completion within the delay starts the wait afresh, so the result is not shown
    // twice.
    if (endRoutine_) StopCoroutine(endRoutine_);
    endRoutine_ = StartCoroutine(EndAfterDelay());
}

engine::IEnumerator LivePictureGame::EndAfterDelay() {
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    if (entry && entry->timeAtkManager) entry->timeAtkManager->StopTimeAtk();
    if (_rectMapperHandler) _rectMapperHandler->ShowRepeat(false);
    co_await engine::WaitForSeconds(endGameDelay);
    EndEvent();
}

void LivePictureGame::ForceCompleteEvent() {
    // An end still waiting out its delay is dropped, or EndEvent would run again after this one.
    if (endRoutine_) StopCoroutine(endRoutine_);
    endRoutine_ = {};
    if (_rectMapperHandler) _rectMapperHandler->ShowRepeat(false);
    EndEvent();
}

void LivePictureGame::EndEvent() {
    if (LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance()) entry->ShowResult();
}
