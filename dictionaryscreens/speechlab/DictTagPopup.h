#pragma once
#include "seams/dictionary/DicPhonicsData.h"
#include "seams/dictionary/SpeechLabTag.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace SpeechLeb {
class SpeechLebGamePanel;
}

namespace DicSpeaking {

class DicPopupPhoneItem;
class DictSettingPopup;

// The speaking game's picker. In standard mode (the default) it shows the categories of one
// level of the first curriculum standard, with a level chooser and a random-word button; in
// tag mode the speech lab's word tags. A search lists matching words. Each card starts a list.
class DictTagPopup : public engine::MonoBehaviour {
public:
    static inline const std::string kEmptyKey = "message_empty";

    engine::Ref<engine::Transform> tagContent; // holds the cards
    engine::ObjectTemplate tagCard;            // a card carrying DictTagDisplay
    engine::Ref<engine::InputField> searchField;
    engine::Ref<engine::Button> filterBtn, modeBtn;
    engine::Ref<DictSettingPopup> filterPopup;
    engine::Ref<DicPopupPhoneItem> dictRandom;
    engine::Ref<engine::Text> showLevelText;
    engine::Ref<SpeechLeb::SpeechLebGamePanel> gamePanel; // handed to the cards
    engine::Event<bool> activePanel;                      // true when shown, false when hidden

    std::vector<SpeechLab_Standard> speechLabStandardList;
    std::vector<SpeechLab_Standard_Level> speechLabStandardLevelList;
    int levelIndex = 0;
    std::string standard_id, level_id;
    std::vector<SpeechLab_Tag> tagDataList;
    std::vector<DicPhonicsData> wordDataList;
    std::vector<engine::Ref<engine::GameObject>> categoryObjList;
    std::map<std::string, engine::Ref<engine::GameObject>> wordObjDict;
    bool isInit = false;
    bool isChangeMode = false; // tag mode

    void ShowTagPanel();
    void HideTagPanel();
    // The category with that id among the shown level's; an empty record without it.
    SpeechLab_Standard_Catagory GetCatagoryStandardLevel(const std::optional<std::string>& catagory_id) const;
    // Shows another level; the shown one again changes nothing.
    void ChangeLevel(int index);
    void OnSearching(const std::string& word);
    // Between standard and tag mode.
    void ChangeMode();
    // Opens the level chooser.
    void OpenFilter();
    const std::vector<SpeechLab_Standard_Level>& GetSpeechLabStandardLevel() const {
        return speechLabStandardLevelList;
    }
    void EnableAllWords();
    static void EnableObj(engine::GameObject* obj);
    static void DisableObj(engine::GameObject* obj);
    // Empties the search.
    void FilterTag(const std::string& tag);
    void CreateFilter() {}

    const std::vector<SpeechLab_Tag>& Tags() const { return tagDataList; }

    // Asks for the word record of a new list; its id becomes the game's RecordId.
    static void RequestRecordId(const std::string& key);
    // The loading overlay over the picker and its panels.
    static void Overlay(bool show);

protected:
    void Start() override;

private:
    void InitSpeechLabTag();
    void StandardsArrived(const std::string& text);
    void CreateItemStandard(int index);
    void TagsArrived(const std::string& text);
    void DestroyCards();
    void DestroyWordCards();
    engine::GameObject* NewCard();
    static void Sound(const std::string& name);
};

} // namespace DicSpeaking
