#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class DicScorePercent;

namespace DicSpeaking {

class DicVovodeGame;

// The phoneme popup of a spoken word: the word, its phonics groups joined by "-", its
// fluency, pronunciation and completeness scores and one score row per group.
class DicPhonePopup : public engine::MonoBehaviour {
public:
    static constexpr float kPercentInDelay = 0.5f;
    static constexpr float kPercentLeftDelay = 1.0f;
    static constexpr float kPopupInDelay = 1.5f;
    static constexpr float kSlideSeconds = 1.0f;

    engine::Ref<DicVovodeGame> dicGamify;
    engine::Ref<engine::Button> exitBtn;
    engine::ObjectTemplate phoneItem; // a row carrying DicPopupPhoneItem
    engine::Ref<engine::Transform> panelContent;
    engine::Ref<DicScorePercent> percent;
    engine::Ref<engine::Text> wordTxt, wordCopyTxt, wordMixPhoneTxt, wordCopyMixPhoneTxt;
    engine::Ref<engine::Text> fluencyScoreTxt, pronScoreTxt, completenessScoreTxt;
    engine::Ref<engine::RectTransform> rectObj, percentPanelRect;
    std::vector<engine::Ref<engine::GameObject>> tempItem;

    // Fills the popup for the current word and slides it in; the game then offers the next word.
    void SetupPopupPhone();
    // Closes the popup and destroys its rows.
    void ExitPopup();

protected:
    void Awake() override;
    void Start() override;

private:
    void CleanStatus();
};

} // namespace DicSpeaking
