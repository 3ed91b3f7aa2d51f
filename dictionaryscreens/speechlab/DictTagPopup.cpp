/*
 * Runs the picker, which shows the categories of the chosen level, the word tags, or the words
 * found by a search. ShowTagPanel requests the standards once, StandardsArrived stores them and
 * CreateItemStandard turns the level at levelIndex into cards, while ChangeMode swaps these for
 * tags and back. Answers come later through callbacks, so isChangeMode is read again on arrival.
 * Category and tag cards share categoryObjList and found words sit in wordObjDict, which lets a
 * search hide the first group and discard the second.
 */
#include "dictionaryscreens/speechlab/DictTagPopup.h"
#include "dictionaryscreens/speechlab/DicPopupPhoneItem.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "dictionaryscreens/speechlab/DictSettingPopup.h"
#include "dictionaryscreens/speechlab/DictTagDisplay.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"
#include "speechscreens/lab/WordAnalytic.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>

namespace DicSpeaking {

namespace {

// The part of a new word record's answer the game keeps.
struct CreatedRecord {
    std::string _id;
};
ENGINE_JSON(CreatedRecord, _id)

VorlexNetworkManager* Net() { return VorlexNetworkManager::Instance(); }

// Parses an answer into a list. A parse error is logged and gives an empty list, so callers handle
// a broken answer and an empty one in the same way.
template <typename T>
std::vector<T> ListOf(const std::string& text) {
    auto list = engine::JsonUtility::FromJson<std::vector<T>>(text);
    if (!list) engine::Debug::LogError("DictTagPopup: " + list.error());
    return list ? std::move(*list) : std::vector<T>{};
}

// Tells the user that there is nothing to show. The button labels are set before the dialog is
// shown, and the cancel handler is left empty, so cancelling runs no code of the picker.
void EmptyDialog(VorlexDialog::ButtonType buttons, std::function<void()> onOk) {
    if (buttons == VorlexDialog::ButtonType::OKCancel)
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK, VorlexDialog::Txt::Cancel);
    else VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate(DictTagPopup::kEmptyKey), buttons,
                       std::move(onOk), {});
}

} // namespace

void DictTagPopup::Start() {
    if (modeBtn) modeBtn->onClick().AddListener([this] { ChangeMode(); });
    if (filterBtn) {
        filterBtn->onClick().AddListener([this] { OpenFilter(); });
        // Shown once the standards are in.
        if (!isInit || speechLabStandardLevelList.empty()) filterBtn->gameObject()->SetActive(false);
    }
    if (searchField) {
        searchField->onValueChanged().AddListener([this](const std::string& text) {
            // Typing reacts only to an emptied field, which brings the cards back at once. A word
            // is searched when editing ends, so there is one request per finished entry and not
            // one per letter.
            if (text.empty()) OnSearching(text);
        });
        searchField->onEndEdit().AddListener([this](const std::string& text) { OnSearching(text); });
    }
}

void DictTagPopup::Sound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name);
}

void DictTagPopup::Overlay(bool show) {
    LoadingPanel* loading = LoadingPanel::Instance();
    if (!loading) return;
    if (show) loading->Show(true, LoadingPanel::Mode::Normal);
    else loading->Hide();
}

void DictTagPopup::ShowTagPanel() {
    gameObject()->SetActive(true);
    // A word left from the last search is cleared, so the panel does not reopen with it.
    if (searchField && !searchField->text().empty()) searchField->text("");
    if (!isInit) InitSpeechLabTag();
    activePanel.Invoke(true);
}

void DictTagPopup::HideTagPanel() {
    gameObject()->SetActive(false);
    activePanel.Invoke(false);
}

void DictTagPopup::InitSpeechLabTag() {
    // Set before the request goes out, so that reopening the panel while the answer is pending
    // sends no second request.
    isInit = true;
    Net()->GetSpeechLabStandard(engine::BindTo(this, [this](const std::string& text) { StandardsArrived(text); }));
}

// Keeps the whole list of standards but works with the first one: its id, name and levels feed the
// cards and the game. An empty answer returns before any of these are changed.
void DictTagPopup::StandardsArrived(const std::string& text) {
    speechLabStandardList = ListOf<SpeechLab_Standard>(text);
    if (speechLabStandardList.empty()) return;
    const SpeechLab_Standard& standard = speechLabStandardList.front();
    standard_id = standard._id;
    if (DicVovodeGame* game = DicVovodeGame::Live()) game->StandardName = standard.name;
    speechLabStandardLevelList = standard.children;
    // A list started meanwhile in tag mode keeps the tag cards.
    if (!isChangeMode) CreateItemStandard(levelIndex);
    if (filterBtn && !isChangeMode) filterBtn->gameObject()->SetActive(true);
}

// Replaces the current cards with those of one level. The old cards go before the index is
// checked, so a bad index leaves no category cards: with three levels, 0 to 2 build cards, while
// -1 and 3 do not.
void DictTagPopup::CreateItemStandard(int index) {
    DestroyCards();
    if (index < 0 || index >= static_cast<int>(speechLabStandardLevelList.size())) return;
    const SpeechLab_Standard_Level& level = speechLabStandardLevelList[static_cast<std::size_t>(index)];
    if (level.children.empty()) {
        // A level without categories switches the random word off and returns early, so level_id,
        // the game's levelName and the shown level text still name the level built before it.
        if (dictRandom) dictRandom->isRandomDict = false;
        EmptyDialog(VorlexDialog::ButtonType::SubmitOnly, {});
        return;
    }
    if (dictRandom) dictRandom->isRandomDict = true;
    level_id = level._id;
    if (DicVovodeGame* game = DicVovodeGame::Live()) game->levelName = level.name;
    if (showLevelText) showLevelText->text(level.name);
    for (const SpeechLab_Standard_Catagory& catagory : level.children) {
        engine::GameObject* card = NewCard();
        card->name("Category " + catagory.name);
        if (auto* display = card->GetComponent<DictTagDisplay>())
            display->SetupDisplayStandard(standard_id, level._id, catagory);
        categoryObjList.emplace_back(card);
    }
}

void DictTagPopup::ChangeLevel(int index) {
    // The level chooser calls this each time it closes, so an unchanged index has to leave the
    // cards alone.
    if (index == levelIndex) return;
    // Stored before the cards are built because GetCatagoryStandardLevel and a later return from
    // tag mode both read the level from here.
    levelIndex = index;
    Overlay(true);
    CreateItemStandard(index);
    Overlay(false);
}

// Switches between the categories of a level and the word tags; isChangeMode is true in tag mode.
// Going to tags needs a request, so the cards are cleared under the overlay first. Going back
// needs none, because the levels are still held in speechLabStandardLevelList.
void DictTagPopup::ChangeMode() {
    DicVovodeGame* game = DicVovodeGame::Live();
    if (game) Sound(game->selectSfx);
    if (!isChangeMode) {
        if (filterBtn) filterBtn->gameObject()->SetActive(false);
        // Must be set before the request, since TagsArrived builds cards only while it is true and
        // StandardsArrived builds its own only while it is false.
        isChangeMode = true;
        if (game) game->IsChangeModeSpeechLab = true;
        // The random word of tag mode needs no level.
        if (dictRandom) dictRandom->isRandomDict = true;
        Overlay(true);
        DestroyCards();
        auto arrived = engine::BindTo(this, [this](const std::string& text) { TagsArrived(text); });
        Net()->GetSpeechLabTagData(
            [arrived](const std::string& text) {
                // The overlay comes down also when the popup has gone.
                Overlay(false);
                arrived(text);
            },
            [](const std::string&) { Overlay(false); });
        return;
    }
    if (filterBtn) filterBtn->gameObject()->SetActive(true);
    isChangeMode = false;
    if (game) game->IsChangeModeSpeechLab = false;
    CreateItemStandard(levelIndex);
}

void DictTagPopup::TagsArrived(const std::string& text) {
    tagDataList = ListOf<SpeechLab_Tag>(text);
    if (tagDataList.empty()) {
        EmptyDialog(VorlexDialog::ButtonType::OKCancel, engine::BindTo(this, [this] { HideTagPanel(); }));
        return;
    }
    // A switch back to standard mode before the answer keeps the categories.
    if (!isChangeMode) return;
    for (const SpeechLab_Tag& tag : tagDataList) {
        // Hidden tags get no card but stay in tagDataList, so the list can be longer than the row
        // of cards.
        if (tag.is_hide) continue;
        engine::GameObject* card = NewCard();
        card->name("Tag " + tag.tag_name);
        if (auto* display = card->GetComponent<DictTagDisplay>()) display->SetupDisplay(tag);
        categoryObjList.emplace_back(card);
    }
}

void DictTagPopup::OpenFilter() {
    if (DicVovodeGame* game = DicVovodeGame::Live()) Sound(game->selectSfx);
    // The back button stays hidden while the chooser is open; DictSettingPopup::ClosePanel shows
    // it again.
    if (UniversalBack* back = UniversalBack::Instance()) back->Hide();
    if (!filterPopup) return;
    // Rows made before the chooser is activated are activated with it.
    filterPopup->Init();
    // Activation runs the chooser's OnEnable, which asks for the rows again and returns at once if
    // Init has made them.
    filterPopup->gameObject()->SetActive(true);
}

// Shows the result of a search, or the normal cards for an empty word. Cards of the previous
// search are destroyed first in both cases.
void DictTagPopup::OnSearching(const std::string& word) {
    DestroyWordCards();
    if (word.empty()) {
        EnableAllWords();
        return;
    }
    // These cards are hidden and not destroyed, so emptying the field can bring them back through
    // EnableAllWords without a new request.
    for (const engine::Ref<engine::GameObject>& card : categoryObjList) DisableObj(card.get());
    Net()->SpeechLabSearchWord(word, engine::BindTo(this, [this](const std::string& text) {
                                   wordDataList = ListOf<DicPhonicsData>(text);
                                   if (!wordDataList.empty()) Sound("SFX_Writing");
                                   for (const DicPhonicsData& found : wordDataList) {
                                       engine::GameObject* card = NewCard();
                                       card->name("Word " + found.word);
                                       if (auto* display = card->GetComponent<DictTagDisplay>())
                                           display->SetupDisplay(found);
                                       // A later card of the same word takes the earlier one's place.
                                       if (const auto earlier = wordObjDict.find(found.word);
                                           earlier != wordObjDict.end() && earlier->second)
                                           engine::Object::Destroy(earlier->second.get());
                                       // The map holds one card per word. If "cat" comes twice,
                                       // the first card is destroyed above and the second is
                                       // stored; a card merely overwritten here would be out of
                                       // reach of DestroyWordCards.
                                       wordObjDict.insert_or_assign(found.word, engine::Ref<engine::GameObject>(card));
                                   }
                               }));
}

void DictTagPopup::EnableAllWords() {
    for (const engine::Ref<engine::GameObject>& card : categoryObjList) EnableObj(card.get());
}

void DictTagPopup::EnableObj(engine::GameObject* obj) {
    if (obj) obj->SetActive(true);
}

void DictTagPopup::DisableObj(engine::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

void DictTagPopup::FilterTag(const std::string&) {
    if (searchField) searchField->text("");
}

// Looks up a category by id within the chosen level only, so an id from another level is not
// found. No id, a levelIndex outside the list and an unknown id all give an empty category,
// returned by value so the caller holds a copy.
SpeechLab_Standard_Catagory
DictTagPopup::GetCatagoryStandardLevel(const std::optional<std::string>& catagory_id) const {
    if (!catagory_id || levelIndex < 0 || levelIndex >= static_cast<int>(speechLabStandardLevelList.size())) return {};
    const auto& catagories = speechLabStandardLevelList[static_cast<std::size_t>(levelIndex)].children;
    const auto found = std::find_if(catagories.begin(), catagories.end(),
                                    [&](const SpeechLab_Standard_Catagory& c) { return c._id == *catagory_id; });
    return found == catagories.end() ? SpeechLab_Standard_Catagory{} : *found;
}

// Asks for a new word record under the key and stores its id in the game. The callback captures
// nothing from the popup and looks the live game up when the answer arrives, so it does not depend
// on either one surviving the wait.
void DictTagPopup::RequestRecordId(const std::string& key) {
    WordAnalytic::Instance()->CreateRecords(key, [](const std::string& text) {
        auto record = engine::JsonUtility::FromJson<CreatedRecord>(text);
        // An answer that cannot be parsed or has no id leaves the game's RecordId as it was.
        if (!record || record->_id.empty()) {
            engine::Debug::LogError("DictTagPopup: no word record in " + text);
            return;
        }
        if (DicVovodeGame* game = DicVovodeGame::Live()) game->RecordId = record->_id;
    });
}

// Removes the category or tag cards. Each reference is tested because its object may already be
// gone, and the list is cleared so that a later search or EnableAllWords does not walk over
// destroyed cards.
void DictTagPopup::DestroyCards() {
    for (const engine::Ref<engine::GameObject>& card : categoryObjList)
        if (card) engine::Object::Destroy(card.get());
    categoryObjList.clear();
}

void DictTagPopup::DestroyWordCards() {
    for (const auto& [word, card] : wordObjDict)
        if (card) engine::Object::Destroy(card.get());
    wordObjDict.clear();
}

// Makes an active card under tagContent and gives it the game panel that its button will use. The
// card is not recorded here: the caller has to fill it and put it in categoryObjList or
// wordObjDict, or the matching destroy method will never remove it.
engine::GameObject* DictTagPopup::NewCard() {
    engine::GameObject* card = engine::Object::Instantiate(tagCard, tagContent.get());
    if (auto* display = card->GetComponent<DictTagDisplay>()) display->gamePanel = gamePanel;
    card->SetActive(true);
    return card;
}

} // namespace DicSpeaking
