/*
 * Builds the phoneme result of the word just spoken and starts the slides that bring it in.
 * SetupPopupPhone reads the word and its score record from the game, fills the texts and creates
 * one row per phoneme slot. The end of the popup's slide, or the lack of a slide panel, leads back
 * into the game through AfterSpeakShow. The rows are held in tempItem, and both a new setup and
 * closing the popup destroy them.
 */
#include "dictionaryscreens/speechlab/DicPhonePopup.h"
#include "dictionaryscreens/speechlab/DicPopupPhoneItem.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"

#include "dictionary/DicScorePercent.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ControlAnimationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace DicSpeaking {

namespace {

// The cast drops the fraction: "Fluency " with 79.9 gives "Fluency 79%".
std::string Percent(const std::string& label, double value) {
    return label + std::to_string(static_cast<int>(value)) + "%";
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text(value);
}

} // namespace

void DicPhonePopup::Awake() {
    if (!rectObj) rectObj = gameObject()->GetComponent<engine::RectTransform>();
}

void DicPhonePopup::Start() {
    if (exitBtn) exitBtn->onClick().AddListener([this] { ExitPopup(); });
}

void DicPhonePopup::SetupPopupPhone() {
    if (!dicGamify) return;
    DicVovodeGame& game = *dicGamify;
    if (const DicPhonicsData* word = game.GetDicPhonicsData(game.roundCurrent); word && !word->word.empty()) {
        SetText(wordTxt, word->word);
        SetText(wordCopyTxt, word->word);
    }
    ControlAnimationPanel* slides = ControlAnimationPanel::Instance();
    const bool percentShown = percentPanelRect && percentPanelRect->gameObject()->activeInHierarchy();
    if (percentShown) {
        if (percent) percent->ResetValue();
        if (slides) slides->RunInToMid(percentPanelRect->gameObject(), kSlideSeconds, kPercentInDelay, {});
    }
    game.SetScorePage();
    gameObject()->SetActive(true);
    CleanStatus();
    ::DicVovodeGame::PhoneMainData record;
    // A word without an entry keeps the default record, so the setup goes on instead of stopping.
    if (const auto found = game.wordDict.find(game.currentWord); found != game.wordDict.end()) record = found->second;
    SetText(fluencyScoreTxt, Percent("Fluency ", record.FluencyScore));
    SetText(pronScoreTxt, Percent("Pronscore ", record.PronScore));
    SetText(completenessScoreTxt, Percent("Complete ", record.CompletenessScore));
    std::string mixed;
    for (const auto& slot : record.phoneData) {
        // Only the part before the first space is joined: slots "th x" and "ih" give "th-ih".
        // Without a space, find returns npos and substr keeps the whole text.
        mixed += (mixed.empty() ? "" : "-") + slot.phone.substr(0, slot.phone.find(' '));
        if (!phoneItem || !panelContent) continue;
        engine::GameObject* row = engine::Object::Instantiate(phoneItem, panelContent.get());
        if (auto* item = row->GetComponent<DicPopupPhoneItem>()) item->SetupPhoneItem(slot.phone, slot.quality_score);
        tempItem.emplace_back(row);
    }
    // With the Pinyin setting off, both texts are emptied, so the previous word's groups do not
    // stay on screen.
    if (!LocalDataPlayer::Pinyin()) mixed.clear();
    SetText(wordMixPhoneTxt, mixed);
    SetText(wordCopyMixPhoneTxt, mixed);

    if (!slides) {
        game.AfterSpeakShow();
        return;
    }
    // These slides are started together and ordered by their delays: the percent panel comes in at
    // 0.5, leaves to the left at 1.0 and the popup follows at 1.5.
    if (percentShown) slides->RunMidToMidLeft(percentPanelRect->gameObject(), kSlideSeconds, kPercentLeftDelay, {});
    slides->RunInToRightMid(gameObject(), kSlideSeconds, kPopupInDelay, engine::BindTo(this, [this] {
                                if (dicGamify) dicGamify->AfterSpeakShow();
                            }));
}

void DicPhonePopup::ExitPopup() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
    CleanStatus();
    gameObject()->SetActive(false);
}

void DicPhonePopup::CleanStatus() {
    for (const engine::Ref<engine::GameObject>& row : tempItem)
        if (row) engine::Object::Destroy(row.get());
    tempItem.clear();
}

} // namespace DicSpeaking
