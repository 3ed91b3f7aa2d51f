#pragma once
#include "speechscreens/buttons/SttButton.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace SpeechLeb {

// Slides the speak button and the two phonics buttons up into view around the speaking step
// and back down, each taking no touches while it moves.
class SpeechLebMicHandle : public engine::MonoBehaviour {
public:
    bool LOG_DEV = false;
    engine::Ref<SttButton> speakButton;
    engine::Ref<engine::Button> phonicWordBtn, phonicFullWordBtn;
    int startYPos = 0; // anchored height while hidden
    int playYPos = 0;  // and while shown
    engine::Ref<engine::GameObject> blockPanel;
    bool isShowPhonicButton = true;

    void Log(const std::string& text) const;
    void SetShowBtnBeforeSpeak(bool isShow);
    void SetScaleObj(engine::GameObject* object, bool isShow);
    void SetHidePhonicShowBtn();
    void SetHideMicShowBtn();
    void ResetPositionBtn();

protected:
    void Start() override;
};

} // namespace SpeechLeb
