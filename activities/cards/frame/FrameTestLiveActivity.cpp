/*
 * Runs one live-class round and ends it by one of two routes. Init parses the content, generates
 * the game and starts the countdown, then waits for two events. The handler's completion goes
 * through CompleteEvent and a delayed coroutine, the countdown's end goes through
 * ForceCompleteEvent, and both meet in EndEvent. They share endRoutine_, which lets the
 * countdown's end cancel a pending delay.
 */
#include "activities/cards/frame/FrameTestLiveActivity.h"
#include "activities/cards/frame/FrameTestActivity.h"
#include "activities/cards/frame/RectMapperHandler.h"

#include "liveclass/records/LiveGameEntry.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

void FrameTestLiveActivity::Init(LiveGameData data) {
    gameData = std::move(data);
    _game = gameObject()->GetComponent<FrameTestActivity>();
    _rectMapperHandler = gameObject()->GetComponent<RectMapperHandler>();
    if (!_rectMapperHandler) _rectMapperHandler = gameObject()->AddComponent<RectMapperHandler>();
    RectMapperHandler& handler = *_rectMapperHandler;
    handler.isQuestionEnd = true;
    handler.is_repeat_able = false;
    handler.buttonTemp = buttonTemp;
    const auto set = engine::JsonUtility::FromJson<FrameTestData>(gameData.game_data);
    // Unreadable content or a missing game component ends Init here, before the countdown starts
    // and before listeners are added.
    if (!set || !_game) {
        engine::Debug::LogError("[FrameTestLiveActivity] the class game is not a content set");
        return;
    }
    _game->Generate(handler, *set, nullptr);
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    if (entry && entry->timeAtkManager) {
        TimeAtkManager& timer = *entry->timeAtkManager;
        timer.StartTime(gameData.game_duration);
        timer.OnOverTimeAtk.RemoveAll();
        // The timer belongs to the live entry, not to this object, so the listener tests a Ref
        // before calling back.
        engine::Ref<FrameTestLiveActivity> self(this);
        overTime_ = timer.OnOverTimeAtk.Add([self] {
            if (self) self->ForceCompleteEvent();
        });
    }
    handler.OnEventCompleted.RemoveAll();
    handler.OnEventCompleted.Add([this] { CompleteEvent(); });
}

void FrameTestLiveActivity::CompleteEvent() {
    if (endRoutine_) StopCoroutine(endRoutine_);
    endRoutine_ = StartCoroutine(EndAfterDelay());
}

engine::IEnumerator FrameTestLiveActivity::EndAfterDelay() {
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    // The countdown stops before the delay, or it could run out meanwhile and call
    // ForceCompleteEvent.
    if (entry && entry->timeAtkManager) entry->timeAtkManager->StopTimeAtk();
    if (_rectMapperHandler) _rectMapperHandler->ShowRepeat(false);
    co_await engine::WaitForSeconds(endGameDelay);
    EndEvent();
}

void FrameTestLiveActivity::ForceCompleteEvent() {
    // Stopping the pending delay keeps EndEvent from running a second time.
    if (endRoutine_) StopCoroutine(endRoutine_);
    endRoutine_ = {};
    if (_rectMapperHandler) _rectMapperHandler->ShowRepeat(false);
    EndEvent();
}

void FrameTestLiveActivity::EndEvent() {
    if (LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance()) entry->ShowResult();
}

void FrameTestLiveActivity::OnDestroy() {
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    if (entry && entry->timeAtkManager) entry->timeAtkManager->OnOverTimeAtk.Remove(overTime_);
}
