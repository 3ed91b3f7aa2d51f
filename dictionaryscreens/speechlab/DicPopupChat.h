#pragma once
#include "dictionaryscreens/speechlab/DictAnimationControl.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>

namespace DicSpeaking {

// The mascot's comment on a spoken word: a face by the word's score and a speech bubble.
class DicPopupChat : public engine::MonoBehaviour {
public:
    static constexpr float kCommentSeconds = 1.5f;

    engine::Ref<engine::Text> dovoTxt;
    engine::Ref<engine::Button> dovoImgBtn;
    engine::Ref<engine::GameObject> dovoChatBuble, imgArrow;
    engine::Ref<DictAnimationControl> animator;
    std::function<void()> callbackToGame;

    // The face of a score: 81 and above Excellent, 51 Great, 21 Good, else TryAgain.
    static FaceAnimation::FaceStateKey FaceOf(int percent);

    void PlayPhonicWord(int percent, std::function<void()> callback);
    void PlayAnimStage();
    void OnOffDovoPhonicBtn(bool on);
    void DisableChat();

private:
    engine::IEnumerator Comment(std::function<void()> callback);
};

} // namespace DicSpeaking
