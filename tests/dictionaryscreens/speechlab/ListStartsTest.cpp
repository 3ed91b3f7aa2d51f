#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"

#include "dictionaryscreens/speechlab/DicJoinWithCode.h"

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

namespace speaking_testing {
namespace {

class ListStartsTest : public SpeakingFixture {
protected:
    void SetUp() override { OpenFromTabBar(); }

    // Runs a start and waits until its list has arrived and its first word can be spoken.
    void Start(const std::function<void()>& start) {
        start();
        ASSERT_TRUE(Await([] { return Game().stageGame == Stage::CountDownStar; }));
        ASSERT_TRUE(AwaitPlay());
    }
    // The reward posts, in order.
    std::vector<testing_support::RecordedRequest> RewardPosts() const {
        std::vector<testing_support::RecordedRequest> posts = RequestsOf("/api/reward/child");
        std::erase_if(posts, [](const testing_support::RecordedRequest& request) { return request.method != "POST"; });
        return posts;
    }

    // The query of the last request of a path.
    std::map<std::string, std::string> LastQuery(const std::string& path) const {
        const auto asked = RequestsOf(path);
        if (asked.empty()) return {};
        std::map<std::string, std::string> query;
        for (const char* key : {"tags", "amount", "standard_id", "level_id", "category_id", "word", "code"})
            if (auto value = asked.back().Query(key)) query[key] = *value;
        return query;
    }
};

// Each start asks its own route with its own query; a standard start keeps the tag and sets
// the category, a random one clears it.
TEST_F(ListStartsTest, EachStartAsksItsRoute) {
    routes["/api/dicphonic/standards"] = "[" + Word("cat") + "]";
    routes["/api/dicphonic/words"] = "[" + Word("cat") + "]";
    tagWords["animals"] = "[" + Word("cat") + "]";
    StartTag("animals", 4);
    EXPECT_EQ(LastQuery("/api/dicphonic/tags"),
              (std::map<std::string, std::string>{{"tags", "animals"}, {"amount", "4"}}));

    Start([] { Game().InitVovodeByStandard(6, "st", "lv", "ca"); });
    EXPECT_EQ(LastQuery("/api/dicphonic/standards"),
              (std::map<std::string, std::string>{
                  {"amount", "6"}, {"standard_id", "st"}, {"level_id", "lv"}, {"category_id", "ca"}}));
    EXPECT_EQ(Game().CurrentCategory, "ca");
    EXPECT_EQ(DicVovodeGame::TagName, "animals");

    Start([] { Game().InitVovodeRandom("st", "lv"); });
    EXPECT_EQ(LastQuery("/api/dicphonic/standards"),
              (std::map<std::string, std::string>{{"amount", "4"}, {"standard_id", "st"}, {"level_id", "lv"}}));
    EXPECT_FALSE(Game().CurrentCategory);

    Start([] { Game().InitVovodeByWord("cat"); });
    EXPECT_EQ(LastQuery("/api/dicphonic/words"),
              (std::map<std::string, std::string>{{"word", "cat"}, {"amount", "4"}}));
    EXPECT_EQ(DicVovodeGame::TagName, "cat");
}

// The class-code popup sends nothing for an empty field; a code without words shows the
// failure and stays open; a code with words closes it and plays them under "Code: " + code.
TEST_F(ListStartsTest, JoiningWithAClassCode) {
    routes["/api/dicphonic/words"] = "[]";
    Tap(*engine::GameObject::Find("ClassCodeButton"));
    DicSpeaking::DicJoinWithCode& popup = *Game().dicJoinWithCode;
    ASSERT_TRUE(popup.gameObject()->activeSelf());
    const std::size_t before = server.RequestCount();
    popup.JoinBtn();
    Settle();
    EXPECT_EQ(RequestsOf("/api/dicphonic/words").size(), 0u);
    EXPECT_GE(server.RequestCount(), before);

    popup.codeInput->text("ZZ9");
    popup.JoinBtn();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Invaild Code");
    EXPECT_EQ(RequestsOf("/api/dicphonic/words").back().Query("code"), "ZZ9");
    EXPECT_TRUE(popup.gameObject()->activeSelf());
    VorlexDialog::Dismiss();

    routes["/api/dicphonic/words"] = "[" + Word("cat") + "," + Word("dog") + "]";
    popup.JoinBtn();
    ASSERT_TRUE(AwaitPlay());
    EXPECT_FALSE(popup.gameObject()->activeSelf());
    EXPECT_EQ(DicVovodeGame::TagName, "Code: ZZ9");
    EXPECT_EQ(Game().roundSize, 2);
}

// Claimed coin rewards are summed into one coin popup, which goes 1 s after its show; rewards
// without coins show nothing.
TEST_F(ListStartsTest, ClaimedCoinsShowOnce) {
    using Zerezore3V::RewardData;
    using RewardType = RewardData::Type;
    auto reward = [](RewardType type, const char* data) {
        return RewardData{.type = type, .id = {}, .name = {}, .icon_uri = {}, .data = engine::JsonValue::parse(data)};
    };
    Game().ClaimRewards({reward(RewardType::Toy, R"({"value":9})"), reward(RewardType::Coin, R"({"value":"x"})")});
    Step(2);
    EXPECT_FALSE(engine::GameObject::Find("CanvasCoin(Clone)"));

    Game().ClaimRewards({reward(RewardType::Coin, R"({"value":3})"), reward(RewardType::Coin, R"({"value":4})")});
    ASSERT_TRUE(Await([] { return engine::GameObject::Find("CanvasCoin(Clone)") != nullptr; }));
    ASSERT_TRUE(Await([this] { return !RewardPosts().empty(); }));
    EXPECT_NE(RewardPosts().back().body.find(R"("amount":7)"), std::string::npos) << RewardPosts().back().body;
    ASSERT_TRUE(Await([] { return engine::GameObject::Find("CanvasCoin(Clone)") == nullptr; }, 3000));
    EXPECT_EQ(RewardPosts().size(), 1u);
}

} // namespace
} // namespace speaking_testing
