#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

// The grammar advice pop-up: the child's sentence, the corrected one and an explanation, with a
// button that replays the child's recording and one that speaks the correction. Its callback
// runs once per showing, when it is hidden.
class AdviseManager : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    // Set on the pop-up.
    engine::Ref<engine::Text> originalText;
    engine::Ref<engine::Text> adviseText;
    engine::Ref<engine::Text> explianText;
    engine::Ref<engine::Animator> advisePanelAnimation;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> originalSpeakButton;
    engine::Ref<engine::Button> adviseSpeakButton;

    Callback _callback;
    bool isShowing = false;

    void Init(Callback callback, const std::string& originalWord, const std::string& adviseWord,
              const std::string& explian, const std::string& voiceId);
    void Show();
    void Hide();

protected:
    void Awake() override;
};
