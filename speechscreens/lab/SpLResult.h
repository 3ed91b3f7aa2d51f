#pragma once
#include "speechscreens/lab/SpeechWordResult.h"

#include "dictionary/DicScorePercent.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace SpeechLabAddOn {

// The result popup of the speech lab: one word's score with a row per phonic,
// continuing by itself after a count-down, and at the end of a set the summary
// of every word with the button that closes the lab.
class SpLResult : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr int PERCENT_OK = 20;
    static constexpr int PERCENT_CORRECT = 50;
    static constexpr int PERCENT_PERFECT = 80;
    static constexpr float kCountSeconds = 6.0f;
    static constexpr float kRowSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kOffScreen = 768.0f;

    // Set in the template.
    engine::Ref<engine::Button> continueBtn, doneBtn;
    engine::Ref<engine::Text> wordText;
    engine::Ref<DicScorePercent> scorePercent;
    engine::Ref<engine::Text> countTimeText;
    engine::Ref<engine::Transform> rowList;                   // holds every row
    engine::ObjectTemplate itemPf, itemTopicPf, itemPhonicPf; // rows carrying SpLResultItem
    Clip perfect, goodJob, normal, tryAgain;
    Clip perfectChi, goodJobChi, normalChi, tryAgainChi;
    Clip clipResultStar;

    std::vector<engine::Ref<engine::GameObject>> activeObjects;
    float countingLeft = 0.0f;
    bool isFullResult = false;
    bool isNextRound = false;

    // A word's result, continuing to the next word.
    void Setup(const SpeechWordResult& result);
    // The summary of a set.
    void Setup(const std::vector<SpeechWordResult>& results);

    void NextRound();
    void ClickEndGame();
    void ShowResultPopup(std::function<void()> callback);
    void HideResultPopup(std::function<void()> action);
    void SelectSoundResult(int percent);

    engine::RectTransform* rectTransform();

protected:
    void Start() override;
    void Update() override;

private:
    void ClearRows();
    engine::GameObject* AddRow(const engine::ObjectTemplate& row);
    engine::IEnumerator ProcessResultItem(std::vector<PhoneData> results);
    engine::IEnumerator ProcessResultItem(std::vector<SpeechWordResult> results);

    engine::Ref<engine::RectTransform> m_RectTransform;
};

} // namespace SpeechLabAddOn
