/*
 * Checks how scores turn into stars and drives a category's word page through speaking, saving,
 * closing and reopening. The fixture opens the category and waits for its words before a test body
 * runs; Open then taps a list card, and Say hands the page an assessment. Stars are compared on
 * the page's own card, on the list card and in the posts the server recorded, because a refused
 * post must leave both cards unchanged. The sound log tells how many stars were animated.
 */
#include "dictionaryscreens/browser/DicSpellPanel.h"
#include "dictionaryscreens/browser/DictShowStar.h"
#include "tests/dictionaryscreens/browser/DictionaryFixture.h"

#include "speechscreens/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/foundation/ui/SoundKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace dictionary_testing;
using DicLibrary::DictionaryCardDisplay;
using DicLibrary::DicWord;
using DicLibrary::WordState;

TEST(WordStarsTest, TheWordPageAndTheStarRowHaveTheirOwnBands) {
    struct Case {
        float score;
        int stars;
    };
    // The lower bounds are inclusive here: 0.8 already gives three stars and 0.79 gives two. Even
    // 0.0 keeps one star.
    for (const Case& c : {Case{0.8f, 3}, Case{0.79f, 2}, Case{0.5f, 2}, Case{0.49f, 1}, Case{0.0f, 1}})
        EXPECT_EQ(DicWord::StarsOf(c.score), c.stars) << c.score;
    struct Row {
        int percent;
        int stars;
        const char* cheer;
    };
    // The star row takes whole percents and its bounds are exclusive: 80 gives two stars where the
    // word page gives three for 0.8, and 20 gives none.
    for (const Row& r : {Row{81, 3, "Level3"}, Row{80, 2, "Level2"}, Row{51, 2, "Level2"}, Row{50, 1, "Level1"},
                         Row{21, 1, "Level1"}, Row{20, 0, "TryAgain"}}) {
        EXPECT_EQ(DictShowStar::StarsOf(r.percent), r.stars) << r.percent;
        EXPECT_EQ(DictShowStar::CheerKeyOf(r.percent), r.cheer) << r.percent;
    }
}

// The word page of the Animals category: "cat" arrives with two stars, "dog" with none.
class WordPageTest : public DictionaryFixture {
protected:
    WordPageTest() {
        OpenCategory("Animals");
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // missing word list is reported with EXPECT and the test body still runs.
        EXPECT_TRUE(AwaitWords());
        Step(2);
    }

    DicWord& Page() { return *Browser().GetDicWord(); }
    // The list cell showing the word, once its picture has arrived.
    DictionaryCardDisplay* Cell(const std::string& word) {
        DictionaryCardDisplay* found = nullptr;
        Await([&] {
            // The page's own card has the same type as the list cells and may show the same word,
            // so it is left out. If the wait runs out, `found` stays null and the caller has to
            // check it.
            for (auto* card : engine::Object::FindObjectsOfType<DictionaryCardDisplay>())
                if (card != Page().dictionaryCardDisplay.get() && card->Info().word == word && card->IsImgLoaded())
                    found = card;
            return found != nullptr;
        });
        return found;
    }
    void Open(const std::string& word) {
        DictionaryCardDisplay* cell = Cell(word);
        ASSERT_NE(cell, nullptr);
        Tap(cell->buttonSet);
        ASSERT_EQ(Page().State(), WordState::normal);
        ASSERT_EQ(Page().CompareWord(), word);
    }
    // The speak button hands over an assessment of the word at the score (none: a failure).
    void Say(const std::string& word, std::optional<double> score) {
        auto* stt = SttManager::Instance();
        // The manager is shared, so an earlier assessment is dropped first; otherwise a failure
        // after a good attempt would still find the old score.
        stt->_responseData.reset();
        if (score) {
            SttManager::VerificationResponse response;
            auto& result = response.results.emplace_back();
            result.category = word;
            result.hypothesis_score = *score;
            stt->_responseData = response;
        }
        Page().SpeakButton->OnSpeakFinished.Invoke(score ? word : SttButton::kEmptyAnswer);
    }
    std::vector<testing_support::RecordedRequest> Posts() const {
        std::vector<testing_support::RecordedRequest> posts;
        for (const auto& request : server.Requests())
            if (request.path == "/api/gamedata/dictionary/upsertGameDataDictionary") posts.push_back(request);
        return posts;
    }
    int Count(const std::string& sound) const {
        const auto keys = testing_support::SoundKeys(log);
        return static_cast<int>(std::count(keys.begin(), keys.end(), sound));
    }
    bool AwaitStars() {
        // Ten more steps run once the animation is over, and the comma expression then yields
        // true. If the wait runs out, the steps are skipped and the result is false.
        return Await([this] { return !Page().IsPlayingAni(); }) && (Step(10), true);
    }
};

TEST_F(WordPageTest, TwoStarsSpokenAgainPostNothingAndThreeStarsPostOnceAndCelebrate) {
    Open("cat");
    EXPECT_EQ(Page().dictionaryCardDisplay->StarHas(), 2);
    // 60 is 0.6, which is two stars, and "cat" already has two: without a rise nothing is posted
    // or animated.
    Say("cat", 60.0);
    Settle();
    EXPECT_TRUE(Posts().empty());
    EXPECT_FALSE(Page().IsPlayingAni());

    // 90 is 0.9, which is three stars, one more than the two "cat" has, hence a single "Correct"
    // below.
    Say("cat", 90.0);
    EXPECT_TRUE(Page().IsPlayingAni()) << "the close button waits for the stars";
    ASSERT_TRUE(AwaitStars());
    ASSERT_EQ(Posts().size(), 1u);
    // The star field carries the new total, 3, not the one star gained.
    EXPECT_EQ(Posts()[0].formFields, (testing_support::NameValues{
                                         {"category_id", "L1"}, {"word_id", "w-cat"}, {"word", "cat"}, {"star", "3"}}));
    EXPECT_EQ(Count("Correct"), 1) << "one star animates";
    EXPECT_EQ(Count("Celebrate"), 1);
    EXPECT_EQ(Page().dictionaryCardDisplay->StarHas(), 3);
    EXPECT_EQ(Cell("cat")->StarHas(), 3) << "the list card shows the new stars";
}

TEST_F(WordPageTest, AWordAtNoStarsSpokenWellAnimatesThreeStarsAndAFailureEarnsNone) {
    Open("dog");
    Say("dog", std::nullopt);
    Settle();
    EXPECT_TRUE(Posts().empty()) << "a failed assessment earns no star";
    EXPECT_FALSE(Page().IsPlayingAni());

    Say("dog", 95.0);
    ASSERT_TRUE(AwaitStars());
    // The rise from 0 to 3 goes out as one post, while the "Correct" sound plays once for each
    // star.
    EXPECT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Count("Correct"), 3);
    EXPECT_EQ(Count("Celebrate"), 1);
    EXPECT_EQ(Page().dictionaryCardDisplay->StarHas(), 3);
}

// A refused post shows the failure dialog; no card takes the stars and the page still closes.
TEST_F(WordPageTest, ARefusedStarPostShowsTheFailureAndLeavesThePageClosable) {
    refuseStars = true;
    Open("dog");
    Settle();
    Say("dog", 95.0);
    EXPECT_EQ(Cell("dog")->StarHas(), 0) << "the list card waits for the server";
    // No star animates here, yet the wait must still end: a refusal has to clear IsPlayingAni too,
    // or the page could not be closed.
    ASSERT_TRUE(AwaitStars());
    EXPECT_EQ(Posts().size(), 1u);
    const auto* dialog = VorlexDialog::Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->contentText->text().find("500"), std::string::npos) << "the failure dialog";
    EXPECT_EQ(Cell("dog")->StarHas(), 0);
    EXPECT_EQ(Page().dictionaryCardDisplay->StarHas(), 0);
    EXPECT_EQ(Count("Correct"), 0);
    VorlexDialog::Dismiss();
    Tap(Page().setCloseBtn);
    ASSERT_TRUE(Await([this] { return !Page().IsClick(); }));
    EXPECT_EQ(Page().State(), WordState::none);
}

TEST_F(WordPageTest, AReusedCellShowsAndOpensOnlyItsNewWord) {
    DictionaryCardDisplay* cell = Cell("cat");
    ASSERT_NE(cell, nullptr);
    const auto catPicture = cell->Picture();
    ASSERT_NE(catPicture, nullptr);
    // The star count is left unset, so any of the two stars of "cat" still showing would fail the
    // StarHas check.
    Dic_WordCard dog;
    dog._id = "w-dog";
    dog.word = dog.en = "dog";
    dog.img_uri = server.BaseUrl() + "/media/dog.png";
    cell->SetupToWord(dog, "pets big");
    EXPECT_EQ(cell->StarHas(), 0);
    // The cell had already loaded the cat's picture, so SetupToWord must reset the loaded state;
    // if it did not, this wait would pass at once with the old picture still in place.
    ASSERT_TRUE(Await([cell] { return cell->IsImgLoaded(); }));
    EXPECT_NE(cell->Picture(), catPicture) << "the cat's picture is gone";
    Tap(cell->buttonSet);
    EXPECT_EQ(Page().CompareWord(), "dog");
}

// Closed while it still slides in, the page goes down and stays there.
TEST_F(WordPageTest, ClosingThePageLetsAnotherCardOpen) {
    Open("cat");
    Step(5);
    Tap(Page().setCloseBtn);
    ASSERT_TRUE(Await([this] { return !Page().IsClick(); }));
    EXPECT_EQ(Page().State(), WordState::none);
    // Gives a slide-in that was not stopped the time to carry the page back into view, which the
    // position check would then catch.
    Step(60);
    EXPECT_EQ(static_cast<engine::RectTransform*>(Page().transform())->anchoredPosition(), DicWord::kHiddenAt);
    Open("dog");
}

// The help and spell buttons take turns: the one tapped shrinks aside and the
// other grows in its place; each showing of the page starts at the help text.
TEST_F(WordPageTest, TheSpellToggleTakesTurnsAndEveryShowingStartsAtTheHelpText) {
    Open("cat");
    Step(80);
    DicLibrary::DicSpellPanel& panel = *Page().spellPanel;
    struct Look {
        bool helpText;
        float helpScale, spellScale;
        bool helpUsable, spellUsable;
        // The scales are compared exactly, so each animation has to finish on its precise end
        // value, not just near it.
        bool operator==(const Look&) const = default;
    };
    auto look = [&panel] {
        return Look{panel.helpTxt->gameObject()->activeSelf(), panel.helpBtn->transform()->localScale().x,
                    panel.spellBtn->transform()->localScale().x, panel.helpBtn->interactable(),
                    panel.spellBtn->interactable()};
    };
    const Look help{true, 1.0f, 0.0f, true, false};
    // The two sides differ: the spell button shrinks to nothing, while the help button only
    // shrinks to kHelpAsideScale.
    const Look spelling{false, DicLibrary::DicSpellPanel::kHelpAsideScale, 1.0f, false, true};
    EXPECT_EQ(look(), help);
    Tap(panel.helpBtn);
    Step(20);
    EXPECT_EQ(look(), spelling);
    // The shrinking leaves the depth scale at 1.
    EXPECT_FLOAT_EQ(panel.helpBtn->transform()->localScale().z, 1.0f);
    Tap(panel.spellBtn);
    Step(20);
    EXPECT_EQ(look(), help);

    // Leaves the panel on spelling before closing, so that the reopening has something to reset.
    Tap(panel.helpBtn);
    Step(20);
    Tap(Page().setCloseBtn);
    ASSERT_TRUE(Await([this] { return !Page().IsClick(); }));
    Open("cat");
    EXPECT_TRUE(panel.helpTxt->gameObject()->activeSelf());
    // Read without a step after Open: the spell button must be gone by then, while the full look,
    // with the help button back at its size, is compared only after 20 steps.
    EXPECT_EQ(panel.spellBtn->transform()->localScale().x, 0.0f) << "the spell button goes at once";
    EXPECT_FALSE(panel.spellBtn->interactable());
    Step(20);
    EXPECT_EQ(look(), help);
}

} // namespace
