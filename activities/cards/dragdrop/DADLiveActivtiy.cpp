/*
 * Plays one drag-and-drop set against the class countdown. Init collects the components on this
 * object, reads the set from its JSON text and has it converted; the rest of the start (slots,
 * loading, clock) waits for the conversion's callback. From there the game ends either through the
 * manager's finish event or through the timer's time-out. Both ways stop the clock, hide the
 * repeat button, clear the audio, show the result and then clear the game's content.
 */
#include "activities/cards/dragdrop/DADLiveActivtiy.h"
#include "activities/cards/dragdrop/DADActivity.h"
#include "activities/cards/dragdrop/DADGameManager.h"
#include "activities/frame/RectMapperHandler.h"

#include "activities/frame/live/LiveGameEntry.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

namespace {

// Looked up anew on each call and null without a live entry or its timer, so callers test the
// pointer before use.
TimeAtkManager* Countdown() {
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    return entry && entry->timeAtkManager ? entry->timeAtkManager.get() : nullptr;
}

void ShowResult() {
    if (LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance()) entry->ShowResult();
}

} // namespace

void DADLiveActivtiy::Init(LiveGameData liveData) {
    gameData = std::move(liveData);
    if (!DADManager) DADManager = GetComponent<DADGameManager>();
    _dadActivity = GetComponent<DADActivity>();
    _rectMapperHandler = GetComponent<RectMapperHandler>();
    if (!_rectMapperHandler) _rectMapperHandler = gameObject()->AddComponent<RectMapperHandler>();
    RectMapperHandler& handler = *_rectMapperHandler;
    handler.buttonTemp = buttonTemp;
    handler.isCreateFinger = false;
    handler.is_repeat_able = false;
    const auto set = engine::JsonUtility::FromJson<RawGameStructure>(gameData.game_data);
    if (!set || !_dadActivity || !DADManager) {
        engine::Debug::LogError("[DADLiveActivtiy] the class game is not a drag-and-drop set");
        return;
    }
    gamedata = *set;
    _dadActivity->rect = _rectMapperHandler;
    // The converted set arrives through a callback, which BindTo ties to this component because it
    // uses its members.
    _dadActivity->ConverttoOldStruc(gamedata, engine::BindTo(this, [this](DADRawGameData converted) {
                                        DADManager->Init();
                                        _dadActivity->GameReady();
                                        // Subscribed before PrepareData starts the loading, so no
                                        // finish can come ahead of the listener.
                                        DADManager->OnFinishEvent.Add(this, [this] { CompleteEvent(); });
                                        // The slots go under the manager's card layer, or under
                                        // this object when no layer is set.
                                        _rectMapperHandler->LoadingDataSpawn(
                                            gamedata.rectEvent,
                                            DADManager->cardParent ? DADManager->cardParent->transform() : transform(),
                                            false, std::nullopt, 0, 0, 0);
                                        DADManager->PrepareData(false, engine::JsonUtility::ToJson(converted));
                                        if (TimeAtkManager* timer = Countdown()) {
                                            timer->StartTime(gameData.game_duration);
                                            // Listeners left on the shared timer are dropped
                                            // first, so a time-out reaches this game alone.
                                            timer->OnOverTimeAtk.RemoveAll();
                                            timer->OnOverTimeAtk.Add(this, [this] { ForceCompleteEvent(); });
                                        }
                                    }));
}

void DADLiveActivtiy::StopEndRoutine() {
    if (endCoroutine) StopCoroutine(endCoroutine);
    endCoroutine = {};
}

void DADLiveActivtiy::CompleteEvent() {
    // A repeated finish restarts the delay instead of leaving two routines that would each show
    // the result.
    StopEndRoutine();
    endCoroutine = StartCoroutine(EndRoutine());
}

engine::IEnumerator DADLiveActivtiy::EndRoutine() {
    if (TimeAtkManager* timer = Countdown()) timer->StopTimeAtk();
    if (_rectMapperHandler) _rectMapperHandler->ShowRepeat(false);
    if (DADManager) DADManager->ClearAudioClip();
    // The clock is stopped ahead of this wait so that time does not run out during the delay.
    co_await engine::WaitForSeconds(endGameDelay);
    // The result destroys this game's template: what follows it keeps to locals.
    engine::Ref<RectMapperHandler> handler = _rectMapperHandler;
    ShowResult();
    if (handler) handler->clearGameContent(true);
}

// A pending EndRoutine is cancelled first; otherwise it would show the result again after its
// delay.
void DADLiveActivtiy::ForceCompleteEvent() {
    StopEndRoutine();
    if (TimeAtkManager* timer = Countdown()) timer->StopTimeAtk();
    if (_rectMapperHandler) _rectMapperHandler->ShowRepeat(false);
    if (DADManager) DADManager->ClearAudioClip();
    // Taken before ShowResult for the same reason as in EndRoutine, and tested afterwards because
    // the handler may be gone by then.
    engine::Ref<RectMapperHandler> handler = _rectMapperHandler;
    ShowResult();
    if (handler) handler->clearGameContent(true);
}
