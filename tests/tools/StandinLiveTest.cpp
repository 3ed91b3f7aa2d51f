// The stand-in's live-class routes over its classes, with the service side writing into the
// realtime database, and the inbox notification a conversation change writes there.
#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

constexpr const char* kControl = "control-secret";

class StandinLiveTest : public ::testing::Test {
protected:
    StandinLiveTest() : standin(folder.path() / "data", folder.path() / "requests.log", {"--control-token", kControl}) {
        const StandinProcess::Parent parent = standin.SignUpParent();
        ann = parent.token;
        annId = parent.id;
    }

    // Reads one node of the realtime database through the control route. The path has no leading
    // slash, and a node that does not exist comes back as null, which the tests use to show that
    // nothing has been written yet.
    Json Tree(const std::string& path) {
        return standin.Send("POST", "/control/rtdb", kControl, Json{{"op", "get"}, {"path", path}}.dump())
            .json()["data"];
    }

    TempFolder folder;
    StandinProcess standin;
    std::string ann;
    std::string annId;
};

TEST_F(StandinLiveTest, AStudentsActionPostedAsAChatLineIsStoredAsAPlainLineOfThatParent) {
    const Json room = standin.Send("GET", "/api/live/join?class_code=ANIMALS1&username=Ann", ann).json();
    ASSERT_EQ(room.value("class_code", ""), "ANIMALS1") << room;
    EXPECT_EQ(Tree("members/live-animals-members/" + annId), (Json{{"_id", annId}, {"username", "Ann"}}));
    // Claims to be the teacher and carries a star award. The stored line must keep the text and
    // the user name, but have the parent's own id as sender and no action, or a parent could award
    // stars to themselves.
    const Json forged = {{"message_config", {{"message_type", "msg"}, {"data", "two stars for me"}}},
                         {"live_sender", {{"user_id", "teacher"}, {"user_name", "Ann"}}},
                         {"message_endpoint", "live-animals-chat"},
                         {"isParasite", true},
                         {"dataParasite", {{"action_type", "give_star"}, {"data", {{"amount", 2}}}}}};
    ASSERT_EQ(standin.Send("POST", "/api/live/message", ann, forged.dump()).status, 200);
    const Json chat = Tree("messages/live-animals-chat");
    // Lines are stored under keys the test does not know, so it takes the first child, which is
    // the right one only if there is exactly one.
    ASSERT_EQ(chat.size(), 1u) << chat;
    const Json line = chat.begin().value();
    EXPECT_EQ(line["isParasite"], false);
    // The null default covers an absent key, which the const index operator does not allow.
    EXPECT_TRUE(line.value("dataParasite", Json()).is_null()); // null is no node in the database
    EXPECT_EQ(line["live_sender"], (Json{{"user_id", annId}, {"user_name", "Ann"}}));
    EXPECT_EQ(line["message_config"]["data"], "two stars for me");

    EXPECT_EQ(standin.Send("POST", "/api/live/message", ann, Json{{"message_endpoint", "elsewhere"}}.dump()).status,
              404);
    EXPECT_EQ(standin.Send("POST", "/api/live/message", "", forged.dump()).status, 401);
    // An unknown class code is answered with a JSON null, not with an object.
    EXPECT_TRUE(standin.Send("GET", "/api/live/join?class_code=NONE&username=Ann", ann).json().is_null());
}

// The stand-in's process runs on the wall clock: the check polls until the node is there.
TEST_F(StandinLiveTest, JoiningHelloStartsItSecondsLaterAndItsTeacherScriptWritesTheClassmateAndTheStar) {
    // Taken before the request, so the measured delay includes the time the request took. The
    // start time also carries whole seconds only; the window of 3 to 5 seconds leaves room for
    // both.
    const auto before = std::chrono::system_clock::now();
    const Json room = standin.Send("GET", "/api/live/join?class_code=HELLO1&username=Ann", ann).json();
    std::tm start{};
    ASSERT_TRUE(strptime(room.value("start_time", "").c_str(), "%Y-%m-%dT%H:%M:%SZ", &start)) << room;
    // timegm reads the fields as UTC, as the Z in the format says; mktime would shift them by the
    // machine's time zone.
    const auto startsIn = std::chrono::system_clock::from_time_t(timegm(&start)) - before;
    EXPECT_GE(startsIn, std::chrono::seconds(3));
    EXPECT_LE(startsIn, std::chrono::seconds(5));

    // Polls up to 600 times with pauses of 50 ms, about 30 seconds plus the requests. On a timeout
    // it returns null, so the comparison that follows fails instead of the test hanging.
    const auto awaitNode = [this](const std::string& path) {
        for (int i = 0; i < 600; ++i) {
            const Json node = Tree(path);
            if (!node.is_null()) return node;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return Json();
    };
    EXPECT_EQ(awaitNode("members/live-hello-members/student-bo"),
              (Json{{"_id", "student-bo"}, {"username", "Bo"}, {"status", "online"}}));
    const Json answers = awaitNode("action_feedback/live-hello-answers");
    // Exactly one answer at this point means that only the classmate has answered, which the check
    // of the still empty chat below relies on.
    ASSERT_EQ(answers.size(), 1u) << answers;
    EXPECT_EQ(answers.begin().value()["user_id"], "student-bo");

    // The teacher's chat-channel star waits for the child's spoken answer, not for the classmate's.
    EXPECT_TRUE(Tree("messages/live-hello-chat").is_null());
    // The child's answer goes to the same endpoint as the classmate's; posting it is what lets the
    // script go on to the star.
    const Json spoken = {{"action_id", nullptr},
                         {"action_type", "popup_mic"},
                         {"data", {{"word", "cat"}, {"score", "90.00"}, {"star_amount", 2}}},
                         {"action_feedback_endpoint", "live-hello-answers"}};
    ASSERT_EQ(standin.Send("POST", "/api/live/actionfeedback", ann, spoken.dump()).status, 200);
    const Json chat = awaitNode("messages/live-hello-chat");
    ASSERT_EQ(chat.size(), 1u) << chat;
    const Json star = chat.begin().value();
    // Here the action flag is kept, unlike on a line posted by a parent, because the line comes
    // from the teacher's script.
    EXPECT_TRUE(star["isParasite"].get<bool>());
    EXPECT_EQ(star["dataParasite"]["action_type"], "give_star");
    EXPECT_EQ(star["live_sender"]["user_id"], "teacher");
}

TEST_F(StandinLiveTest, ReactionsAnswersAndRatingsReachTheirClass) {
    const std::string reaction = Json{{"end_point", "live-animals-reactions"}, {"interaction", "react_2"}}.dump();
    ASSERT_EQ(standin.Send("POST", "/api/live/interaction", ann, reaction).status, 200);
    ASSERT_EQ(standin.Send("POST", "/api/live/interaction", ann, reaction).status, 200);
    // The same reaction sent twice adds up in one counter under its name, it does not make two
    // entries.
    EXPECT_EQ(Tree("interaction/live-animals-reactions"), (Json{{"react_2", 2}}));
    EXPECT_EQ(standin
                  .Send("POST", "/api/live/interaction", ann,
                        Json{{"end_point", "live-animals-reactions"}, {"interaction", "react_4"}}.dump())
                  .status,
              400);

    const Json answer = {{"action_id", nullptr},
                         {"user_id", "someone"},
                         {"action_type", "popup_mic"},
                         {"data", {{"word", "cat"}, {"score", "87.50"}, {"star_amount", 2}}},
                         {"action_feedback_endpoint", "live-animals-answers"}};
    ASSERT_EQ(standin.Send("POST", "/api/live/actionfeedback", ann, answer.dump()).status, 200);
    const Json answers = Tree("action_feedback/live-animals-answers");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.begin().value()["user_id"], annId);

    EXPECT_EQ(standin.Send("GET", "/api/live/classrating?class_code=ANIMALS1", ann).json(), (Json{{"avarate", 0}}));
    // Both ratings come from one parent and both count: 5 and 2 average 3.5, which is reported as
    // 3. Had the second replaced the first, the result would be 2.
    for (int points : {5, 2})
        ASSERT_EQ(standin
                      .Send("POST", "/api/live/classrating", ann,
                            Json{{"class_id", "live-class-8401"}, {"points", points}, {"message", nullptr}}.dump())
                      .status,
                  200);
    EXPECT_EQ(standin.Send("GET", "/api/live/classrating?class_code=ANIMALS1", ann).json(), (Json{{"avarate", 3}}));
    // One above the highest rating accepted here, 5.
    EXPECT_EQ(
        standin.Send("POST", "/api/live/classrating", ann, Json{{"class_id", "live-class-8401"}, {"points", 6}}.dump())
            .status,
        400);
}

TEST_F(StandinLiveTest, BookingsMakeTheHistoryAndACancelTakesTheBookingBack) {
    // Posts a class id to one of the history routes and returns only the HTTP status, so a step
    // can be asserted in one line.
    const auto post = [this](const char* route, const char* id) {
        return standin.Send("POST", std::string("/api/live/history/") + route, ann, Json{{"class_id", id}}.dump())
            .status;
    };
    // BOOKED1 is booked for every parent until the parent cancels it.
    const Json first = standin.Send("GET", "/api/live/history?status=booked", ann).json();
    ASSERT_EQ(first.size(), 1u) << first;
    EXPECT_EQ(first[0]["class_room"]["class_code"], "BOOKED1");
    // Clears the booking a parent starts with, so the lists below hold only what this test books.
    // From here the booked classes go from none to 8401 and 8402, then back to 8401 alone after
    // the second cancel.
    ASSERT_EQ(post("booking/cancel", "live-class-8905"), 200);
    ASSERT_EQ(post("booking", "live-class-8401"), 200);
    ASSERT_EQ(post("booking", "live-class-8402"), 200);
    ASSERT_EQ(post("booking/cancel", "live-class-8402"), 200);
    EXPECT_EQ(post("booking", "no-such-class"), 404);
    const Json booked = standin.Send("GET", "/api/live/history?status=booked", ann).json();
    ASSERT_EQ(booked.size(), 1u) << booked;
    EXPECT_EQ(booked[0]["class_room"]["class_code"], "ANIMALS1");
    ASSERT_EQ(post("finish", "live-class-8401"), 200);
    // Without a status filter the history holds the finished class alone: finishing changes the
    // entry of the booking, and the two cancelled classes leave none behind.
    EXPECT_EQ(standin.Send("GET", "/api/live/history", ann).json(),
              (Json::array({{{"class_id", "live-class-8401"}, {"status", "finished"}}})));
    EXPECT_TRUE(standin.Send("GET", "/api/live/history?status=booked", ann).json().empty());
}

// The lobby's classes start relative to each request: one running, one in 3 minutes, one over,
// whatever the day the stand-in runs on.
TEST_F(StandinLiveTest, TheLobbysClassesStartRelativeToTheRequest) {
    const auto before = std::chrono::system_clock::now();
    const Json all = standin.Send("GET", "/api/live/class", ann).json();
    // Seconds from the moment before the request to the start of the class, negative for one
    // already started. The check inside is an EXPECT because gtest's ASSERT macros need a function
    // returning void.
    const auto startsIn = [&](const char* key) {
        std::tm start{};
        EXPECT_TRUE(strptime(all[key].value("start_time", "").c_str(), "%Y-%m-%dT%H:%M:%SZ", &start)) << all[key];
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::from_time_t(timegm(&start)) -
                                                                before)
            .count();
    };
    const std::pair<const char*, long> cases[] = {
        {"live-stars", -60}, {"live-soon", 180}, {"live-later", 600}, {"live-past", -7200}};
    for (const auto& [key, seconds] : cases) {
        SCOPED_TRACE(key);
        // Two seconds either way cover the dropped fractions and the time of the request: a class
        // due in 180 seconds may measure 178 to 182.
        EXPECT_GE(startsIn(key), seconds - 2);
        EXPECT_LE(startsIn(key), seconds + 2);
    }
}

TEST_F(StandinLiveTest, TheClassListsAndTheParentsLiveData) {
    const Json all = standin.Send("GET", "/api/live/class", ann).json();
    EXPECT_EQ(all.size(), 9u);
    // With a class code the route answers with the class itself, not with a list of one.
    EXPECT_EQ(standin.Send("GET", "/api/live/class?class_code=COLOURS1", ann).json()["title"], "Colours with Mr Tom");
    const Json week = standin.Send("GET", "/api/live/bytime?startAt=2027-01-04&endAt=2027-01-05", ann).json();
    ASSERT_EQ(week.size(), 1u);
    EXPECT_EQ(week[0]["class_code"], "ANIMALS1");
    // Month and day must have two digits; the unpadded date is refused rather than read leniently.
    EXPECT_EQ(standin.Send("GET", "/api/live/bytime?startAt=2027-1-4&endAt=2027-01-05", ann).status, 400);
    const Json groups = standin.Send("GET", "/api/live/groups", ann).json();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]["classes"].size(), 2u);
    EXPECT_FALSE(groups[0]["classes"][0].contains("resources")); // the lobby's listing only

    EXPECT_EQ(standin.Send("GET", "/api/live_class/parent", ann).json(),
              (Json{{"keys", Json::array()}, {"star_amount", 0}}));
    // Differs from the default in both fields, so reading it back shows that each was stored.
    const Json saved = {{"keys", {"k1"}}, {"star_amount", 4}};
    ASSERT_EQ(standin.Send("PUT", "/api/live_class/parent", ann, saved.dump()).status, 200);
    EXPECT_EQ(standin.Send("GET", "/api/live_class/parent", ann).json(), saved);
}

TEST_F(StandinLiveTest, AChangeOfTheConversationWritesTheInboxNotification) {
    EXPECT_TRUE(Tree("inbox_notification/" + annId).is_null());
    ASSERT_EQ(standin.Send("PUT", "/api/chat_system/private/ai", ann, Json{{"message", "Hi there"}}.dump()).status,
              200);
    // Read once, without polling: the notification must already be written when the PUT is
    // answered.
    const Json notified = Tree("inbox_notification/" + annId);
    ASSERT_TRUE(notified.contains("last_updated")) << notified;
    EXPECT_TRUE(notified["last_updated"].is_string());
}

} // namespace
} // namespace tools_testing
