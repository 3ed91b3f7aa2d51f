/*
 * Runs the end-of-set popup from opening to leaving. SetupResultPopup removes the old rows, adapts
 * the buttons to a home-cell start or the school edition and slides the panel in; Fill then builds
 * the rows and the average from the game's wordDict. The ways out pass through HideResultPopup,
 * which parks and deactivates the popup before the next step runs. tempWordList carries the rows
 * from one opening to the next, so that they can be destroyed.
 */
#include "speechscreens/lab/SpeechLebResultPanel.h"
#include "speechscreens/lab/DicVovodeGameSeam.h"
#include "speechscreens/lab/SpLResultItem.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/Format.h"

namespace SpeechLeb {

namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kSlideDelay = 1.0f;
constexpr float kScaleSeconds = 0.5f;

// IsLive is asked first, so Instance() is not called while the data center is not live.
bool FromHomeCell() { return HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect(); }

void HideCoins(const engine::Ref<engine::GameObject>& box) {
    if (box) box->SetActive(false);
    if (DicVovodeGame* game = DicVovodeGame::Instance())
        if (game->canvasCoin) game->canvasCoin->gameObject()->SetActive(false);
}

} // namespace

// With an own width of 1080 and a panel height of -40 this gives (1080, -40), from where the panel
// slides to (0, -40). The width is read on each call, so a changed layout is followed.
engine::Vector2 SpeechLebResultPanel::posOffScreen() const {
    const auto* own = static_cast<const engine::RectTransform*>(transform());
    return {own->rect().width, resultPanel ? resultPanel->anchoredPosition().y : 0.0f};
}

void SpeechLebResultPanel::Start() {
    if (replayBtn) replayBtn->onClick().AddListener([this] { OnReplay(); });
    if (continueBtn) continueBtn->onClick().AddListener([this] { OnContinue(); });
    if (!openTagDictionaryBtn) return;
    openTagDictionaryBtn->gameObject()->SetActive(!FromHomeCell() && !LocalDataPlayer::ActiveWexa());
    openTagDictionaryBtn->onClick().AddListener([this] {
        HideCoins(textBoxEarnCoin);
        // The stage changes at once, while the popup is still shrinking; nothing is left to run
        // after the hiding, hence the empty callback.
        if (DicVovodeGame* game = DicVovodeGame::Instance()) game->ChangeStage(DicVovodeGame::StageDictGame::Main);
        HideResultPopup({});
    });
}

// Call once per finished set, with the game's wordDict still holding that set, because Fill reads
// it only later. The old rows are destroyed before the list is cleared; clearing first would lose
// the references to them.
void SpeechLebResultPanel::SetupResultPopup() {
    for (const auto& row : tempWordList)
        if (row) engine::Object::Destroy(row.get());
    if (FromHomeCell()) {
        HideBtnForIsRedirect();
        if (HomeButton* home = HomeButton::Instance()) home->Hide();
        TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Awesome, [] {
            if (ActivityManager* activity = ActivityManager::Instance()) activity->NextActivity(false);
        });
    }
    if (LocalDataPlayer::ActiveWexa()) {
        if (openTagDictionaryBtn) openTagDictionaryBtn->gameObject()->SetActive(false);
        if (replayBtn) replayBtn->gameObject()->SetActive(false);
    }
    if (const DicVovodeGame* game = DicVovodeGame::Instance())
        if (topictxt) topictxt->text(game->tagName);
    tempWordList.clear();
    // Filling waits for the slide to end, about two seconds after opening: one of delay and one of
    // movement. Without a resultPanel it follows immediately.
    ShowResultPopup(engine::BindTo(this, [this] { Fill(); }));
}

void SpeechLebResultPanel::Fill() {
    resultWordsScore = 0;
    DicVovodeGame* game = DicVovodeGame::Instance();
    // An empty set stops here, which also keeps the average below from dividing by zero. No row is
    // made, nothing is tracked and onActiveResult stays silent.
    if (!game || game->wordDict.empty()) return;
    std::vector<std::string> words;
    int i = 0;
    for (const auto& [key, entry] : game->wordDict) {
        resultWordsScore += entry.resultScore;
        engine::GameObject* row =
            engine::Object::Instantiate(tempWordObj, contentWordResult ? contentWordResult.get() : transform());
        // Records are matched to words by position, not by key, so i must advance once for each
        // entry in wordDict's order. Without a record the row falls back to the entry's own word.
        const DicPhonicsData* record = game->GetDicPhonicsData(i++);
        if (auto* item = row->GetComponent<SpeechLabAddOn::SpLResultItem>()) {
            const std::string word = record ? record->word : entry.word;
            if (record) item->Setup(word, static_cast<float>(entry.resultScore), *record);
            else item->Setup(word, static_cast<float>(entry.resultScore));
        }
        tempWordList.emplace_back(row);
        // The row is activated after Setup, so it appears already filled.
        row->SetActive(true);
        words.push_back(entry.word);
    }
    // Integer division drops the fraction: scores of 80, 75 and 90 add up to 245 and give 81.
    resultWordsScore /= static_cast<int>(game->wordDict.size());
    if (scoreTxt) scoreTxt->text(engine::Format("{0}%", resultWordsScore));
    if (resultCalWordsPercent) resultCalWordsPercent->AddPercent(resultWordsScore, {});
    AnalyticsManager::Instance()->TrackEndSpeedLab(words, game->catagoryTag, static_cast<float>(resultWordsScore));
    onActiveResult.Invoke();
}

void SpeechLebResultPanel::ShowResultPopup(std::function<void()> then) {
    gameObject()->SetActive(true);
    if (!resultPanel) return QuorSafetyAction::SafeInvoke(then);
    const engine::Vector2 off = posOffScreen();
    // The previous hiding shrank the panel to zero, so the scale is restored before sliding;
    // otherwise the panel would come in invisible.
    resultPanel->localScale({1.0f, 1.0f, 1.0f});
    resultPanel->anchoredPosition(off);
    QuorTweenEctensions::TweenRectTrans(resultPanel.get(), Quor::Rtype::AnchoredPosition, EasingType::EaseInSine, off,
                                        {0.0f, off.y}, kSlideSeconds, kSlideDelay, [then] {
                                            if (UniversalBack* back = UniversalBack::Instance()) back->Show();
                                            QuorSafetyAction::SafeInvoke(then);
                                        });
}

void SpeechLebResultPanel::HideResultPopup(std::function<void()> then) {
    // Shared by the animated and the immediate path. The caller's step comes last, so it finds the
    // popup already parked and inactive and may open it again.
    const Quor::Tweener::Callback finish = engine::BindTo(this, [this, then] {
        if (resultPanel) resultPanel->anchoredPosition(posOffScreen());
        gameObject()->SetActive(false);
        QuorSafetyAction::SafeInvoke(then);
    });
    if (!resultPanel || !resultPanel->gameObject()->activeInHierarchy()) return finish();
    QuorTweenEctensions::TweenRectTrans(resultPanel.get(), Quor::Rtype::Scale, EasingType::EaseInSine, {1.0f, 1.0f},
                                        {0.0f, 0.0f}, kScaleSeconds, 0.0f, finish);
}

void SpeechLebResultPanel::HideBtnForIsRedirect() {
    if (btnObjPanel) btnObjPanel->SetActive(false);
}

void SpeechLebResultPanel::OnReplay() { Leave(true); }

void SpeechLebResultPanel::OnContinue() { Leave(false); }

void SpeechLebResultPanel::Leave(bool sameTag) {
    HideCoins(textBoxEarnCoin);
    QuorUI::PlayNamedSound("Switch");
    // The new round starts only after the popup is gone. TagName is read at that moment, not when
    // the button is pressed.
    HideResultPopup([sameTag] {
        if (DicVovodeGame* game = DicVovodeGame::Instance())
            game->InitVovodeByTag(sameTag ? DicVovodeGame::TagName : std::string(), -1);
    });
}

} // namespace SpeechLeb
