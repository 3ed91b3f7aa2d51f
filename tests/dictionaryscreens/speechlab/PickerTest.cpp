#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"

#include "dictionaryscreens/speechlab/DicPopupPhoneItem.h"
#include "dictionaryscreens/speechlab/DictPanelLv.h"
#include "dictionaryscreens/speechlab/DictSettingPopup.h"
#include "dictionaryscreens/speechlab/DictStandardLevel.h"
#include "dictionaryscreens/speechlab/DictTagDisplay.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace speaking_testing {
namespace {

using DicSpeaking::DictTagPopup;

// The picker of the app's speech-lab scene over a standard whose levels hold the given
// category names (an empty level has none).
class PickerTest : public SpeakingFixture {
protected:
    void Open(const std::vector<std::vector<std::string>>& levels) {
        std::string list;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            std::string categories;
            for (const std::string& name : levels[i])
                categories += std::string(categories.empty() ? "" : ",") + R"({"_id":"ca-)" + name + R"(","name":")" +
                              name + R"(","image_uri":")" + Media(name + ".png") + "\"}";
            list += std::string(list.empty() ? "" : ",") + R"({"_id":"lv-)" + std::to_string(i) +
                    R"(","name":"Level )" + std::to_string(i) + R"(","children":[)" + categories + "]}";
        }
        routes["/api/speech_lab_standard/"] = R"([{"_id":"st-1","name":"First words","children":[)" + list + "]}]";
        tags = R"([{"_id":"tg-animals","tag_name":"animals","play_count":3,"display_name":"Animals"},)"
               R"({"_id":"tg-secret","tag_name":"secret","is_hide":true,"display_name":"Secret"}])";
        OpenFromTabBar();
        ASSERT_TRUE(Await([] { return !Picker().speechLabStandardLevelList.empty(); }));
        Settle();
    }
    static DictTagPopup& Picker() { return *Game().dictTagPopup; }
    // The names of the picker's active cards, in order.
    static std::vector<std::string> Cards() {
        std::vector<std::string> names;
        const engine::Transform* content = Picker().tagContent.get();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* card = content->GetChild(i)->gameObject();
            if (card->activeSelf() && card->IsAlive()) names.push_back(card->name());
        }
        return names;
    }
    // Chooses a level in the level chooser, as the child does.
    void ChooseLevel(int index) {
        Tap(*engine::GameObject::Find("FilterButton"));
        ASSERT_TRUE(Picker().filterPopup->gameObject()->activeSelf());
        const auto& rows = Picker().filterPopup->levelObj;
        ASSERT_LT(static_cast<std::size_t>(index), rows.size());
        Tap(*rows[static_cast<std::size_t>(index)]->toggle);
        Settle();
    }
    void Tap(engine::GameObject& object) { SpeakingFixture::Tap(object); }
    void Tap(engine::Component& component) { SpeakingFixture::Tap(*component.gameObject()); }
    static std::string Empty() { return StringExtension::Translate(DictTagPopup::kEmptyKey); }
};

// The standards are asked once; the first level's categories are the cards. The level chooser
// marks the shown level; choosing it again changes nothing, a level without categories shows
// "message_empty" and switches the random-word button off, another level replaces the cards.
TEST_F(PickerTest, StandardsOnceAndLevels) {
    Open({{"Animals", "Colours"}, {}, {"Food"}});
    EXPECT_EQ(RequestsOf("/api/speech_lab_standard/").size(), 1u);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Category Animals", "Category Colours"}));
    EXPECT_EQ(Game().StandardName, "First words");
    EXPECT_EQ(Game().levelName, "Level 0");
    EXPECT_EQ(Picker().showLevelText->text(), "Level 0");
    Picker().searchField->text("zzz");
    Picker().ShowTagPanel();
    Settle();
    EXPECT_EQ(RequestsOf("/api/speech_lab_standard/").size(), 1u);
    EXPECT_EQ(Picker().searchField->text(), "");

    const engine::Ref<engine::GameObject> first(Picker().categoryObjList.front().get());
    Tap(*engine::GameObject::Find("FilterButton"));
    ASSERT_TRUE(Picker().filterPopup->gameObject()->activeSelf());
    ASSERT_EQ(Picker().filterPopup->levelObj.size(), 3u);
    auto* chosen = Picker().filterPopup->levelObj.front().get();
    EXPECT_TRUE(chosen->toggle->isOn());
    EXPECT_EQ(chosen->panelImage->color(), chosen->colorSelect);
    Tap(*Picker().filterPopup->closeButton);
    Settle();
    EXPECT_FALSE(Picker().filterPopup->gameObject()->activeSelf());
    EXPECT_TRUE(first);
    EXPECT_FALSE(DialogUp());

    ChooseLevel(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Cards().empty());
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogText(), Empty());
    VorlexDialog::Dismiss();
    EXPECT_FALSE(Picker().dictRandom->isRandomDict);
    Tap(*Picker().dictRandom);
    Settle();
    EXPECT_TRUE(RequestsOf("/api/dicphonic/standards").empty());
    EXPECT_TRUE(Picker().gameObject()->activeSelf());

    ChooseLevel(2);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Category Food"}));
    EXPECT_TRUE(Picker().dictRandom->isRandomDict);
    EXPECT_EQ(Picker().level_id, "lv-2");
    EXPECT_EQ(Picker().filterPopup->toggleIsOnIndex, 2);
}

// Tag mode shows the tags that are not hidden and mirrors itself into the game; back in
// standard mode the level shown before comes back, whatever its index.
TEST_F(PickerTest, ModeSwitchAndBack) {
    Open({{"Animals"}, {"Food", "Toys"}});
    ChooseLevel(1);
    Tap(*Picker().modeBtn);
    ASSERT_TRUE(Await([] { return !Cards().empty() && Cards().front().starts_with("Tag"); }));
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Tag animals"}));
    EXPECT_TRUE(Game().IsChangeModeSpeechLab);
    EXPECT_FALSE(Picker().filterBtn->gameObject()->activeSelf());

    Tap(*Picker().modeBtn);
    Settle();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Category Food", "Category Toys"}));
    EXPECT_FALSE(Game().IsChangeModeSpeechLab);
    EXPECT_TRUE(Picker().filterBtn->gameObject()->activeSelf());

    tags = "[]";
    Tap(*Picker().modeBtn);
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), Empty());
}

// A category card asks for 10 words of its category and a word record for it; a tag card asks
// for its own count; either hides the picker. The random-word button asks for random words of
// the shown level in standard mode and for "easy" in tag mode.
TEST_F(PickerTest, CardsAndTheRandomWordButtonStartLists) {
    routes["/api/dicphonic/standards"] = "[" + Word("cat") + "]";
    tagWords["animals"] = "[" + Word("dog") + "]";
    tagWords["easy"] = "[" + Word("bird") + "]";
    Open({{"Animals"}});
    const auto recordsFor = [this] {
        std::vector<std::string> keys;
        for (const auto& post : RequestsOf("/api/speech_word_record/record/create"))
            for (const auto& [name, value] : post.formFields)
                if (name == "test_id") keys.push_back(value);
        return keys;
    };
    const auto query = [this](const std::string& path, const char* key) {
        return RequestsOf(path).back().Query(key).value_or("-");
    };

    Tap(*engine::GameObject::Find("Category Animals"));
    ASSERT_TRUE(AwaitPlay());
    EXPECT_FALSE(Picker().gameObject()->activeSelf());
    EXPECT_EQ(query("/api/dicphonic/standards", "amount"), "10");
    EXPECT_EQ(query("/api/dicphonic/standards", "category_id"), "ca-Animals");
    EXPECT_EQ(query("/api/dicphonic/standards", "level_id"), "lv-0");
    EXPECT_EQ(query("/api/dicphonic/standards", "standard_id"), "st-1");
    EXPECT_EQ(Game().CurrentCategory, "ca-Animals");
    EXPECT_EQ(Picker().GetCatagoryStandardLevel(Game().CurrentCategory).name, "Animals");

    Game().OnClickBackButton();
    ASSERT_TRUE(Await([] { return Game().stageGame == Stage::Main; }));
    Tap(*Picker().dictRandom);
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(RequestsOf("/api/dicphonic/standards").size(), 2u);
    EXPECT_EQ(query("/api/dicphonic/standards", "category_id"), "-");
    EXPECT_EQ(query("/api/dicphonic/standards", "level_id"), "lv-0");

    Game().OnClickBackButton();
    ASSERT_TRUE(Await([] { return Game().stageGame == Stage::Main; }));
    Tap(*Picker().modeBtn);
    ASSERT_TRUE(Await([] { return engine::GameObject::Find("Tag animals") != nullptr; }));
    Tap(*engine::GameObject::Find("Tag animals"));
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(query("/api/dicphonic/tags", "amount"), "3");

    Game().OnClickBackButton();
    ASSERT_TRUE(Await([] { return Game().stageGame == Stage::Main; }));
    Tap(*Picker().dictRandom);
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(query("/api/dicphonic/tags", "tags"), "easy");
    // Every list asks for a word record of its own: a card's under its id, tag mode's random
    // words under their tag.
    Settle();
    EXPECT_EQ(recordsFor(), (std::vector<std::string>{"ca-Animals", "lv-0", "tg-animals", "easy"}));
}

// A search hides the cards and shows one card per found word, a later card of a word taking the
// earlier one's place; a new search destroys the previous word cards first; clearing the field
// brings every card back. A found word's card plays that word.
TEST_F(PickerTest, SearchAndItsClearing) {
    Open({{"Animals", "Colours"}});
    const std::string found = "[" + Word("cat") + "," + Word("cap") + "," + Word("cat", {}, R"(,"_id":"cat-2")") + "]";
    routes["/api/dicphonic/words/search"] = found;
    engine::InputField& field = *Picker().searchField;
    const auto search = [&field](const std::string& text) {
        field.text(text);
        field.onEndEdit().Invoke(text);
    };
    search("ca");
    ASSERT_TRUE(Await([] { return Picker().wordObjDict.size() == 2u; }));
    Settle();
    EXPECT_EQ(RequestsOf("/api/dicphonic/words/search").back().Query("word"), "ca");
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Word cap", "Word cat"}));
    EXPECT_EQ(Picker().wordObjDict.at("cat")->GetComponent<DicSpeaking::DictTagDisplay>()->dictWord->_id, "cat-2");
    const engine::Ref<engine::GameObject> earlier(Picker().wordObjDict.at("cap").get());

    routes["/api/dicphonic/words/search"] = "[" + Word("dog") + "]";
    search("do");
    EXPECT_FALSE(earlier);
    ASSERT_TRUE(Await([] { return Picker().wordObjDict.size() == 1u; }));
    Settle();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Word dog"}));

    field.text("");
    Settle();
    EXPECT_TRUE(Picker().wordObjDict.empty());
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Category Animals", "Category Colours"}));

    routes["/api/dicphonic/words"] = "[" + Word("dog") + "]";
    search("do");
    ASSERT_TRUE(Await([] { return engine::GameObject::Find("Word dog") != nullptr; }));
    Tap(*engine::GameObject::Find("Word dog"));
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(RequestsOf("/api/dicphonic/words").back().Query("word"), "dog");
}

// The level panel shows as many category rows as it has slots and categories, each category
// once, beside its "easy" row; a row's press starts the scene again on its picker.
TEST_F(PickerTest, LevelPanelRowsByCategoryCount) {
    Open({{"Animals"}});
    auto* found = engine::Object::FindObjectOfType<DicSpeaking::DictPanelLv>(true);
    ASSERT_TRUE(found);
    DicSpeaking::DictPanelLv& panel = *found;
    const std::vector<std::string> names{"Animals", "Colours", "Food"};
    for (std::size_t count = 0; count <= names.size(); ++count) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i)
            list += std::string(list.empty() ? "" : ",") + R"({"category":")" + names[i] + "\"}";
        routes["/api/library/getLibraryId"] = "[" + list + "]";
        const std::size_t asked = RequestsOf("/api/library/getLibraryId").size();
        Tap(*engine::GameObject::Find("LevelPanelButton"));
        ASSERT_TRUE(Await([&] { return RequestsOf("/api/library/getLibraryId").size() > asked; }));
        Settle();
        EXPECT_EQ(panel.easyBtn->txtPhone->text(), "easy");
        std::set<std::string> shown;
        for (const auto& row : panel.btnItem)
            if (row->gameObject()->activeSelf()) shown.insert(row->txtPhone->text());
        EXPECT_EQ(shown.size(), std::min<std::size_t>(count, 2)) << count;
        for (const std::string& name : shown)
            EXPECT_NE(std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count), name),
                      names.begin() + static_cast<std::ptrdiff_t>(count))
                << name;
        panel.ClosePanelLv();
    }

    DicVovodeGame::TagName = "animals";
    const engine::Ref<DicVovodeGame> before(&Game());
    Tap(*engine::GameObject::Find("LevelPanelButton"));
    Settle();
    Tap(*panel.easyBtn);
    ASSERT_TRUE(Await([&] { return !before && DicVovodeGame::Live() && Game().stageGame == Stage::Main; }));
    EXPECT_EQ(DicVovodeGame::TagName, "");
}

} // namespace
} // namespace speaking_testing
