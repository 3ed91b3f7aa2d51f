/*
 * Loads the dictionary's categories and moves between the category page and one category's words.
 * Opening a category records its slot, switches the page, and then either builds the words from
 * the groups already held or requests first the stars and then the groups. Tags, search and star
 * changes read those same groups through GetCurrentDict and hand the result to
 * pooledDataProviderMain for display. Answers can arrive after the child has moved on, so
 * slotCategory and pageState_ are set before a request goes out, and StoreGroups checks them again
 * when the groups come in.
 */
#include "dictionaryscreens/browser/DicManager.h"
#include "dictionaryscreens/browser/DicCategoryDisplay.h"
#include "dictionaryscreens/browser/DicWord.h"
#include "dictionary/TopicTool.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace DicLibrary {
namespace {

// Only text is lowered, so part must already be in lower case: "Apple" contains "app" here but not
// "App". An empty part matches everything.
bool Contains(const std::string& text, const std::string& part) {
    return engine::ToLowerInvariant(text).find(part) != std::string::npos;
}

void ShowOverlay(bool shown) {
    LoadingPanel* panel = LoadingPanel::Instance();
    if (!panel) return;
    if (shown) panel->Show(true, LoadingPanel::Mode::Normal);
    else panel->Hide();
}

void LoadHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace

void DicManager::Start() { Init(); }

// Meant to run once, from Start: a second call would add the listeners again and build another set
// of category buttons beside the first.
void DicManager::Init() {
    if (goBack) goBack->onClick().AddListener(this, [this] { OnClickBackBtn(); });
    if (topicTool) {
        topicTool->Reset();
        // This becomes crumb 0, the one OnClickBackBtn relies on to return to the category page.
        topicTool->SetTopic("Dictionary", engine::BindTo(this, [this] { SwitchPageTo(PageState::Category); }));
    }
    if (input_Search_Btn)
        input_Search_Btn->onValueChanged().AddListener(this, [this](const std::string& text) { OnSearching(text); });
    auto* network = VorlexNetworkManager::Instance();
    if (!network) return;
    network->GetPhonicDictionary(engine::BindTo(this, [this](std::string body) {
        auto list = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(body);
        if (list && !list->empty()) dicPhonicData = std::move(*list);
    }));
    network->GetDictionaryData(engine::BindTo(this, [this](std::string body) {
        auto list = engine::JsonUtility::FromJson<std::vector<Dic_Category>>(body);
        if (list) dicCategoryList = std::move(*list);
        // The slot is the category's index in dicCategoryList, which ChoiceCategory stores and
        // GetCurrentDict looks up.
        for (std::size_t slot = 0; slot < dicCategoryList.size(); ++slot) {
            const Dic_Category& category = dicCategoryList[slot];
            engine::GameObject* object = engine::Object::Instantiate(categoryTemplate, contentCategoryContener.get());
            if (!categoryObjDict.contains(category.category))
                categoryObjDict.insert_or_assign(category.category, engine::Ref<engine::GameObject>(object));
            if (auto* display = object->GetComponent<DicCategoryDisplay>()) {
                display->dicManager = this;
                display->SetupDisplay(category, static_cast<int>(slot), false);
            }
        }
        // Back from the speaking game: its category opens again.
        if (!DicCategoryDictDisplay::GetLibID().empty()) {
            ChoiceCategory(DicCategoryDictDisplay::GetSlotCategory(), DicCategoryDictDisplay::GetCategory(),
                           DicCategoryDictDisplay::GetLibID());
            // Cleared only after the call above, which takes its strings by reference to these
            // very statics. Clearing also keeps the next Init from opening the category again
            // unless it is recorded anew.
            DicCategoryDictDisplay::Reset();
        }
        if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    }));
}

// Gives a pointer into dicCategoryList, so it must not be kept past a reload of that list. With
// three categories, slots 0 to 2 give a record and -1 or 3 give null; while the list is empty
// every slot gives null.
Dic_Category* DicManager::GetCurrentDict() {
    if (slotCategory < 0 || static_cast<std::size_t>(slotCategory) >= dicCategoryList.size()) return nullptr;
    return &dicCategoryList[static_cast<std::size_t>(slotCategory)];
}

void DicManager::ChoiceCategory(int slot, const std::string& nameCategory, const std::string& categoryId) {
    PlayEffectClick();
    currentCategoryName = nameCategory;
    if (topicTool) topicTool->SetTopic(nameCategory, nullptr);
    slotCategory = slot;
    // Comes before the words are built, since switching destroys the tags and clears the cards,
    // and StoreGroups accepts an answer only on this page.
    SwitchPageTo(PageState::GroupWord);
    selectCategoryById = categoryId;
    // An id in the list has been requested before. If its first answer is still on the way,
    // BuildWords finds no groups and returns, and StoreGroups builds the words when it arrives.
    if (std::find(saveListId.begin(), saveListId.end(), categoryId) != saveListId.end()) {
        BuildWords();
        return;
    }
    saveListId.push_back(categoryId);
    auto* network = VorlexNetworkManager::Instance();
    if (!network) return;
    // Stars come first because StoreGroups merges them into the groups as soon as those arrive. An
    // unreadable star answer counts as no stars, and the groups are still requested.
    network->GetWordsByCategoryId(categoryId, engine::BindTo(this, [this, categoryId](std::string stars) {
                                      auto rows = engine::JsonUtility::FromJson<std::vector<Dic_GetStar>>(stars);
                                      dic_GetStars = rows ? std::move(*rows) : std::vector<Dic_GetStar>{};
                                      if (auto* network = VorlexNetworkManager::Instance())
                                          network->GetDictionaryIdData(
                                              categoryId, engine::BindTo(this, [this, categoryId](std::string groups) {
                                                  StoreGroups(categoryId, groups);
                                              }));
                                  }));
}

void DicManager::StoreGroups(const std::string& id, const std::string& body) {
    Dic_Category* open = GetCurrentDict();
    if (!open || open->library_id != id || pageState_ != PageState::GroupWord) {
        // The child has moved on: the answer is dropped, and the category is
        // asked for again when it is next opened.
        std::erase(saveListId, id);
        return;
    }
    auto groups = engine::JsonUtility::FromJson<Groups>(body);
    if (groups) open->groupsCategory = std::move(*groups);
    if (!dic_GetStars.empty()) open->SetStars(dic_GetStars);
    else engine::Debug::Log("Category Emtry Star");
    BuildWords();
}

void DicManager::BuildWords() {
    ShowOverlay(true);
    cardCount = 0;
    Dic_Category* category = GetCurrentDict();
    if (!category || category->groupsCategory.groups.empty()) {
        ShowOverlay(false);
        return;
    }
    // The speaking card leads into the speaking game on this category and,
    // on the way back, to this category again.
    if (wordSpeaking) wordSpeaking->SetupDisplay(*category, true, slotCategory);
    // SetTag shows its first argument when the second is empty, so a label equal to the name is
    // passed as "": addTag("All", "All") still shows "All".
    auto addTag = [this](const std::string& name, const std::string& label) {
        engine::GameObject* object = engine::Object::Instantiate(tagTemplate, contentTagContener.get());
        object->name(name);
        object->tag(name);
        auto* tag = object->GetComponent<DicTagButton>();
        tag->dicManager = this;
        tag->SetTag(name, label == name ? "" : label);
        tag->UnSelect();
        buttonTagList.emplace_back(tag);
    };
    // Goes in first, because SelectFirstTag takes the front of buttonTagList to be this tag.
    addTag(firstTag, firstTag);
    for (const Group_Word& group : category->groupsCategory.groups) {
        addTag(group.name, group.name_ch.empty() ? group.name : group.name_ch);
        cardCount += static_cast<int>(group.words.size());
    }
    if (pooledDataProviderMain) pooledDataProviderMain->Apply(cardCount, category, nullptr);
    SelectFirstTag();
    ShowOverlay(false);
}

void DicManager::SwitchPageTo(PageState state) {
    // A switch to the page already open does nothing, so it neither empties the search box nor
    // removes the tags.
    if (state == pageState_) return;
    pageState_ = state;
    // Set without notifying, so that emptying the box does not run OnSearching in the middle of
    // the switch.
    if (input_Search_Btn) input_Search_Btn->SetTextWithoutNotify("");
    if (state == PageState::GroupWord) {
        if (wordSpeaking) wordSpeaking->gameObject()->SetActive(false);
        for (const auto& tag : buttonTagList)
            if (tag) engine::Object::Destroy(tag->gameObject());
        buttonTagList.clear();
        if (CategoryGroup) CategoryGroup->SetActive(false);
        if (WordsGroup) WordsGroup->SetActive(true);
    } else {
        for (const auto& tag : buttonTagList)
            if (tag) engine::Object::Destroy(tag->gameObject());
        buttonTagList.clear();
        if (CategoryGroup) CategoryGroup->SetActive(true);
        if (WordsGroup) WordsGroup->SetActive(false);
    }
    if (pooledDataProviderMain) pooledDataProviderMain->ClearData();
}

void DicManager::OnClickBackBtn() {
    PlayEffectClick();
    if (pageState_ == PageState::GroupWord) {
        // Runs crumb 0's action, which already switches the page, and removes the later crumbs.
        // The call after it then has no effect, but it does the switch when there is no topicTool.
        if (topicTool) topicTool->CallFuntionIndex(0);
        SwitchPageTo(PageState::Category);
        return;
    }
    if (auto* sound = SoundManager::Instance()) sound->ResumeAllMusic();
    LoadHome();
}

void DicManager::OnSearching(const std::string& word) {
    const std::string text = engine::ToLowerInvariant(word);
    if (pageState_ == PageState::Category) {
        if (!contentCategoryContener) return;
        for (int i = 0; i < contentCategoryContener->childCount(); ++i) {
            engine::GameObject* button = contentCategoryContener->GetChild(i)->gameObject();
            auto* display = button->GetComponent<DicCategoryDisplay>();
            // Empty text shows every button again. Otherwise a button needs a plain
            // DicCategoryDisplay whose category contains the text; a DicCategoryDictDisplay is
            // hidden, as is an object without a display.
            button->SetActive(text.empty() || (display && !dynamic_cast<DicCategoryDictDisplay*>(display) &&
                                               Contains(display->Category().category, text)));
        }
        return;
    }
    if (text.empty()) {
        // EnableAllWords changes the cards but not the highlight, so the two calls after it move
        // that to the first tag.
        EnableAllWords();
        UnSelectAllTag();
        SelectFirstTag();
        return;
    }
    std::vector<PooledData> found;
    // Searches every group of the category, whichever tag is selected; a word held by two groups
    // is listed twice, each time with its group's name.
    if (Dic_Category* category = GetCurrentDict())
        for (const Group_Word& group : category->groupsCategory.groups)
            for (const Dic_WordCard& card : group.words)
                if (Contains(card.ch, text) || Contains(card.word, text)) found.push_back({card, group.name});
    if (pooledDataProviderMain) pooledDataProviderMain->Show(std::move(found));
}

void DicManager::ResultTag(const std::string& tagName) {
    if (wordSpeaking) wordSpeaking->gameObject()->SetActive(false);
    Dic_Category* category = GetCurrentDict();
    if (!category) return;
    for (const Group_Word& group : category->groupsCategory.groups) {
        if (group.name.find(tagName) == std::string::npos) continue;
        if (pooledDataProviderMain)
            pooledDataProviderMain->Apply(static_cast<int>(group.words.size()), nullptr, &group);
        return;
    }
}

void DicManager::EnableAllWords() {
    if (wordSpeaking) wordSpeaking->gameObject()->SetActive(true);
    Dic_Category* category = GetCurrentDict();
    if (!category) return;
    cardCount = 0;
    for (const Group_Word& group : category->groupsCategory.groups) cardCount += static_cast<int>(group.words.size());
    if (pooledDataProviderMain) pooledDataProviderMain->Apply(cardCount, category, nullptr);
}

void DicManager::SelectFirstTag() {
    if (!buttonTagList.empty() && buttonTagList.front()) buttonTagList.front()->Select();
}

void DicManager::UnSelectAllTag() {
    for (const auto& tag : buttonTagList)
        if (tag) tag->UnSelect();
}

// The records are changed as well as the cards on display, so a later rebuild from them has the
// same stars. The value replaces the old one: a card at 1 given 3 ends at 3, and each card with
// this id gets it.
void DicManager::CompareStarToDicWords(const std::string& wordId, int starAdd) {
    if (Dic_Category* category = GetCurrentDict())
        for (Group_Word& group : category->groupsCategory.groups)
            for (Dic_WordCard& card : group.words)
                if (card._id == wordId) card.star = starAdd;
    if (pooledDataProviderMain) pooledDataProviderMain->SetStar(wordId, starAdd);
}

void DicManager::PostStarToServer(const std::string& word_id, const std::string& word, const std::string& star,
                                  std::function<void()> callback, std::function<void()> failed) {
    auto* network = VorlexNetworkManager::Instance();
    if (!network) return;
    // The text in star must start with a whole number, as std::stoi throws otherwise; "3" is sent
    // as 3. The two handlers hold their own copies of callback and failed and, unlike those in
    // Init, are not bound to this object.
    network->UpsertGameDataDictionary(
        selectCategoryById, word_id, word, std::stoi(star),
        [callback](std::string) { QuorSafetyAction::SafeInvoke(callback); },
        [failed](std::string) { QuorSafetyAction::SafeInvoke(failed); });
}

void DicManager::StartAnalyticsWord(const std::string& word) {
    // Kept for EndAnalyticsWord, which takes no word and ends the one started last.
    currentWord = word;
    AnalyticsManager::Instance()->StartFreeplayDictionary(currentCategoryName, word);
}

void DicManager::EndAnalyticsWord() {
    auto user = LocalDataPlayer::UserData();
    if (!user) return;
    AnalyticsManager::Instance()->EndFreeplayDictionary(*user, currentCategoryName, currentWord);
}

void DicManager::PlayEffectClick() { QuorUI::PlayNamedSound("Click"); }

void DicManager::PlayEffectSoundFail() { QuorUI::PlayNamedSound("SoundFail"); }

void DicManager::ShowUniversalBack() {
    // The handler captures nothing, so it does not need this object when it runs.
    UniversalBack::Instance()->ShowButton([] {
        if (auto* sound = SoundManager::Instance()) sound->ResumeAllMusic();
        if (UniversalBack::IsLive()) UniversalBack::Instance()->HideButton();
        LoadHome();
    });
}

} // namespace DicLibrary
