// The competitive quiz's client and menu against the loopback server: the requests of the
// competition routes, the list and the leaderboard built from their replies, and the search.
#include "tests/games/quiz/CompetitiveFixture.h"

#include "games/quiz/competitive/CompetitiveNetwork.h"
#include "games/quiz/competitive/PlayerData.h"
#include "games/quiz/competitive/SearchScript.h"

#include "account/Avatar.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace QuizGameCompetitive2;

class CompetitiveMenuTest : public quiz_testing::CompetitiveFixture {
protected:
    template <typename T>
    T Awaited(engine::Task<T> task) {
        EXPECT_TRUE(Await([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    bool Asked(const std::string& path) const {
        for (const auto& request : server.Requests())
            if (request.path == path) return true;
        return false;
    }

    static std::vector<PlayerData*> Rows() { return Menu().rivalParent->GetComponentsInChildren<PlayerData>(); }
};

TEST_F(CompetitiveMenuTest, RequestsCarryTheParentTokenAndEncodedIds) {
    boardReply = R"([{"user_id":"parent-me","score":40},{"user_id":"parent-me","score":70}])";
    const auto own = Awaited(CompetitiveNetwork::Instance()->GetPlayerScore("a b&c"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->score, 40);
    const auto asked = server.Requests().back();
    EXPECT_EQ(asked.path, "/api/competition/get_score");
    EXPECT_EQ(asked.Query("id"), "a b&c");
    EXPECT_EQ(asked.Query("user_id"), "parent-me");
    EXPECT_EQ(asked.Header("Authorization"), "parent-token");
    EXPECT_EQ(asked.Header("Content-Type"), "application/json");

    routes["POST /api/competition/add_score"] = [](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, "{}");
    };
    Awaited(CompetitiveNetwork::Instance()->SaveScore("c1", 0));
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved().front().body, R"({"competition_id":"c1","score":0})");
    EXPECT_EQ(Saved().front().Header("Authorization"), "parent-token");
}

// An empty body gives no list without an error; a reply that is not the record, or a failed
// request, gives no list after the client's error handling.
TEST_F(CompetitiveMenuTest, EmptyBadAndFailedRepliesGiveNoList) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool handled; // the client's error handling ran
    };
    for (const Case& c : {Case{"empty", 200, "", false}, Case{"not json", 200, "<html>", true},
                          Case{"wrong type", 200, R"([{"_id":5}])", true}, Case{"refused", 500, "down", true}}) {
        routes["GET /api/competition/get"] = [c](const testing_support::RecordedRequest&) {
            return testing_support::Reply(c.status, c.body);
        };
        const std::size_t before = Logged("Unavailable: ");
        EXPECT_FALSE(Awaited(CompetitiveNetwork::Instance()->GetAll())) << c.name;
        EXPECT_EQ(Logged("Unavailable: ") - before, c.handled ? 1u : 0u) << c.name;
    }
}

// A 50, B 80, A 90, C 30 (A's later 90 not shown), two of 70 in the server's order, the own
// account's row tinted with the child's name, medals and white numbers for the first three, no
// avatar from the sixth row.
TEST_F(CompetitiveMenuTest, TheLeaderboardKeepsEachUsersFirstEntryRankedDescending) {
    boardReply = R"([{"user_id":"A","score":50},{"user_id":"B","score":80},{"user_id":"A","score":90},)"
                 R"({"user_id":"C","score":30},{"user_id":"parent-me","score":70},{"user_id":"D","score":70},)"
                 R"({"user_id":"E","score":20},{"user_id":"F","score":10}])";
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return !Rows().empty(); }));
    const std::vector<PlayerData*> rows = Rows();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"B", "80"}, {"Kim", "70"}, {"D", "70"}, {"A", "50"}, {"C", "30"}, {"E", "20"}, {"F", "10"}};
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->Name(), expected[i].first);
        EXPECT_EQ(rows[i]->scoreText->text(), expected[i].second);
        EXPECT_EQ(rows[i]->textNo->text(), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->imageNo->enabled(), i < 3);
        EXPECT_EQ(rows[i]->textNo->color(), i < 3 ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
        EXPECT_EQ(rows[i]->background->color() == QuizMenuManager::kOwnRow, i == 1);
        const bool avatar = rows[i]->profileImage->sprite() != nullptr;
        EXPECT_EQ(avatar, i < 5);
    }
    EXPECT_EQ(rows[1]->profileImage->sprite(), Avatar::GetSprByAvatarEnum(AvatarIcon::Girl));
    EXPECT_EQ(Menu().playerData->Name(), "Kim");
    EXPECT_EQ(Menu().QuizID(), "q1");
    EXPECT_EQ(Menu().CompetitiveID(), "c1");
    EXPECT_TRUE(Menu().playQuiz->interactable());
}

TEST_F(CompetitiveMenuTest, NoCompetitionLeavesAnEmptyListAndNothingToPlay) {
    competitions = "[]";
    engine::SceneManager::LoadScene("QuizMenuCompetitive2");
    ASSERT_TRUE(Await([this] { return GameRequests() == 0 && Asked("/api/competition/get"); }));
    Wait(1.0f);
    EXPECT_TRUE(Menu().quizParent->GetComponentsInChildren<QuizData>().empty());
    EXPECT_FALSE(Menu().playQuiz->interactable());
    EXPECT_TRUE(Menu().selectedQuiz.empty());
    EXPECT_FALSE(DialogUp());
}

// The query is compared with the name's beginning without regard to case; a name shorter than
// the query keeps its visibility; the empty query shows all.
TEST(CompetitiveSearchTest, TheQueryMatchesNameBeginningsInAnyCase) {
    struct Case {
        const char* text;
        const char* query;
        std::optional<bool> shown;
    };
    for (const Case& c :
         {Case{"anna", "an", true}, Case{"Andy", "an", true}, Case{"ANT", "an", true}, Case{"anna", "An", true},
          Case{"ANT", "aN", true}, Case{"bob", "an", false}, Case{"a", "an", std::nullopt}, Case{"bob", "", true}})
        EXPECT_EQ(SearchScript::Shows(c.text, c.query), c.shown) << c.text << " / " << c.query;
}

} // namespace
