/*
 * Shows the score of one spoken word after storing it. Setup starts a task that clears the old
 * rows, sends recording and assessment to the word record and, once that has finished, calls Build
 * to fill the texts, rows and gauge. SlideIn then brings in the left panel, counts the score up,
 * moves the panel aside for the right one and tells the game to go on through AfterSpeakShow. The
 * game and the speech manager are looked up afresh at each use and may be absent.
 */
#include "speechscreens/lab/SpeechLabResultWord.h"
#include "speechscreens/lab/SpLResultItem.h"
#include "speechscreens/lab/WordAnalytic.h"

#include "speech/recognition/SttManager.h"

#include "seams/dictionary/DicColorPattern.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/WavFile.h"
#include "foundation/ui/ControlAnimationPanel.h"
#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/Tween.h"
#include "learning/CoinService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <random>

namespace {

// Timeline from SlideIn, in seconds: the left panel waits 0.5 and arrives at 1.5; the count runs
// to 2.5, which is when the panel starts to move left; the right panel starts at 3.0 and arrives
// at 4.0. Changing kCountSeconds without kToLeftDelay would let the move overlap the count or lag
// behind it.
constexpr float kWordSlideSeconds = 1.0f;
constexpr float kFirstSlideDelay = 0.5f;
constexpr float kCountSeconds = 1.0f;
constexpr float kToLeftDelay = 1.0f;
constexpr float kRightPanelDelay = 1.5f;
constexpr float kOffScreenX = 2000.0f;
constexpr engine::Vector2 kGaugeAt{0.0f, 58.0f};
constexpr engine::Vector2 kGaugeAtSchool{0.0f, 50.0f};
constexpr float kGaugeScaleSchool = 1.4f;
constexpr std::size_t kIdLength = 10;
constexpr const char* kCoinName = "SpeechLabWord";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text(value);
}

} // namespace

void SpeechLabResultWord::Start() {
    if (repeatSpeakBtnEng)
        repeatSpeakBtnEng->onClick().AddListener([] {
            if (DicVovodeGame* game = DicVovodeGame::Instance()) game->PlayRecordPlayerSound();
        });
    if (DicVovodeGame* game = DicVovodeGame::Instance())
        game->OnUpdatePercentFinish.Add(this, [this] { UpdateItemPercentFinish(); });
}

engine::Task<void> SpeechLabResultWord::Setup(PhoneMainData data, std::string catagoryName) {
    return StartTask(UploadAndBuild(std::move(data), std::move(catagoryName)));
}

// The parameters are taken by value because the coroutine uses data again after the co_await, when
// the caller's own object may be gone.
engine::Task<void> SpeechLabResultWord::UploadAndBuild(PhoneMainData data, std::string catagoryName) {
    for (const auto& row : activeItem)
        if (row) engine::Object::Destroy(row.get());
    activeItem.clear();
    std::string recordId, standardName, levelName;
    if (const DicVovodeGame* game = DicVovodeGame::Instance()) {
        recordId = game->RecordId;
        if (!game->IsChangeModeSpeechLab) {
            standardName = game->StandardName;
            levelName = game->levelName;
        }
    }
    std::vector<std::uint8_t> recording;
    engine::JsonValue assessment = nullptr;
    if (SttManager* stt = SttManager::Instance()) {
        // Sound and response are taken before the wait, so a later recording cannot replace them.
        // Without a sound the bytes stay empty, without a response the assessment stays null.
        if (stt->CurrnetSound()) recording = Quor::Services::EncodeWav(*stt->CurrnetSound());
        if (stt->ResponseData()) assessment = WordAnalytic::UploadJson(*stt->ResponseData());
    }
    co_await WordAnalytic::Instance()->WordRecords(recordId, std::move(recording), CreateID(), data.word,
                                                   data.resultScore, assessment, standardName, levelName, catagoryName);
    Build(data);
}

std::string SpeechLabResultWord::PhonemeLine(const PhoneMainData& data) {
    std::string line;
    std::size_t p = 0;
    for (std::size_t i = 0; i < data.phoneData.size(); ++i) {
        const auto& slot = data.phoneData[i];
        // p walks through data.word by the byte length of each phone, so a blank is found only if
        // the phones so far cover the word exactly. For "big cat" with b, ig, c, at: after ig p is
        // 3, the blank there is copied and p becomes 4, giving b-ig c-at.
        if (p < data.word.size() && data.word[p] == ' ') {
            line += " ";
            ++p;
        } else if (i > 0) {
            line += "<size=30>-</size>";
        }
        line += "<color=" + DicColorPattern::SetColorText(slot.quality_score) + ">" + slot.phone + "</color>";
        p += slot.phone.size();
    }
    return line;
}

void SpeechLabResultWord::Build(const PhoneMainData& data) {
    activeItem.clear();
    gameObject()->SetActive(true);
    SetText(wordTextL, data.word);
    SetText(wordTextR, data.word);
    targetCount = static_cast<int>(data.phoneData.size());
    const std::string line = PhonemeLine(data);
    for (const auto& slot : data.phoneData) {
        if (!itempf) break;
        engine::GameObject* row = engine::Object::Instantiate(itempf, itemParent ? itemParent.get() : transform());
        if (auto* item = row->GetComponent<SpeechLabAddOn::SpLResultItem>())
            item->Setup(slot.phone, static_cast<float>(slot.quality_score));
        activeItem.emplace_back(row);
        // Template rows are built switched off; the copy goes on after Setup has given it its text
        // and score.
        row->SetActive(true);
    }
    const bool pinyin = LocalDataPlayer::Pinyin();
    for (const auto& text : {phonicTxtL, phonicTxtR}) {
        if (!text) continue;
        if (engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(pinyin);
        if (pinyin) text->text(line);
    }
    if (rewardObject) rewardObject->SetActive(false);
    if (piTransform) {
        const bool school = LocalDataPlayer::ActiveWexa();
        piTransform->anchoredPosition(school ? kGaugeAtSchool : kGaugeAt);
        const float scale = school ? kGaugeScaleSchool : 1.0f;
        piTransform->localScale({scale, scale, 1.0f});
    }
    // Both panels are put off screen before the slide, as they may still stand where the last word
    // left them.
    for (const auto& panel : {leftPanel, rightPanel})
        if (panel) panel->anchoredPosition({kOffScreenX, 0.0f});
    SetText(scoreTxt, "0%");
    if (piScoreImg) piScoreImg->fillAmount(0.0f);
    SetText(coinText, "x" + std::to_string(CoinService::Instance()->GetSpeakCoin(1, 1, kCoinName)));
    if (scoreTxt) scoreTxt->color(ColorExtensions::HexToColor(DicColorPattern::SetColorText(data.resultScore)));
    SlideIn(data.resultScore);
}

void SpeechLabResultWord::SlideIn(int resultScore) {
    ControlAnimationPanel* slides = ControlAnimationPanel::Instance();
    if (!slides || !leftPanel) return;
    slides->RunInToMid(
        leftPanel->gameObject(), kWordSlideSeconds, kFirstSlideDelay, engine::BindTo(this, [this, resultScore] {
            if (startAnim) {
                startAnim->SetFloat("value", static_cast<float>(resultScore) / 100.0f);
                startAnim->SetTrigger("Start");
            }
            // The tween runs over progress 0 to 1, so text and gauge share one value. A score of
            // 85 at half way gives 42.5, shown as 42% because the cast drops the fraction, and a
            // fill of 0.425.
            Quor::Tween::Float(
                engine::BindTo(this,
                               [this, resultScore](float progress) {
                                   SetText(scoreTxt,
                                           engine::Format(
                                               "{0}%", static_cast<int>(static_cast<float>(resultScore) * progress)));
                                   if (piScoreImg)
                                       piScoreImg->fillAmount(static_cast<float>(resultScore) * progress / 100.0f);
                               }),
                0.0f, 1.0f, kCountSeconds, 0.0f, EasingType::Linear, {});
            ControlAnimationPanel* panels = ControlAnimationPanel::Instance();
            panels->RunMidToMidLeft(leftPanel->gameObject(), kWordSlideSeconds, kToLeftDelay, {});
            if (!rightPanel) return;
            panels->RunInToRightMid(rightPanel->gameObject(), kWordSlideSeconds, kRightPanelDelay, [] {
                if (DicVovodeGame* game = DicVovodeGame::Instance()) game->AfterSpeakShow();
            });
        }));
}

void SpeechLabResultWord::Hide() {
    const Quor::Tweener::Callback deactivate = engine::BindTo(this, [this] { gameObject()->SetActive(false); });
    std::vector<engine::GameObject*> sliding;
    for (const auto& panel : {leftPanel, rightPanel})
        if (panel && panel->gameObject()->activeInHierarchy()) sliding.push_back(panel->gameObject());
    // With no panel in sight, as when the view is already hidden, no slide would end to trigger
    // the callback, so it is called directly.
    if (sliding.empty()) return deactivate();
    // Both slide alike, so the view goes once the last one is out.
    for (engine::GameObject* panel : sliding)
        ControlAnimationPanel::Instance()->RunOut(panel, kWordSlideSeconds, 0.0f,
                                                  panel == sliding.back() ? deactivate : Quor::Tweener::Callback{});
}

void SpeechLabResultWord::Reset() { gameObject()->SetActive(false); }

void SpeechLabResultWord::UpdateItemPercentFinish() {
    // With three rows the first two calls return here and the third goes on; the counter then
    // returns to 0 for the next word.
    if (++currentUpdateCount < targetCount) return;
    currentUpdateCount = 0;
    if (DicVovodeGame* game = DicVovodeGame::Instance()) game->AfterSpeakShow();
}

std::string SpeechLabResultWord::CreateID() {
    std::string symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A prefix of one shuffled string of 62 distinct symbols cannot repeat a symbol, unlike ten
    // separate draws.
    std::shuffle(symbols.begin(), symbols.end(), std::mt19937(std::random_device{}()));
    return symbols.substr(0, kIdLength);
}
