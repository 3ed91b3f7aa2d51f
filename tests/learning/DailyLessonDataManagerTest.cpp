/*
 * Exercises the store that gathers a game's learned content and rewards and later sends them to
 * the server. SetLearnedData fills the word lists and the reward stock, SaveLearnedData posts the
 * lists, and the jewel calls and SaveReward pay through the wallet and then empty the stock.
 * Requests are asynchronous, so the tests wait for an answer, or settle before checking that
 * nothing more was sent. The last test covers the list of upcoming lessons.
 */
#include "learning/DailyLessonDataManager.h"

#include "learning/Wallet.h"
#include "tests/learning/LearningFixture.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using learning_testing::LearningFixture;
using Reward = LearnedData::Reward;
using Words = DailyLessonDataManager::Words;

class DailyLessonTest : public LearningFixture {
protected:
    DailyLessonDataManager& Lessons() { return *DailyLessonDataManager::Instance(); }

    // Copies the stock in its own order, so the comparisons check the order of the entries along
    // with the amounts.
    std::vector<std::pair<std::string, std::int32_t>> Stock() {
        std::vector<std::pair<std::string, std::int32_t>> stock;
        for (const auto& [name, reward] : Lessons().rewardList) stock.emplace_back(name, reward.amount);
        return stock;
    }

    // Sets just the word and leaves the other fields at their defaults, which is why the expected
    // bodies show empty image addresses and scores of 0.
    static Words Of(std::initializer_list<const char*> words) {
        Words list;
        for (const char* word : words) {
            ScoreWords entry;
            entry.word = word;
            list.push_back(entry);
        }
        return list;
    }

    // The jewel amounts posted to the reward route, in order.
    std::vector<std::int32_t> Credits() const {
        std::vector<std::int32_t> amounts;
        for (const auto& request : On("/api/reward/child"))
            if (request.method == "POST")
                amounts.push_back(engine::JsonUtility::Parse(request.body)->at("rewards")[0]["amount"].get<int>());
        return amounts;
    }
};

// stockReward counts the units taken in since the last reset, while rewardList holds what is still
// to be paid. The limit applies to the counter, so resetting it makes room for more without
// removing entries that are already stocked.
TEST_F(DailyLessonTest, StocksAtMostThreeRewardUnitsUntilReset) {
    using Stocked = std::vector<std::pair<std::string, std::int32_t>>;
    auto& lessons = Lessons();
    // The coin entry of 0 is skipped, the jewels take two of the three units, and the star is cut
    // from 2 to the 1 that is left.
    lessons.SetLearnedData(std::nullopt, std::nullopt, std::vector<Reward>{{"coin", 0}, {"jewel", 2}, {"star", 2}},
                           std::nullopt, std::nullopt);
    EXPECT_EQ(Stock(), (Stocked{{"jewel", 2}, {"star", 1}}));
    EXPECT_EQ(lessons.stockReward, 3);
    // The three units are used up, so this jewel is dropped and the stock stays as it was.
    lessons.SetLearnedData(std::nullopt, std::nullopt, std::vector<Reward>{{"jewel", 1}}, std::nullopt, std::nullopt);
    EXPECT_EQ(Stock(), (Stocked{{"jewel", 2}, {"star", 1}}));

    // After a reset the same content set adds its rewards again.
    lessons.ResetReward();
    EXPECT_TRUE(log.Contains("stockReward : 0"));
    lessons.SetLearnedData(std::nullopt, std::nullopt, std::vector<Reward>{{"star", 1}}, std::nullopt, std::nullopt);
    lessons.SetLearnedData(std::nullopt, std::nullopt, std::vector<Reward>{{"star", 1}}, std::nullopt, std::nullopt);
    // The star kept from before the reset plus the two new ones make 3, while the counter holds
    // just the 2 added since.
    EXPECT_EQ(Stock(), (Stocked{{"jewel", 2}, {"star", 3}}));
    EXPECT_EQ(lessons.stockReward, 2);
}

// The arguments are learned words, incidental words, rewards, sentences and phonics. Entries with
// an empty word are left out, so only "apple" remains of the learned words, and the incidental
// list has nothing to send. That leaves three posts for four lists.
TEST_F(DailyLessonTest, SavingSendsEachNonEmptyListOnceAsLearningPoints) {
    auto& lessons = Lessons();
    ScoreWords apple;
    apple.word = "apple";
    apple.img_uri = "a.png";
    apple.speaking = 80;
    lessons.SetLearnedData(Words{ScoreWords{}, apple, ScoreWords{}}, Of({""}), std::nullopt, Of({"I am"}),
                           Of({"ph"}));
    lessons.SaveLearnedData();
    ASSERT_TRUE(AwaitRequests(server.RequestCount() + 3));
    for (Words* list : {&lessons.learnedWordList, &lessons.incidentalWordList, &lessons.sentenceList,
                        &lessons.phonicList})
        EXPECT_TRUE(list->empty());
    // Sent lists are not sent again; the next game's lists replace them.
    lessons.SaveLearnedData();
    // Gives a possible repeated post time to arrive, so the comparison with exactly three bodies
    // below would catch it.
    Settle();

    // The three posts run in parallel and may arrive in any order.
    auto sent = On("/api/learningpoint");
    std::vector<std::string> bodies;
    for (const auto& request : sent) {
        EXPECT_EQ(request.Header("Authorization"), "child-tok");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        bodies.push_back(request.body);
    }
    // Sorting makes the comparison independent of arrival order. The capital "I" sorts before the
    // lower-case letters, which puts the sentence body first.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{
                          R"({"child_id":"kid 1&x","words":[{"word":"I am","img_uri":"","speaking":0,"listening":0}],)"
                          R"("type":"sentence"})",
                          R"({"child_id":"kid 1&x","words":[{"word":"apple","img_uri":"a.png","speaking":80,)"
                          R"("listening":0}],"type":"learned_words"})",
                          R"({"child_id":"kid 1&x","words":[{"word":"ph","img_uri":"","speaking":0,"listening":0}],)"
                          R"("type":"phonic"})"}));
}

// The moment of clearing is what counts here: the stock is kept while a credit is under way and
// goes when the wallet has answered.
TEST_F(DailyLessonTest, JewelCreditsPayThroughTheWalletAndEmptyTheStockOnItsAnswer) {
    auto& lessons = Lessons();
    lessons.SetLearnedData(std::nullopt, std::nullopt, std::vector<Reward>{{"star", 1}}, std::nullopt, std::nullopt);
    // A negative credit counts as 0: the wallet answers at once without a request.
    lessons.IncreaseJewel(-5);
    EXPECT_TRUE(lessons.rewardList.empty());

    lessons.AddGem(4);
    // The stock was empty before this call, so the one entry comes from AddGem itself. It is
    // checked before waiting, while the answer is still to come.
    EXPECT_EQ(Stock().size(), 1u);
    ASSERT_TRUE(Await([&] { return lessons.rewardList.empty(); }));
    EXPECT_EQ(lessons.stockReward, 0);

    // A negative gem would wrap to a huge unsigned credit: it is not sent.
    lessons.AddGem(-1);
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AddGem: negative amount"));
    // Of the three calls only the credit of 4 reached the server; neither -5 nor -1 caused a post.
    EXPECT_EQ(Credits(), std::vector<std::int32_t>{4});
}

// The returned list tells the caller what was earned, even where the stock has been emptied by the
// time the call returns.
TEST_F(DailyLessonTest, SaveRewardPaysOutTheStock) {
    auto& lessons = Lessons();
    // Nothing stocked: one jewel is stocked, nothing paid.
    auto first = lessons.SaveReward();
    EXPECT_TRUE(log.Contains("Case Null or 0 reward"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, "jewel");
    EXPECT_EQ(first[0].amount, 1);

    // A jewel entry is credited; the stock empties when the wallet answers.
    lessons.ResetReward();
    // Both steps are needed, because ResetReward clears the counter but keeps the entries.
    // Otherwise the jewel stocked above would join the two set next, and the credit would be 3
    // instead of 2.
    lessons.rewardList.clear();
    lessons.SetLearnedData(std::nullopt, std::nullopt, std::vector<Reward>{{"jewel", 2}, {"star", 1}}, std::nullopt,
                           std::nullopt);
    auto paid = lessons.SaveReward();
    EXPECT_EQ(paid.size(), 2u);
    // Still 3 right after the call: the stock is given up when the wallet answers, not when the
    // request is made.
    EXPECT_EQ(lessons.stockReward, 3);
    ASSERT_TRUE(Await([&] { return lessons.rewardList.empty(); }));
    EXPECT_EQ(lessons.stockReward, 0);

    // Without a jewel entry the stock is dropped at once.
    lessons.SetLearnedData(std::nullopt, std::nullopt, std::vector<Reward>{{"star", 2}}, std::nullopt, std::nullopt);
    EXPECT_EQ(lessons.SaveReward().size(), 1u);
    EXPECT_TRUE(lessons.rewardList.empty());
    EXPECT_EQ(lessons.stockReward, 0);
    Settle();
    // The single credit is the 2 jewels of the middle part. The jewel stocked by the first call
    // was not paid, and stars are not posted as a credit.
    EXPECT_EQ(Credits(), std::vector<std::int32_t>{2});
}

TEST_F(DailyLessonTest, ListsTheNextLessonsFromTheAdvancePosition) {
    // Sets up progress that puts the advance position at unit 0, lesson 1; the assertions below
    // confirm this before the lists are compared.
    LoadPath(R"(["a0","a2"])");
    std::vector<std::pair<std::int32_t, std::int32_t>> positions;
    std::vector<std::string> ids;
    // The callback is expected to run before Init returns, since the results are compared below
    // without waiting.
    Lessons().Init([&](std::vector<DailyLessonDataManager::DailyLessonInfo> list) {
        for (const auto& info : list) {
            positions.emplace_back(info.unitIndex, info.lessonIndex);
            ids.push_back(info.lessonInfo._id.value_or(""));
        }
    });
    const auto advance = Store().GetAdvanceIndex();
    ASSERT_EQ(advance.unitIndex, 0);
    ASSERT_EQ(advance.lessonIndex, 1);
    // The list starts at the advance position itself and carries on into the next unit, where the
    // lesson index begins again at 0.
    EXPECT_EQ(positions, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(ids, (std::vector<std::string>{"l01", "l10", "l11", "l12"}));
}

} // namespace
