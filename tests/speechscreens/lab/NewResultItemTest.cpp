/*
 * Checks one row of a score list: the tint chosen for a score, and the coroutine that counts the
 * score text up. The fixture builds the row by hand with bare text and image objects, plus a fake
 * speaking game whose finish event bumps a counter. Setup has to run before the coroutine, since
 * it hands over the score that the count ends on.
 */
#include "speechscreens/lab/SpLNewResultItem.h"
#include "tests/speechscreens/lab/FakeSpeakingGame.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using lab_testing::FakeSpeakingGame;

class NewResultItemTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::GameObject* host = engine::GameObject::CreateWith<engine::RectTransform>("Row");
        row = host->AddComponent<SpLNewResultItem>();
        // Iterating over the addresses of the row's pointers lets each new component be stored in
        // the row itself rather than in a loop copy.
        for (auto* text : {&row->score, &row->word, &row->phonic})
            *text = engine::GameObject::CreateWith<engine::RectTransform>("Text")->AddComponent<engine::Text>();
        for (auto* image : {&row->scoreImage, &row->wordImage, &row->phonicImage})
            *image = engine::GameObject::CreateWith<engine::RectTransform>("Image")->AddComponent<engine::Image>();
        game = engine::GameObject::Create("Game")->AddComponent<FakeSpeakingGame>();
        // Counting the calls, rather than setting a flag, lets a test tell one notification from
        // two.
        game->OnUpdatePercentFinish.Add([this] { ++finished; });
    }

    SpLNewResultItem* row = nullptr;
    FakeSpeakingGame* game = nullptr;
    int finished = 0;
};

// Each score takes the colour of its band (the bands meet at 50 and 75) on all three pictures.
TEST_F(NewResultItemTest, TheRowIsTintedByItsScoreBand) {
    const engine::Color red(0xFA / 255.0f, 0x52 / 255.0f, 0x52 / 255.0f, 1.0f);
    const engine::Color orange(0xf5 / 255.0f, 0x9f / 255.0f, 0x00 / 255.0f, 1.0f);
    const engine::Color green(0x40 / 255.0f, 0xC0 / 255.0f, 0x57 / 255.0f, 1.0f);
    // Values sit on both sides of each limit: 49.9 is still red while 50 is already orange, so a
    // limit belongs to the band above it.
    const std::vector<std::pair<float, engine::Color>> cases = {
        {49.9f, red}, {50.0f, orange}, {74.9f, orange}, {75.0f, green}, {100.0f, green}};
    for (const auto& [score, colour] : cases) {
        row->Setup("cat", "c", score);
        for (const auto& image : {row->scoreImage, row->wordImage, row->phonicImage})
            EXPECT_EQ(image->color(), colour) << score;
    }
    EXPECT_EQ(row->word->text(), "cat");
    EXPECT_EQ(row->phonic->text(), "c");
    // Even after a Setup with 100 the text reads 0%, because the number is left to the count-up.
    EXPECT_EQ(row->score->text(), "0%");
    row->Setup("Words");
    EXPECT_EQ(row->word->text(), "Words");
}

// The count-up starts a frame later, shows whole numbers without a percent sign, ends on the
// score after 1 s and tells the speaking game once.
TEST_F(NewResultItemTest, TheScoreCountsUpInASecondAndTheGameHearsItOnce) {
    Step();
    row->Setup("cat", "c", 64.0f);
    row->StartCoroutine(row->UpdateScorePercent());
    Step(26);
    // stoi stops at the first non-digit and would accept "30%", hence the separate search for the
    // sign below.
    const int shown = std::stoi(row->score->text());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 64);
    EXPECT_EQ(row->score->text().find('%'), std::string::npos);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([this] { return finished > 0; }, 60));
    EXPECT_EQ(row->score->text(), "64");
    // Runs on past the end so that a repeated notification would be counted.
    Step(60);
    EXPECT_EQ(finished, 1);
}

// Without a speaking game alive the row still counts to its score.
TEST_F(NewResultItemTest, WithoutASpeakingGameTheRowStillCountsUp) {
    // Destroyed immediately, so the instance is already null when the count-up starts.
    engine::Object::DestroyImmediate(game->gameObject());
    EXPECT_EQ(DicVovodeGame::Instance(), nullptr);
    row->Setup("dog", "d", 80.0f);
    row->StartCoroutine(row->UpdateScorePercent());
    // The game's event went with it, so the text itself is what shows the end.
    ASSERT_TRUE(RunUntil([this] { return row->score->text() == "80"; }, 100));
}

} // namespace
