/*
 * Reads a live class's game data as one content set and has the FrameTestActivity on the same
 * object generate it, bypassing that activity's Init flow. The countdown starts once Generate
 * returns, without waiting for the loads.
 */
#include "activities/frame/FrameTestLiveActivity.h"
#include "activities/frame/FrameTestActivity.h"
#include "activities/frame/RectMapperHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

void FrameTestLiveActivity::Init(LiveGameData data) {
    gameData = std::move(data);
    _game = gameObject()->GetComponent<FrameTestActivity>();
    RectMapperHandler& handler = Setup();
    const auto set = engine::JsonUtility::FromJson<FrameTestData>(gameData.game_data);
    if (!set || !_game) {
        engine::Debug::LogError("[FrameTestLiveActivity] the class game is not a content set");
        return;
    }
    _game->Generate(handler, *set, nullptr);
    StartCountdown();
}
