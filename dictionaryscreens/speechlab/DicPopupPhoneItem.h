#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class DicScorePercent;
class DictProgressBar;
namespace SpeechLeb {
class SpeechLebGamePanel;
}

namespace DicSpeaking {

class DictTagPopup;

// One row of the speech lab's small panels: a phoneme group with its score, a word tag that
// restarts the speaking game on its picker, or the picker's random-word button.
class DicPopupPhoneItem : public engine::MonoBehaviour {
public:
    static inline const std::string kRandomWordKey = "speech_random_word";

    engine::Ref<engine::Text> txtPhone, txtPercentInt;
    engine::Ref<DicScorePercent> dicScorePercent;
    engine::Ref<DictProgressBar> dicBar;
    engine::Ref<DictTagPopup> dicTagPopup;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Button> itemBtn;
    engine::Ref<SpeechLeb::SpeechLebGamePanel> gamePanel;
    std::string category;
    bool isOnFirstStage = false; // the picker's random-word button
    bool isRandomDict = true;    // the random-word button starts a list
    std::string playSfx = "Click";

    // A score row: the percent in its score colour, the group in lower case, the bar filled.
    void SetupPhoneItem(const std::string& txt, int percent);
    // A tag row showing its tag.
    void SetupPhoneItem(const std::string& categoryTag);
    void SetBtnGoTo() { isOnFirstStage = true; }
    // The row's button.
    void SetupGoTo();

protected:
    void Start() override;

private:
    void StartRandomList();
};

} // namespace DicSpeaking
