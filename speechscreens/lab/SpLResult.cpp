/*
 * Shows a score popup in two forms, for one word or for a whole set, and hands control back to the
 * manager. Either Setup clears the old rows and slides the popup in; only when it has arrived do
 * the score, the rows and the praise start. A word's popup ends through the continue button or the
 * count-down, which both lead to NextRound, and the slide out then calls the manager's NextGame.
 * The summary has no count-down and ends through the done button, which closes the lab.
 */
#include "speechscreens/lab/SpLResult.h"
#include "speechscreens/lab/SpLManager.h"
#include "speechscreens/lab/SpLResultItem.h"

#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"

#include <numeric>

namespace SpeechLabAddOn {

namespace {

void PlayClip(const SpLResult::Clip& clip) {
    if (!clip) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip);
}

// The praise is Chinese in the school edition, in the Chinese mode and with a
// Chinese interface.
bool ChinesePraise() {
    return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode() ||
           Localization::LocalizationService::Localization() == "ChineseSimplified";
}

} // namespace

engine::RectTransform* SpLResult::rectTransform() {
    // Looked up on first use and kept, and looked up again if the reference has become empty.
    if (!m_RectTransform) m_RectTransform = gameObject()->GetComponent<engine::RectTransform>();
    return m_RectTransform.get();
}

void SpLResult::Start() {
    if (continueBtn) continueBtn->onClick().AddListener([this] { NextRound(); });
    if (doneBtn) doneBtn->onClick().AddListener([this] { ClickEndGame(); });
}

void SpLResult::ClearRows() {
    for (auto& row : activeObjects)
        if (row) engine::Object::Destroy(row.get());
    activeObjects.clear();
}

engine::GameObject* SpLResult::AddRow(const engine::ObjectTemplate& row) {
    // Without a rowList the rows hang directly under the popup. The row is recorded in
    // activeObjects so that ClearRows can remove it before the next result.
    engine::GameObject* made = engine::Object::Instantiate(row, rowList ? rowList.get() : transform());
    made->SetActive(true);
    activeObjects.emplace_back(made);
    return made;
}

void SpLResult::Setup(const SpeechWordResult& result) {
    ClearRows();
    // Reopens the guard in NextRound; without this the popup could not be left a second time.
    isNextRound = false;
    if (wordText) {
        wordText->gameObject()->SetActive(true);
        wordText->text(result.word);
    }
    // The result is captured by value because the slide ends long after the caller's reference may
    // have gone.
    ShowResultPopup(engine::BindTo(this, [this, result] {
        if (scorePercent) scorePercent->PercentValue(result.score);
        StartCoroutine(ProcessResultItem(result.phoneData));
        SelectSoundResult(static_cast<int>(result.score));
    }));
    // The count-down begins now, not at the end of the slide, so the half second of sliding is
    // part of it.
    countingLeft = kCountSeconds;
    isFullResult = false;
    if (continueBtn) continueBtn->gameObject()->SetActive(true);
    if (doneBtn) doneBtn->gameObject()->SetActive(false);
}

void SpLResult::Setup(const std::vector<SpeechWordResult>& results) {
    ClearRows();
    isNextRound = false;
    if (wordText) wordText->gameObject()->SetActive(false);
    const float sum = std::accumulate(results.begin(), results.end(), 0.0f,
                                      [](float total, const SpeechWordResult& result) { return total + result.score; });
    // The plain mean of the word scores, 0 for an empty set so that nothing is divided by zero.
    // Scores of 90, 60 and 30 give 60.
    const float mean = results.empty() ? 0.0f : sum / static_cast<float>(results.size());
    ShowResultPopup(engine::BindTo(this, [this, results, mean] {
        if (scorePercent) scorePercent->PercentValue(mean);
        StartCoroutine(ProcessResultItem(results));
        SelectSoundResult(static_cast<int>(mean));
    }));
    isFullResult = true;
    if (continueBtn) continueBtn->gameObject()->SetActive(false);
    if (doneBtn) doneBtn->gameObject()->SetActive(true);
}

// A countingLeft of 0 means no count-down is running. It ends on falling below 1, not at 0, so the
// 6 seconds set by Setup last about 5, with the text going from 5 downwards.
void SpLResult::Update() {
    if (countingLeft <= 0.0f) return;
    countingLeft -= engine::Time::deltaTime();
    if (countTimeText) countTimeText->text(std::to_string(static_cast<int>(countingLeft)));
    if (countingLeft < 1.0f) {
        countingLeft = 0.0f;
        NextRound();
    }
}

void SpLResult::NextRound() {
    // The button and the count-down can both arrive here, and more than once during the slide;
    // only the first call may advance, or a word would be skipped.
    if (isNextRound) return;
    isNextRound = true;
    QuorUI::PlayNamedSound("Switch");
    countingLeft = 0.0f;
    // Read before the slide, since a Setup during it could change isFullResult. The callback
    // captures nothing else and looks the manager up when it runs, as the lab may have closed
    // meanwhile.
    const bool summary = isFullResult;
    HideResultPopup([summary] {
        SpLManager* manager = SpLManager::Live();
        if (!manager) return;
        if (summary) manager->LoadDataByTag("", -1);
        else manager->NextGame();
    });
}

void SpLResult::ClickEndGame() {
    QuorUI::PlayNamedSound("Switch");
    if (SpLManager::IsLive()) SpLManager::Instance()->Close();
}

void SpLResult::ShowResultPopup(std::function<void()> callback) {
    // An inactive popup does not slide and never runs callback, so no rows or praise appear.
    if (!gameObject()->activeInHierarchy()) return;
    engine::RectTransform* rect = rectTransform();
    rect->anchoredPosition({0.0f, kOffScreen});
    engine::Ref<engine::RectTransform> moved(rect);
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInSine, {0.0f, kOffScreen},
                                        {0.0f, 0.0f}, kSlideSeconds, 0.0f, [moved, callback = std::move(callback)] {
                                            if (moved) moved->anchoredPosition({0.0f, 0.0f});
                                            QuorSafetyAction::SafeInvoke(callback);
                                        });
}

void SpLResult::HideResultPopup(std::function<void()> action) {
    if (!gameObject()->activeInHierarchy()) return;
    engine::RectTransform* rect = rectTransform();
    const engine::Vector2 from = rect->anchoredPosition();
    // Leaves downwards to -768, while it enters from +768 above.
    const engine::Vector2 to{from.x, -kOffScreen};
    engine::Ref<engine::RectTransform> moved(rect);
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInSine, from, to,
                                        kSlideSeconds, 0.0f, [moved, to, action = std::move(action)] {
                                            if (moved) moved->anchoredPosition(to);
                                            QuorSafetyAction::SafeInvoke(action);
                                        });
}

void SpLResult::SelectSoundResult(int percent) {
    PlayClip(clipResultStar);
    const bool chinese = ChinesePraise();
    // The limits are exclusive and tested from the top: 81 plays perfect, 80 goodJob, 50 normal
    // and 20 tryAgain. Callers cut off the fraction, so 80.9 counts as 80.
    if (percent > PERCENT_PERFECT) PlayClip(chinese ? perfectChi : perfect);
    else if (percent > PERCENT_CORRECT) PlayClip(chinese ? goodJobChi : goodJob);
    else if (percent > PERCENT_OK) PlayClip(chinese ? normalChi : normal);
    else PlayClip(chinese ? tryAgainChi : tryAgain);
}

// Takes its list by value: the coroutine outlives the call that starts it, and a reference could
// dangle after the first wait.
engine::IEnumerator SpLResult::ProcessResultItem(std::vector<PhoneData> results) {
    for (const PhoneData& phonic : results) {
        if (auto* row = AddRow(itemPhonicPf)->GetComponent<SpLResultItem>())
            row->Setup(phonic.phone, static_cast<float>(phonic.quality_score));
        QuorUI::PlayNamedSound("Click");
        co_await engine::WaitForSeconds(kRowSeconds);
    }
}

engine::IEnumerator SpLResult::ProcessResultItem(std::vector<SpeechWordResult> results) {
    if (auto* heading = AddRow(itemTopicPf)->GetComponent<SpLResultItem>())
        heading->Setup(StringExtension::Translate("learn_words"));
    co_await engine::WaitForSeconds(kRowSeconds);
    bool repeatShown = false;
    for (std::size_t i = 0; i < results.size(); ++i) {
        SpLManager* manager = SpLManager::Live();
        // Result i belongs to play list entry i. When the manager has closed or its list is
        // shorter, entry is null and the row shows the word and score without a picture.
        const DicPhonicsData* entry = manager ? manager->GetDicPhonicsData(static_cast<int>(i)) : nullptr;
        // The heading goes in once, before the first quiz entry. In a mixed set of 5 it stands
        // between rows 0 to 2 and rows 3 and 4.
        if (entry && entry->quizMode && !repeatShown) {
            repeatShown = true;
            if (auto* heading = AddRow(itemTopicPf)->GetComponent<SpLResultItem>())
                heading->Setup(StringExtension::Translate("repeat_words"));
            co_await engine::WaitForSeconds(kRowSeconds);
        }
        if (auto* row = AddRow(itemPf)->GetComponent<SpLResultItem>()) {
            if (entry) row->Setup(results[i].word, results[i].score, *entry);
            else row->Setup(results[i].word, results[i].score);
        }
        QuorUI::PlayNamedSound("Click");
        co_await engine::WaitForSeconds(kRowSeconds);
    }
}

} // namespace SpeechLabAddOn
