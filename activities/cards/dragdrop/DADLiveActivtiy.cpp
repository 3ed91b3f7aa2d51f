#include "activities/cards/dragdrop/DADLiveActivtiy.h"
#include "activities/cards/dragdrop/DADActivity.h"
#include "activities/cards/dragdrop/DADGameManager.h"
#include "activities/frame/RectMapperHandler.h"

#include "activities/frame/live/LiveGameEntry.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

namespace {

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
    engine::Ref<DADLiveActivtiy> self(this);
    _dadActivity->ConverttoOldStruc(gamedata, [self](DADRawGameData converted) {
        if (!self) return;
        self->DADManager->Init();
        self->_dadActivity->GameReady();
        self->DADManager->OnFinishEvent.Add([self] {
            if (self) self->CompleteEvent();
        });
        self->_rectMapperHandler->LoadingDataSpawn(
            self->gamedata.rectEvent,
            self->DADManager->cardParent ? self->DADManager->cardParent->transform() : self->transform(), false,
            std::nullopt, 0, 0, 0);
        self->DADManager->PrepareData(false, engine::JsonUtility::ToJson(converted));
        if (TimeAtkManager* timer = Countdown()) {
            timer->StartTime(self->gameData.game_duration);
            timer->OnOverTimeAtk.RemoveAll();
            self->overTime_ = timer->OnOverTimeAtk.Add([self] {
                if (self) self->ForceCompleteEvent();
            });
        }
    });
}

void DADLiveActivtiy::StopEndRoutine() {
    if (endCoroutine) StopCoroutine(endCoroutine);
    endCoroutine = {};
}

void DADLiveActivtiy::CompleteEvent() {
    StopEndRoutine();
    endCoroutine = StartCoroutine(EndRoutine());
}

engine::IEnumerator DADLiveActivtiy::EndRoutine() {
    if (TimeAtkManager* timer = Countdown()) timer->StopTimeAtk();
    if (_rectMapperHandler) _rectMapperHandler->ShowRepeat(false);
    if (DADManager) DADManager->ClearAudioClip();
    co_await engine::WaitForSeconds(endGameDelay);
    // The result destroys this game's template: what follows it keeps to locals.
    engine::Ref<RectMapperHandler> handler = _rectMapperHandler;
    ShowResult();
    if (handler) handler->clearGameContent(true);
}

void DADLiveActivtiy::ForceCompleteEvent() {
    StopEndRoutine();
    if (TimeAtkManager* timer = Countdown()) timer->StopTimeAtk();
    if (_rectMapperHandler) _rectMapperHandler->ShowRepeat(false);
    if (DADManager) DADManager->ClearAudioClip();
    engine::Ref<RectMapperHandler> handler = _rectMapperHandler;
    ShowResult();
    if (handler) handler->clearGameContent(true);
}

void DADLiveActivtiy::OnDestroy() {
    if (TimeAtkManager* timer = Countdown()) timer->OnOverTimeAtk.Remove(overTime_);
}
