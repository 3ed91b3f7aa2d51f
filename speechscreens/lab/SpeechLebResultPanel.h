#pragma once
#include "dictionary/DicScorePercent.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

namespace SpeechLeb {

// The popup at the end of a set of words in the speaking game: a row per word with its
// score, the average with its gauge, the end reported to analytics, and the choice to replay
// the tag, go on with a new set or open the tag dictionary. Opened from a home cell it
// shows no buttons: the guide celebrates and the activity moves on.
class SpeechLebResultPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> btnObjPanel;
    engine::Ref<engine::GameObject> textBoxEarnCoin;
    engine::Ref<engine::RectTransform> resultPanel; // slides and scales
    engine::Ref<engine::Button> replayBtn, continueBtn, openTagDictionaryBtn;
    engine::Ref<engine::Transform> contentWordResult;
    engine::ObjectTemplate tempWordObj; // a word row carrying SpLResultItem
    engine::Ref<engine::Text> topictxt;
    engine::Ref<engine::Text> scoreTxt;
    engine::Ref<DicScorePercent> resultCalWordsPercent;
    std::vector<engine::Ref<engine::GameObject>> tempWordList;
    int resultWordsScore = 0;
    engine::Event<> onActiveResult; // the popup has been filled

    // One width to the right of the popup, at the panel's own height.
    engine::Vector2 posOffScreen() const;

    void SetupResultPopup();
    void ShowResultPopup(std::function<void()> then);
    void HideResultPopup(std::function<void()> then);
    void HideBtnForIsRedirect();
    void OnReplay();
    void OnContinue();

protected:
    void Start() override;

private:
    void Fill();
    // Hides the coin boxes, plays the switch sound, hides the popup and then starts the tag.
    void Leave(bool sameTag);
};

} // namespace SpeechLeb
