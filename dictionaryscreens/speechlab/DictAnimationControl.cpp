/*
 * Picks the guide's face from the stage of the live speaking game and hands it to the face
 * controller. Both direct choices and stage choices go through PlayAnimSelect, which stores the
 * face and loop flag before playing, so the last choice is remembered even while there is no
 * controller.
 */
#include "dictionaryscreens/speechlab/DictAnimationControl.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"

#include "engine/core/Object.h"

namespace DicSpeaking {

using FaceAnimation::FaceStateKey;
using Stage = ::DicVovodeGame::StageDictGame;

void DictAnimationControl::Start() {
    if (!m_FaceAnimationController)
        m_FaceAnimationController = engine::Object::FindObjectOfType<FaceAnimation::FaceAnimationController>();
}

void DictAnimationControl::PlayAnimSelect(FaceStateKey selectStage, bool loop) {
    state = selectStage;
    isLoop = loop;
    if (m_FaceAnimationController) m_FaceAnimationController->PlayState(state, isLoop);
}

void DictAnimationControl::UpdateStageAni() {
    const DicVovodeGame* game = DicVovodeGame::Live();
    switch (game ? game->stageGame : Stage::None) {
    case Stage::PlayGame: PlayAnimSelect(FaceStateKey::Idle, true); break;
    case Stage::Speaking: PlayAnimSelect(FaceStateKey::Listen, true); break;
    case Stage::Listen: PlayAnimSelect(FaceStateKey::Speak, true); break;
    // The loop flag keeps its last value here: straight after Listen, which passes true, the
    // speaking face loops.
    case Stage::PhonicsAnimation: PlayAnimSelect(FaceStateKey::Speak, isLoop); break;
    case Stage::Result: PlayAnimSelect(FaceStateKey::PointThisOne, false); break;
    default: PlayAnimSelect(state, isLoop); break;
    }
}

void DictAnimationControl::QuitLoop() {
    if (m_FaceAnimationController) m_FaceAnimationController->QuitLoop();
}

} // namespace DicSpeaking
