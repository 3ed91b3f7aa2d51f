/*
 * Drives the dictionary browser through finger taps and typed searches against the fixture's
 * loopback server, then checks the page state, the breadcrumb, the visible words and the requests
 * the server received. Opening a category fetches its groups, which become tags and word cards;
 * going back clears them. Since answers arrive over the network, a test waits for a condition
 * before it reads the page. Later tests also cross scenes, where a category is carried from the
 * dictionary to the speaking game and back.
 */
#include "tests/dictionaryscreens/browser/DictionaryFixture.h"

#include "home/scene/GameDirector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace dictionary_testing;
using DictionaryBrowserTest = DictionaryFixture;

TEST_F(DictionaryBrowserTest, ACategoryOpenedTwiceAsksForItsGroupsOnceAndShowsItsStars) {
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    EXPECT_EQ(Browser().pageState(), PageState::GroupWord);
    EXPECT_EQ(Browser().topicTool->Topics(), (Texts{"Dictionary", "Animals"}));
    // The words follow the order of the groups: dog is in "pets big", which comes before "pets"
    // with cat.
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    EXPECT_EQ(Browser().pooledDataProviderMain->Entries()[1].dic_WordDataCard.star, 2) << "the star row lands";
    EXPECT_TRUE(Browser().ButtonTagList().front()->IsSelected()) << "All is selected";

    Tap(Browser().goBack);
    EXPECT_EQ(Browser().pageState(), PageState::Category);
    EXPECT_EQ(Browser().topicTool->Topics(), Texts{"Dictionary"});
    EXPECT_TRUE(Words().empty());
    EXPECT_TRUE(Browser().ButtonTagList().empty());
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    // Gives a second request time to reach the server; counting straight away could miss it.
    Settle();
    EXPECT_EQ(GroupRequests("L1"), 1u);
    EXPECT_EQ(Requests("/api/gamedata/dictionary/getWordsByCategoryId", "L1"), 1u);
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
}

TEST_F(DictionaryBrowserTest, ALateAnswerForALeftCategoryIsDroppedAndAskedForAgain) {
    slowId = "L1";
    OpenCategory("Animals");
    // The category is left only after the server has its request, so an answer for it is certain
    // to be outstanding.
    ASSERT_TRUE(Await([this] { return GroupRequests("L1") == 1; }));
    Tap(Browser().topicTool->homeBtn);
    OpenCategory("Food");
    ASSERT_TRUE(AwaitWords());
    EXPECT_EQ(Words(), (Texts{"apple", "pear"}));
    // The group name "pets big" occurs only in the answer for Animals, so its appearance in the
    // log shows that the late answer has come in. Without this wait the check below could pass
    // simply because nothing had arrived yet.
    ASSERT_TRUE(Await([this] {
        for (const auto& entry : log.Entries())
            if (entry.message.find("pets big") != std::string::npos) return true;
        return false;
    }));
    Step();
    EXPECT_EQ(Words(), (Texts{"apple", "pear"})) << "the answer for Animals is not built into Food";

    slowId.clear();
    Tap(Browser().goBack);
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    // The dropped answer was not kept, so the category is asked for a second time, unlike one
    // whose words were shown before it was left.
    EXPECT_EQ(GroupRequests("L1"), 2u);
}

TEST_F(DictionaryBrowserTest, ATagShowsTheFirstGroupWhoseNameContainsIt) {
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    TapTag("pets");
    EXPECT_EQ(Words(), Texts{"dog"}) << "\"pets big\" stands first and contains \"pets\"";
    TapTag("All");
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    Tap(Browser().goBack);
    OpenCategory("Food");
    ASSERT_TRUE(AwaitWords());
    // Here the shorter name stands first, so "fruit" finds its own group; "fruit salad" is
    // contained in the second name alone and finds that one.
    TapTag("fruit");
    EXPECT_EQ(Words(), Texts{"apple"});
    TapTag("fruit salad");
    EXPECT_EQ(Words(), Texts{"pear"});
    EXPECT_TRUE(Browser().ButtonTagList().back()->IsSelected());
    EXPECT_FALSE(Browser().ButtonTagList().front()->IsSelected());
}

TEST_F(DictionaryBrowserTest, SearchIgnoresCaseAndClearingItSelectsAll) {
    Search("ANI");
    std::vector<bool> shown;
    // Passing true includes inactive objects, without which the hidden category would be absent
    // from the list instead of false. The derived speaking card is also a DicCategoryDisplay and
    // has to be filtered out.
    for (auto* display : engine::Object::FindObjectsOfType<DicLibrary::DicCategoryDisplay>(true))
        if (!dynamic_cast<DicLibrary::DicCategoryDictDisplay*>(display))
            shown.push_back(display->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    Search("");
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    EXPECT_EQ(Browser().input_Search_Btn->text(), "") << "opening a category clears the search";
    TapTag("pets");
    // The "pets" tag shows dog alone, yet the search finds cat: it covers the whole category and
    // not just the tag's words.
    Search("MAO");
    EXPECT_EQ(Words(), Texts{"cat"}) << "the translation is searched too";
    Search("Do");
    EXPECT_EQ(Words(), Texts{"dog"});
    Search("zebra");
    EXPECT_TRUE(Words().empty());
    // Clearing the search returns to All, not to the "pets" tag chosen before it.
    Search("");
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    EXPECT_TRUE(Browser().ButtonTagList().front()->IsSelected());
    Search("cat");
    Tap(Browser().topicTool->homeBtn);
    EXPECT_EQ(Browser().input_Search_Btn->text(), "");
    EXPECT_TRUE(Words().empty());
}

// Groups that do not read, an empty list, and a word whose picture does not
// download: the word page stays usable, a card without its picture does not
// open, and the way back works.
TEST_F(DictionaryBrowserTest, BadGroupsLeaveAnEmptyOrUsablePageAndTheWayBack) {
    struct Case {
        const char* name;
        std::string groups;
        Texts words;
    };
    // The first five answers yield no words at all. The last is well formed and lists kiwi, but
    // its picture address leads nowhere.
    const Case cases[] = {
        {"not JSON", "<html>", {}},
        {"no groups key", "{}", {}},
        {"an empty list", R"({"groups":[]})", {}},
        {"groups of the wrong type", R"({"groups":"fruit"})", {}},
        {"words of the wrong type", R"({"groups":[{"name":"fruit","words":{"a":1}}]})", {}},
        {"a picture that does not download",
         R"({"groups":[{"name":"fruit","words":[{"_id":"w-x","word":"kiwi","img_uri":")" + server.BaseUrl() +
             R"(/media/missing.png"}]}]})",
         {"kiwi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        foodGroups = c.groups;
        // The Ref turns false when the old scene's manager is destroyed. The wait needs this,
        // because the old browser also has categories and would otherwise satisfy it at once.
        engine::Ref<DicManager> before(engine::Object::FindObjectOfType<DicManager>());
        engine::SceneManager::LoadScene("Dictionary");
        ASSERT_TRUE(Await([&before] {
            auto* browser = engine::Object::FindObjectOfType<DicManager>();
            return !before && browser && !browser->Categories().empty();
        }));
        Step(2);
        OpenCategory("Food");
        const std::size_t asked = GroupRequests("L2");
        ASSERT_TRUE(Await([&] { return GroupRequests("L2") > asked; }));
        // The count rises when the request reaches the server, which is before the browser has
        // handled the answer.
        Settle();
        EXPECT_EQ(Browser().pageState(), PageState::GroupWord);
        EXPECT_EQ(Words(), c.words);
        // Only the last case has a kiwi card to tap; in the others the loop taps nothing and the
        // word page stays closed anyway.
        for (auto* card : engine::Object::FindObjectsOfType<DicLibrary::DictionaryCardDisplay>())
            if (card->Info().word == "kiwi") Tap(card->buttonSet);
        EXPECT_FALSE(Browser().GetDicWord()->IsClick()) << "a card without its picture does not open";
        Tap(Browser().goBack);
        EXPECT_EQ(Browser().pageState(), PageState::Category);
    }
}

TEST_F(DictionaryBrowserTest, TheHomeDirectorOpensTheDictionaryAndItsBackButtonLeavesForHome) {
    engine::SceneManager::LoadScene("newLearningPath");
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
    GameDirector::GoTo(GameDirector::Type::Dictionary, "Dictionary");
    ASSERT_TRUE(Await([] {
        auto* browser = engine::Object::FindObjectOfType<DicManager>();
        return ActiveScene() == "Dictionary" && browser && browser->Categories().size() == 2;
    }));
    Step(2);
    // On the category page the back button leaves the scene, while from an open category it
    // returns to the categories.
    Tap(Browser().goBack);
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
}

// The speaking card shows with every word and goes with a tag; it carries the
// open category into the speaking game, and the dictionary, entered again,
// opens that category by itself once.
TEST_F(DictionaryBrowserTest, TheSpeakingCardCarriesItsCategoryIntoTheSpeakingGameAndBack) {
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    auto shown = [] { return Browser().wordSpeaking->gameObject()->activeSelf(); };
    // Opening a category selects All but does not bring up the speaking card; it takes a tap on
    // All.
    EXPECT_FALSE(shown());
    TapTag("All");
    EXPECT_TRUE(shown());
    TapTag("pets");
    EXPECT_FALSE(shown());
    TapTag("All");
    ASSERT_TRUE(shown());
    EXPECT_EQ(Browser().wordSpeaking->label->text(), "Animals");
    Tap(Browser().wordSpeaking->button);
    ASSERT_TRUE(Await([] { return ActiveScene() == "SpeechLab"; }));
    // The category and its id are static, so they outlive the scene that set them and can be read
    // in the speaking game.
    EXPECT_EQ(DicLibrary::DicCategoryDictDisplay::GetCategory(), "Animals");
    EXPECT_EQ(DicLibrary::DicCategoryDictDisplay::GetLibID(), "L1");

    engine::SceneManager::LoadScene("Dictionary");
    // No category is tapped after this load, so tags can only appear if the browser opened the
    // carried one by itself.
    ASSERT_TRUE(Await([] {
        auto* browser = engine::Object::FindObjectOfType<DicManager>();
        return ActiveScene() == "Dictionary" && browser && !browser->ButtonTagList().empty();
    }));
    EXPECT_EQ(Browser().pageState(), PageState::GroupWord);
    EXPECT_EQ(Browser().topicTool->Topics(), (Texts{"Dictionary", "Animals"}));
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    // The id is used up by the reopening, which is why the next entry stays on the category page.
    EXPECT_EQ(DicLibrary::DicCategoryDictDisplay::GetLibID(), "");
    Tap(Browser().goBack);
    engine::SceneManager::LoadScene("Dictionary");
    ASSERT_TRUE(Await([] {
        auto* browser = engine::Object::FindObjectOfType<DicManager>();
        return ActiveScene() == "Dictionary" && browser && !browser->Categories().empty();
    }));
    Step(2);
    EXPECT_EQ(Browser().pageState(), PageState::Category) << "only the first entry reopens it";
}

} // namespace
