// The stand-in's competition routes: the content's competitions and score entries, and the
// scores a parent adds, stored for the account of its token and kept across a restart.
#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

class StandinCompetitionTest : public ::testing::Test {
protected:
    StandinCompetitionTest() {
        Start();
        const StandinProcess::Parent parent = standin->SignUpParent();
        token = parent.token;
        parentId = parent.id;
    }

    void Start() { standin.emplace(folder.path() / "data", folder.path() / "requests.log"); }

    TempFolder folder;
    std::optional<StandinProcess> standin;
    std::string token;
    std::string parentId;
};

TEST_F(StandinCompetitionTest, AnAddedScoreBelongsToTheTokensAccount) {
    const Json listed = standin->Send("GET", "/api/competition/get", token).json();
    ASSERT_EQ(listed.size(), 2u) << listed;
    const std::string id = listed[0].value("_id", "");
    EXPECT_FALSE(listed[0].value("quiz_id", "").empty());
    const std::size_t before = standin->Send("GET", "/api/competition/get_score?id=" + id, token).json().size();
    EXPECT_GT(before, 0u);

    // The body names another account: the entry is the token's all the same.
    const Json body = {{"competition_id", id}, {"score", 80}, {"user_id", "someone-else"}};
    EXPECT_EQ(standin->Send("POST", "/api/competition/add_score", token, body.dump()).status, 200);
    Start();
    const Json scores = standin->Send("GET", "/api/competition/get_score?id=" + id, token).json();
    ASSERT_EQ(scores.size(), before + 1);
    EXPECT_EQ(scores.back(), (Json{{"user_id", parentId}, {"score", 80}}));
    const Json own = standin->Send("GET", "/api/competition/get_score?id=" + id + "&user_id=" + parentId, token).json();
    EXPECT_EQ(own, Json::array({{{"user_id", parentId}, {"score", 80}}}));
}

TEST_F(StandinCompetitionTest, AMissingOrUnknownTokenIsRefused) {
    const Json body = {{"competition_id", "comp-colours"}, {"score", 80}};
    for (const char* auth : {"", "not-a-token"}) {
        EXPECT_EQ(standin->Send("POST", "/api/competition/add_score", auth, body.dump()).status, 401) << auth;
        EXPECT_EQ(standin->Send("GET", "/api/competition/get", auth).status, 401) << auth;
    }
    EXPECT_EQ(standin->Send("GET", "/api/competition/get_score?id=comp-colours", token).json().size(), 4u);
}

} // namespace
} // namespace tools_testing
