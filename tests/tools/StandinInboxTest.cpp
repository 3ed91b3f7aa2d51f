// The stand-in's inbox routes: one conversation per parent, the published templates, the
// messages made from them, and the staff answer a parent's message gets.
#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <set>
#include <string>
#include <thread>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

class StandinInboxTest : public ::testing::Test {
protected:
    StandinInboxTest() : standin(folder.path() / "data", folder.path() / "requests.log") {
        ann = SignUp("ann");
        bob = SignUp("bob");
    }

    // Posts the sign-up form and returns the session token, or an empty string when the answer is
    // an object without one. The form is joined without URL encoding, so a name must hold only
    // characters that need none.
    std::string SignUp(const std::string& name) {
        return standin
            .Send("POST", "/api/users", "", "username=" + name + "&password=Secret1",
                  "application/x-www-form-urlencoded")
            .json()
            .value("token", "");
    }
    // The range is appended to the path as it is, so it must bring its own question mark.
    Json List(const std::string& token, const std::string& range = "?start=0&end=100") {
        return standin.Send("GET", "/api/chat_system/private" + range, token).json();
    }

    TempFolder folder;
    StandinProcess standin;
    std::string ann;
    std::string bob;
};

TEST_F(StandinInboxTest, TheTemplatesCarryEveryKindAndBothLanguages) {
    const Json templates = standin.Send("GET", "/api/chat_system/event_message?language=Thai", ann).json();
    ASSERT_TRUE(templates.is_array()) << templates;
    std::set<int> kinds;
    for (const Json& t : templates) {
        SCOPED_TRACE(t.dump());
        // A template without a type counts as 0, which is not in the expected set, so it fails the
        // comparison after the loop.
        kinds.insert(t["schedule_event_data"].value("type", 0));
        const std::string text = t.value("text", "");
        EXPECT_NE(text.find("<English>"), std::string::npos);
        EXPECT_NE(text.find("<Thai>"), std::string::npos);
        // The placeholder must have been replaced by the time the template is served.
        EXPECT_EQ(text.find("${origin}"), std::string::npos);
        EXPECT_TRUE(t.value("is_active", false));
    }
    // Compares the exact set, so a missing kind fails as well as an unexpected one, while several
    // templates of one kind count once.
    EXPECT_EQ(kinds, (std::set<int>{2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(standin.Send("GET", "/api/chat_system/event_message?language=English", "").status, 401);
}

TEST_F(StandinInboxTest, EachParentHasItsOwnConversationOfUserAiAndSystemMessages) {
    EXPECT_EQ(List(ann), (Json{{"last_updated", ""}, {"message", Json::array()}}));
    EXPECT_EQ(standin.Send("PUT", "/api/chat_system/private/ai", ann, R"({"message":"From support"})").status, 200);
    EXPECT_EQ(standin.Send("PUT", "/api/chat_system/private/system", ann, R"({"event_message_id":"end-lesson-1-1-1"})")
                  .status,
              200);
    // These are sent after the two accepted messages, so the count of 2 below also shows that a
    // refused request stores nothing. No valid user message is sent in this test, because the
    // staff answer to it would change the count.
    const struct {
        const char* path;
        const char* body;
    } refused[] = {
        {"/api/chat_system/private/system", R"({"event_message_id":"no-such-template"})"},
        {"/api/chat_system/private/system", R"({})"},
        {"/api/chat_system/private/user", R"({"text":""})"},
        {"/api/chat_system/private/user", R"({"text":7})"},
        {"/api/chat_system/private/ai", R"({"message":""})"},
    };
    for (const auto& r : refused) EXPECT_EQ(standin.Send("PUT", r.path, ann, r.body).status, 400) << r.path << r.body;

    const Json list = List(ann);
    ASSERT_EQ(list["message"].size(), 2u) << list;
    EXPECT_EQ(list["message"][0].value("text", ""), "From support");
    EXPECT_EQ(list["message"][1].value("event_message_id", ""), "end-lesson-1-1-1");
    EXPECT_EQ(list["message"][1].value("sender_id", ""), "system");
    // The whole list comes oldest first, so the last of the two messages gives the conversation's
    // date.
    EXPECT_EQ(list.value("last_updated", ""), list["message"][1].value("send_date", ""));
    EXPECT_TRUE(List(bob)["message"].empty());

    // The range counts from the newest message.
    const Json newest = List(ann, "?start=0&end=1");
    ASSERT_EQ(newest["message"].size(), 1u);
    EXPECT_EQ(newest["message"][0].value("event_message_id", ""), "end-lesson-1-1-1");
    // The end is exclusive: with two messages, 0 to 1 gives the newest one and 1 to 2 the one
    // before it.
    const Json older = List(ann, "?start=1&end=2");
    ASSERT_EQ(older["message"].size(), 1u);
    EXPECT_EQ(older["message"][0].value("text", ""), "From support");
    for (const char* range : {"?start=-1&end=3", "?start=2&end=1", "?start=a"})
        EXPECT_EQ(standin.Send("GET", std::string("/api/chat_system/private") + range, ann).status, 400) << range;
}

TEST_F(StandinInboxTest, AParentsMessageIsAnsweredByStaffAFewSecondsLater) {
    const Answer sent = standin.Send("PUT", "/api/chat_system/private/user", ann, R"({"text":"Hi"})");
    ASSERT_EQ(sent.status, 200);
    const std::string parentId = sent.json().value("sender_id", "");
    EXPECT_FALSE(parentId.empty());
    // The answer is listed once its time has come: wait for it, within a generous bound.
    Json list;
    // At most 200 pauses of 100 ms, so about 20 seconds plus the time of the requests. The loop
    // ends early at two messages, the parent's own and the answer; otherwise the last list read
    // stays in place for the assertion to print.
    for (int tries = 0; tries < 200; ++tries) {
        list = List(ann);
        if (list["message"].size() == 2) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(list["message"].size(), 2u) << list;
    const Json& mine = list["message"][0];
    const Json& answer = list["message"][1];
    EXPECT_EQ(mine.value("text", ""), "Hi");
    EXPECT_EQ(mine.value("sender_id", ""), parentId);
    EXPECT_EQ(answer.value("sender_id", ""), "staff");
    // rfind from position 0 can match only at the start, so this checks that the text begins with
    // the tag.
    EXPECT_EQ(answer.value("text", "").rfind("<text>", 0), 0u);
    // The dates are compared as strings, which gives their order in time only while the format
    // sorts that way.
    EXPECT_GT(answer.value("send_date", ""), mine.value("send_date", ""));
    EXPECT_EQ(list.value("last_updated", ""), answer.value("send_date", ""));
    EXPECT_TRUE(List(bob)["message"].empty());
}

} // namespace
} // namespace tools_testing
