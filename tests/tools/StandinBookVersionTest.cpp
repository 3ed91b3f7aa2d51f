#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tools_testing {
namespace {

using Json = nlohmann::json;
constexpr const char* kControl = "book-control";

// The service side changes a storybook's updated_at behind the control token: the book and
// its category answer with it from then on; other books keep theirs.
TEST(StandinBookVersion, TheControlRouteChangesABooksUpdatedAt) {
    TempFolder folder;
    StandinProcess standin(folder.path() / "data", folder.path() / "requests.log", {"--control-token", kControl});
    const std::string child = standin.ChildToken();
    ASSERT_FALSE(child.empty());
    auto client = standin.Client();
    const std::string book = "/api/game?game_type=ESL&game_id=pets-day";
    const std::string category = "/api/game/category?game_type=ESL";
    const std::string before = Send(*client, "GET", book, child).json().value("updated_at", "");
    ASSERT_FALSE(before.empty());

    const std::string change = R"({"_id": "pets-day", "updated_at": "v2"})";
    EXPECT_EQ(Send(*client, "POST", "/control/book_version", "", change).status, 401);
    EXPECT_EQ(Send(*client, "POST", "/control/book_version", "wrong", change).status, 401);
    for (const char* bad : {R"({"_id": "../x", "updated_at": "v2"})", R"({"_id": "pets-day", "updated_at": 2})",
                            R"({"updated_at": "v2"})"})
        EXPECT_EQ(Send(*client, "POST", "/control/book_version", kControl, bad).status, 400) << bad;
    EXPECT_EQ(Send(*client, "GET", book, child).json().value("updated_at", ""), before);

    ASSERT_EQ(Send(*client, "POST", "/control/book_version", kControl, change).status, 200);
    EXPECT_EQ(Send(*client, "GET", book, child).json().value("updated_at", ""), "v2");
    const Json shelves = Send(*client, "GET", category, child).json();
    ASSERT_TRUE(shelves.is_array());
    for (const Json& shelf : shelves)
        for (const Json& cover : shelf["books"])
            EXPECT_EQ(cover["updated_at"] == "v2", cover["_id"] == "pets-day") << cover.dump();
}

} // namespace
} // namespace tools_testing
