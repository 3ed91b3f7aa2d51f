#pragma once
#include "learning/FaceAnimationController.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace DicSpeaking {

// The guide's face in the speech lab: a chosen face, or the face of the speaking game's stage.
class DictAnimationControl : public engine::MonoBehaviour {
public:
    engine::Ref<FaceAnimation::FaceAnimationController> m_FaceAnimationController; // found in the scene when empty
    FaceAnimation::FaceStateKey state = FaceAnimation::FaceStateKey::Idle;
    bool isLoop = false;

    void PlayAnimSelect(FaceAnimation::FaceStateKey selectStage, bool loop);
    void UpdateStageAni();
    void QuitLoop();

protected:
    void Start() override;
};

} // namespace DicSpeaking
