/*
 * Drives the dictionary browser with taps and search text and compares the words it then lists. A
 * test opens a category, waits for its tag buttons, and goes on to filter, search or go back. The
 * shared fixture provides two categories of two words each and can delay an answer, which lets the
 * tests count requests and see what happens when an answer comes too late.
 */
#include "tests/dictionary/DictionaryFixture.h"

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
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    // Stars come from a separate request, whose row gives cat the text "2"; the entry holds it as
    // a number.
    EXPECT_EQ(Browser().pooledDataProviderMain->Entries()[1].dic_WordDataCard.star, 2) << "the star row lands";
    EXPECT_TRUE(Browser().ButtonTagList().front()->IsSelected()) << "All is selected";

    Browser().goBack->onClick().Invoke();
    EXPECT_EQ(Browser().pageState(), PageState::Category);
    EXPECT_EQ(Browser().topicTool->Topics(), Texts{"Dictionary"});
    EXPECT_TRUE(Words().empty());
    EXPECT_TRUE(Browser().ButtonTagList().empty());
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    Settle();
    // The counts cover both openings, so 1 means the second opening reused what the first had
    // fetched.
    EXPECT_EQ(GroupRequests("L1"), 1u);
    EXPECT_EQ(Requests("/api/gamedata/dictionary/getWordsByCategoryId", "L1"), 1u);
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
}

TEST_F(DictionaryBrowserTest, ALateAnswerForALeftCategoryIsDroppedAndAskedForAgain) {
    // The server now holds the Animals answer back for 300 ms, which leaves time to switch to
    // Food.
    slowId = "L1";
    OpenCategory("Animals");
    // Leaving before the server has seen the request would not prove that a late answer is
    // dropped.
    ASSERT_TRUE(Await([this] { return GroupRequests("L1") == 1; }));
    Browser().topicTool->homeBtn->onClick().Invoke();
    OpenCategory("Food");
    ASSERT_TRUE(AwaitWords());
    EXPECT_EQ(Words(), (Texts{"apple", "pear"}));
    // The group name in the log marks the arrival of the late answer. Checking the list any sooner
    // would prove nothing.
    ASSERT_TRUE(Await([this] {
        for (const auto& entry : log.Entries())
            if (entry.message.find("pets big") != std::string::npos) return true;
        return false;
    }));
    Step();
    EXPECT_EQ(Words(), (Texts{"apple", "pear"})) << "the answer for Animals is not built into Food";

    slowId.clear();
    Browser().goBack->onClick().Invoke();
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    // A dropped answer is not kept, so this opening asks again, unlike a reopening after a
    // completed one.
    EXPECT_EQ(GroupRequests("L1"), 2u);
}

TEST_F(DictionaryBrowserTest, ATagShowsTheFirstGroupWhoseNameContainsIt) {
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    // The group named exactly "pets" holds cat, so a match by equality would show cat here.
    TapTag("pets");
    EXPECT_EQ(Words(), Texts{"dog"}) << "\"pets big\" stands first and contains \"pets\"";
    TapTag("All");
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    Browser().goBack->onClick().Invoke();
    OpenCategory("Food");
    ASSERT_TRUE(AwaitWords());
    TapTag("fruit");
    EXPECT_EQ(Words(), Texts{"apple"});
    // "fruit" does not contain "fruit salad", so the lookup passes the first group and reaches the
    // second.
    TapTag("fruit salad");
    EXPECT_EQ(Words(), Texts{"pear"});
    EXPECT_TRUE(Browser().ButtonTagList().back()->IsSelected());
    EXPECT_FALSE(Browser().ButtonTagList().front()->IsSelected());
}

TEST_F(DictionaryBrowserTest, SearchIgnoresCaseAndClearingItSelectsAll) {
    Search("ANI");
    std::vector<bool> shown;
    // The argument true includes inactive displays; the hidden Food button then appears as false
    // instead of being left out.
    for (auto* display : engine::Object::FindObjectsOfType<DicLibrary::DicCategoryDisplay>(true))
        shown.push_back(display->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    Search("");
    OpenCategory("Animals");
    ASSERT_TRUE(AwaitWords());
    EXPECT_EQ(Browser().input_Search_Btn->text(), "") << "opening a category clears the search";
    TapTag("pets");
    // The tag has narrowed the list to dog, yet cat is found: a search covers the whole category
    // and not just the tagged group.
    Search("MAO");
    EXPECT_EQ(Words(), Texts{"cat"}) << "the translation is searched too";
    Search("Do");
    EXPECT_EQ(Words(), Texts{"dog"});
    Search("zebra");
    EXPECT_TRUE(Words().empty());
    Search("");
    EXPECT_EQ(Words(), (Texts{"dog", "cat"}));
    EXPECT_TRUE(Browser().ButtonTagList().front()->IsSelected());
    Search("cat");
    Browser().topicTool->homeBtn->onClick().Invoke();
    EXPECT_EQ(Browser().input_Search_Btn->text(), "");
    EXPECT_TRUE(Words().empty());
}

TEST_F(DictionaryBrowserTest, TheHomeDirectorOpensTheDictionaryAndItsBackButtonLeavesForHome) {
    // The test first leaves the Dictionary scene that the fixture opened, so that the director is
    // what opens it again.
    engine::SceneManager::LoadScene("newLearningPath");
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
    GameDirector::GoTo(GameDirector::Type::Dictionary, "Dictionary");
    ASSERT_TRUE(Await([] {
        auto* browser = engine::Object::FindObjectOfType<DicManager>();
        return ActiveScene() == "Dictionary" && browser && browser->Categories().size() == 2;
    }));
    Step(2);
    // On the category page the back button leaves the scene; inside a category it only returns to
    // that page.
    Browser().goBack->onClick().Invoke();
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
}

} // namespace
