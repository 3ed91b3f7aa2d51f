/*
 * Plays a class game by driving the loading steps of the TapActivity on the same object itself,
 * without its Play or PlaySet, so completion is not listened to here.
 */
#include "activities/cards/tap/TapLiveActivity.h"
#include "activities/frame/RectMapperHandler.h"
#include "activities/cards/tap/TapActivity.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

void TapLiveActivity::Init(LiveGameData data) {
    gameData = std::move(data);
    if (!_tapActivity) _tapActivity = gameObject()->GetComponent<TapActivity>();
    RectMapperHandler& handler = Setup();
    const auto set = engine::JsonUtility::FromJson<TapGameData>(gameData.game_data);
    if (!set || !_tapActivity) {
        engine::Debug::LogError("[TapLiveActivity] the class game is not a tap content set");
        return;
    }
    TapActivity& game = *_tapActivity;
    game.rectMapperHandler = &handler;
    // Index 0 names no follow-up clip.
    game.ConverttoOldStruc(*set, 0);
    // The callback holds a reference it can test, so late loading does nothing once the activity
    // is gone.
    engine::Ref<TapActivity> tap = _tapActivity;
    game.LoadQuestion(false, [tap, set = *set] {
        if (tap) tap->RectEventCheck(set);
    });
    game.MainEventSet();
    game.Generate(*set);
    StartCountdown();
}
