#include "tests/speechscreens/lab/LabFixture.h"

#include "speech/tts/TtsReuse.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/InterfaceControl.h"
#include "tests/support/StoredNeeds.h"

#include "engine/core/LayerMask.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

using lab_testing::Assessed;
using lab_testing::LabFixture;
using SpeechLabAddOn::Mode;
using SpeechLabAddOn::SpLManager;

class LabSessionTest : public LabFixture {
protected:
    // A seed whose first draw makes a set of more than two words mixed.
    static int MixSeed() {
        for (int seed = 0;; ++seed) {
            engine::Random::InitState(seed);
            if (SpLManager::RandomMode() == Mode::mix) return seed;
        }
    }

    // The texts the speech service was asked to speak, in order.
    std::vector<std::string> SpokenTexts() const {
        std::vector<std::string> texts;
        for (const auto& utterance : synthesis.Spoken()) texts.push_back(utterance.text);
        return texts;
    }
    static bool Cached(const std::string& text) {
        const auto& words = TtsReuse::Instance()->reuseWords;
        return std::find(words.begin(), words.end(), TtsReuse::Key(text, TTSConfig::VoiceName::enUSGuyNeural)) !=
               words.end();
    }
};

// Five words from the home cell, mixed: three new words and then two quiz copies of
// them. A sound two words share is fetched once; a learn word is prompted with "Can you
// say." (cached) and its recording, a word without a recording is spoken through the
// uncached path, a quiz word is prompted with "What is this." and not spoken. The back
// button is hidden exactly while the microphone is up. Closing from the summary pays
// 5 / 2 = 2 coins once and ends the cell.
TEST_F(LabSessionTest, AMixedSetFromTheHomeCellPlaysAndPaysOnce) {
    const std::string shared = R"(,"soundUri":")" + Media("shared.wav") + "\"";
    tagWords["easy"] = "[" + Word("cat") + "," + Word("dog", {}, shared) + "," + Word("bird", {}, shared) + "," +
                       Word("apple") + "," + Word("star", {}, R"(,"soundUri":"")") + "]";
    // Seeded once the panel is there, before it has slid in and drawn its mode.
    OpenFromHomeCell();
    engine::Random::InitState(MixSeed());
    ASSERT_TRUE(AwaitMic());

    const auto asked = RequestsOf("/api/dicphonic/tags");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Query("tags"), "easy") << "the cell opens the lab without a tag";
    EXPECT_EQ(asked[0].Query("amount"), "5") << "the configured count";
    EXPECT_EQ(RequestsOf("/media/shared.wav").size(), 1u);
    ASSERT_EQ(Lab().mode, Mode::mix);
    const auto& list = Lab().phonicList;
    ASSERT_EQ(list.size(), 5u);
    std::vector<std::string> fresh;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(list[i].quizMode);
        EXPECT_EQ(std::count(fresh.begin(), fresh.end(), list[i].word), 0) << "new words are distinct";
        fresh.push_back(list[i].word);
    }
    for (int i = 3; i < 5; ++i) {
        EXPECT_TRUE(list[i].quizMode);
        EXPECT_EQ(list[i]._id, "quiz_id-" + list[i].word);
        EXPECT_NE(std::find(fresh.begin(), fresh.end(), list[i].word), fresh.end()) << "a repeat of a new word";
    }
    EXPECT_NE(list[3].word, list[4].word);

    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& word = list[i];
        ASSERT_TRUE(AwaitMic()) << i;
        EXPECT_FALSE(BackShown()) << "hidden while the microphone is up, word " << i;
        EXPECT_FLOAT_EQ(Mic()._delay, 1.0f) << "the word's mic_duration";
        const std::vector<std::string> spoken = SpokenTexts();
        if (word.quizMode) {
            EXPECT_EQ(spoken.back(), "What is this.") << "a quiz word is not spoken";
        } else if (word.soundUri.empty()) {
            ASSERT_GE(spoken.size(), 2u);
            EXPECT_EQ(spoken[spoken.size() - 2], "Can you say.");
            EXPECT_EQ(spoken.back(), word.word);
            EXPECT_FALSE(Cached(word.word)) << "the word goes through the uncached path";
        } else {
            EXPECT_TRUE(Cached("Can you say."));
        }
        answers.push_back(Assessed(word.word, 90));
        ASSERT_TRUE(Await([] { return !MicUp(); }));
        ASSERT_TRUE(Await([] { return BackShown(); })) << i;
        EXPECT_EQ(Mic().gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(), Round().oriMicPos)
            << "shown again once the microphone is down, word " << i;
        ASSERT_TRUE(AwaitResult(i + 1)) << i;
        if (i == 0) Tap(*Result().continueBtn->gameObject());
    }
    ASSERT_TRUE(Await([] { return Result().isFullResult && Result().doneBtn->gameObject()->activeInHierarchy(); }));
    ASSERT_TRUE(Await([] { return Result().rectTransform()->anchoredPosition().y == 0.0f; }));
    EXPECT_TRUE(RequestsOf("/api/reward/child").empty());
    Tap(*Result().doneBtn->gameObject());
    Lab().Close();
    ASSERT_TRUE(Await([this] { return cellsEnded == 1; }));
    // The coin panel also asks for the jewel balance on the same route; one credit is posted.
    auto rewards = RequestsOf("/api/reward/child");
    std::erase_if(rewards, [](const auto& request) { return request.method != "POST"; });
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_NE(rewards[0].body.find(R"("amount":2)"), std::string::npos) << rewards[0].body;
    Wait(1.0f);
    EXPECT_EQ(cellsEnded, 1);
}

// A set closed before its last word pays nothing and leaves for home without ending the cell;
// one played to its end pays once, also when it is closed again, and ends the cell; a hidden
// panel pays nothing.
TEST_F(LabSessionTest, OnlyAWholeSetPaysAndOnlyOnce) {
    tagWords["easy"] =
        "[" + Word("cat") + "," + Word("dog") + "," + Word("bird") + "," + Word("apple") + "," + Word("star") + "]";
    int coins = 0, paid = 0;
    OpenAndAwaitMic();
    PlayRoom::InterfaceControl::createReward = [&](int amount) {
        coins += amount;
        ++paid;
    };
    testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    const SpeechLabAddOn::SpeechWordResult result("word", 80.0f);
    Lab().speechWordResults.assign(4, result);
    Lab().gameObject()->SetActive(false);
    Lab().speechWordResults.assign(5, result);
    Lab().Close();
    EXPECT_EQ(paid, 0) << "a hidden panel pays nothing";
    Lab().gameObject()->SetActive(true);
    Lab().speechWordResults.assign(4, result);
    Lab().Close();
    EXPECT_EQ(paid, 0) << "4 of 5";
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; })) << "closed early, the lab leaves for home";
    EXPECT_EQ(cellsEnded, 0) << "without ending its cell";

    tagWords["easy"] = "[" + Word("cat") + "," + Word("dog") + "]";
    cellsEnded = 0;
    OpenAndAwaitMic();
    Lab().speechWordResults.assign(2, result);
    Lab().Close();
    Lab().Close();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun),
              Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    ASSERT_TRUE(Await([this] { return cellsEnded == 1; }));
    EXPECT_EQ(paid, 1);
    PlayRoom::InterfaceControl::createReward = nullptr;
}

// While the panel slides in, a blocker over everything on the layer "UI" at order 5000
// swallows touches: a press on the library's button opens nothing. It is gone once the
// panel has arrived. The one of its closing slide goes before what the closing opens (the
// coin screen, below its order) is shown, and does not outlive the panel.
TEST_F(LabSessionTest, TouchesAreSwallowedWhileThePanelSlides) {
    tagWords["easy"] = "[" + Word("cat") + "]";
    OpenFromHomeCell();
    ASSERT_TRUE(Lab().panelBlock);
    engine::GameObject& blocker = *Lab().panelBlock;
    EXPECT_EQ(blocker.name(), "Blocker");
    EXPECT_EQ(blocker.layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(blocker.GetComponent<engine::Canvas>()->sortingOrder(), SpLManager::kBlockerOrder);
    Wait(0.6f);
    engine::GameObject& open = *engine::GameObject::Find("LibraryButton");
    EXPECT_EQ(vorlex::FirstHit(*vorlex::CentreOnScreen(open)), &blocker);
    TapAt(*vorlex::CentreOnScreen(open));
    ASSERT_TRUE(AwaitMic());
    EXPECT_FALSE(Lab().panelBlock);
    EXPECT_FALSE(Lab().library->gameObject()->activeSelf());
    EXPECT_TRUE(RequestsOf("/api/speedlabtags").empty());
    // The word answered, the close ends the set and the cell.
    Lab().speechWordResults.assign(1, SpeechLabAddOn::SpeechWordResult("cat", 80.0f));
    Lab().Close();
    ASSERT_TRUE(Lab().panelBlock);
    ASSERT_TRUE(Await([this] { return cellsEnded == 1; }));
    Step();
    EXPECT_EQ(engine::GameObject::Find("Blocker"), nullptr) << "the closing slide's blocker outlived the panel";
}

// With two words the set is always learned as received; more are drawn by RandomMode.
TEST_F(LabSessionTest, TwoWordsAreAlwaysLearned) {
    tagWords["easy"] = "[" + Word("cat") + "," + Word("dog") + "]";
    OpenFromHomeCell();
    engine::Random::InitState(MixSeed());
    ASSERT_TRUE(AwaitMic());
    EXPECT_EQ(Lab().mode, Mode::learn);
    ASSERT_EQ(Lab().phonicList.size(), 2u);
    EXPECT_EQ(Lab().phonicList[0].word, "cat");
    EXPECT_FALSE(Lab().phonicList[1].quizMode);
}

} // namespace
