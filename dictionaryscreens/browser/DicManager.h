/*
 * Holds the state of the dictionary scene in one singleton and offers the page, filter, star and
 * analytics steps on it. The open category is kept as an index, not a copy, so the groups and
 * stars loaded for it live in dicCategoryList and outlast a change of page. The category and tag
 * buttons hold a reference back to this class and call it on a tap, while the word cards are shown
 * through PooledDataProviderMain. The category list stays empty until the request sent by Init is
 * answered.
 */
#pragma once
#include "dictionaryscreens/browser/PooledDataProviderMain.h"
#include "seams/dictionary/DicLibraryData.h"
#include "seams/dictionary/DicPhonicsData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TopicTool;

namespace DicLibrary {

// Declared only, since this header just holds references and pointers to them;
// DicCategoryDisplay.h does the same with DicManager, so neither header includes the other.
class DicWord;
class DicTagButton;
class DicCategoryDictDisplay;

enum class PageState { Category = 0, GroupWord = 1 };

// The picture dictionary's scene: a page of category buttons and a page of
// the open category's word cards, filtered by group tags and a search, with
// the breadcrumb bar above both.
class DicManager : public Singleton<DicManager> {
public:
    // Set in the scene.
    engine::Ref<TopicTool> topicTool;
    engine::Ref<DicWord> dicWord;
    engine::Ref<PooledDataProviderMain> pooledDataProviderMain;
    std::shared_ptr<engine::Sprite> starSpr, blankStarSpr, starUp, pronunciation_center_icon;
    engine::Ref<engine::GameObject> CategoryGroup, WordsGroup;
    engine::Ref<engine::Transform> contentCategoryContener, contentTagContener;
    engine::ObjectTemplate categoryTemplate, tagTemplate;
    engine::Ref<engine::Button> goBack;
    engine::Ref<engine::InputField> input_Search_Btn;
    engine::Ref<DicCategoryDictDisplay> wordSpeaking;

    // Both name and label of the tag that shows the whole category; DicTagButton::OnClick
    // recognises the tag by this name.
    static inline const std::string firstTag = "All";

    void Init();
    void ChoiceCategory(int slotCategory, const std::string& nameCategory, const std::string& categoryId);
    void SwitchPageTo(PageState state);
    void OnClickBackBtn();
    void OnSearching(const std::string& word);
    void ResultTag(const std::string& tagName);
    void EnableAllWords();
    void SelectFirstTag();
    void UnSelectAllTag();
    void CompareStarToDicWords(const std::string& wordId, int starAdd);
    // `callback` once the server has stored the stars; a refused post shows the network
    // layer's failure dialog and then runs `failed`.
    void PostStarToServer(const std::string& word_id, const std::string& word, const std::string& star,
                          std::function<void()> callback, std::function<void()> failed = {});
    void StartAnalyticsWord(const std::string& word);
    void EndAnalyticsWord();
    void PlayEffectClick();
    void PlayEffectSoundFail();
    void ShowUniversalBack();

    PageState pageState() const { return pageState_; }
    DicWord* GetDicWord() const { return dicWord.get(); }
    int SlotCategory() const { return slotCategory; }
    const std::string& CurrentCategoryName() const { return currentCategoryName; }
    const std::vector<DicPhonicsData>& DicPhonicList() const { return dicPhonicData; }
    // Null until the setter below has run; afterwards it points at the stored entry, which a later
    // set overwrites.
    const DicPhonicsData* dataWordPlayerSelect() const { return dicPhonicsDataWord ? &*dicPhonicsDataWord : nullptr; }
    void dataWordPlayerSelect(DicPhonicsData value) { dicPhonicsDataWord = std::move(value); }
    Dic_Category* GetCurrentDict();
    const std::vector<Dic_Category>& Categories() const { return dicCategoryList; }
    const std::vector<engine::Ref<DicTagButton>>& ButtonTagList() const { return buttonTagList; }
    // Counts the words of the whole category; choosing a group's tag or searching does not lower
    // it.
    int CardCount() const { return cardCount; }

protected:
    void Start() override;

private:
    void BuildWords();
    void StoreGroups(const std::string& id, const std::string& body);

    PageState pageState_ = PageState::Category;
    std::vector<Dic_Category> dicCategoryList;
    // Index into dicCategoryList. Its starting 0 does not mean that a category is open; pageState_
    // tells that.
    int slotCategory = 0;
    std::vector<DicPhonicsData> dicPhonicData;
    std::optional<DicPhonicsData> dicPhonicsDataWord;
    // Library ids whose words have been requested, so ChoiceCategory does not ask for one again
    // unless StoreGroups has dropped its answer.
    std::vector<std::string> saveListId;
    std::string selectCategoryById;
    // The last star answer, held here until the groups arrive and StoreGroups merges the two.
    std::vector<Dic_GetStar> dic_GetStars;
    std::vector<engine::Ref<DicTagButton>> buttonTagList;
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> categoryObjDict;
    std::string currentCategoryName;
    int cardCount = 0;
    std::string currentWord;
};

} // namespace DicLibrary
