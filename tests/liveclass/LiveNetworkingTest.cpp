/*
 * Runs the live-class client and the stream-class client against a loopback REST server and an
 * in-process realtime database, then checks the requests they send, the events raised and the
 * presence written. The fixture points the client at both services and appends one text line per
 * event to a shared list. The join reply names the endpoints, and so the database nodes that the
 * tests then write to with Seed and Push. Replies and events arrive asynchronously, so a test
 * first waits for the effect it needs and then compares whole lists, which also exposes extra or
 * misordered events.
 */
#include "liveclass/net/LiveNetworking.h"
#include "liveclass/net/LiveStreamNetwork.h"

#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackDatabase.h"

#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;
using Strings = std::vector<std::string>;

// Upper bound for the Await calls below. A condition that stays false until then fails the
// assertion around the wait instead of hanging the test.
constexpr int kFrames = 20000;

// The class the join route answers: its endpoints below the database's class nodes.
const char* const kClass =
    R"({"class_id":"c-9","class_code":"K1","messages_endpont":"m1","action_endpoint":"a1","members_endpoint":"u1",)"
    R"("interaction_endpoint":"i1","action_feedback_endpoint":"f1"})";

// The status is fixed at 200, so tests that need a failure build their Reply directly.
Reply Json(std::string body) {
    Reply reply(200, std::move(body));
    reply.contentType = "application/json";
    return reply;
}

// The client against a loopback REST server and the realtime database service in-process, for the
// signed-in parent "pid"; every event the client raises is recorded as "<event> <key>".
class LiveNetworkingTest : public backend_testing::RequestFixture {
protected:
    // The addresses and the join route are set before the client instance is fetched, and the
    // listeners are added before a test can join, so the first reports of a class are recorded
    // too.
    LiveNetworkingTest() {
        service.AddParent("parent-tok", "pid");
        Setting("realtime_db_development", service.Address());
        // Differs from the development address so that TheDatabaseFollowsTheServerKind can tell
        // which setting was read.
        Setting("realtime_db_production", "ws://127.0.0.1:1/");
        // Reads joinAnswer at each request, so a test can change the reply after the fixture is
        // built.
        server.On("GET", "/api/live/join", [this](const RecordedRequest&) { return joinAnswer; });
        Net();
        live = LiveNetworking::Instance();
        live->OnMessageEventAdded.Add([this](LiveMessageEvent line, std::string key) {
            // An absent text leaves the line ending in a space after the key, so it still differs
            // from a line with text.
            events.push_back("message " + key + " " + line.message_config.data.value_or(""));
        });
        live->OnActionEventAdded.Add([this](LiveActionConfig action, std::string key) {
            events.push_back("action " + key + " " + action.action_type.value_or(""));
        });
        live->OnMemberEventAdded.Add([this](MemberEvent member, std::string key) {
            events.push_back("member " + key + " " + member.status.value_or(""));
        });
        live->OnFeedbackActionAdded.Add(
            [this](FeedbackActionEvent, std::string key) { events.push_back("feedback " + key); });
        // Only the count of react_1 goes into the line; changes to other reactions would show as a
        // repeated line with the same number.
        live->OnInteractiveChanged.Add([this](engine::OrderedMap<std::string, std::int32_t> counts, std::string key) {
            events.push_back("interaction " + key + " " + std::to_string(counts["react_1"]));
        });
    }

    // Returns false both when the client reports a failed join and when no answer comes in time. A
    // test that must tell these apart calls JoinClassroom itself.
    bool Join() {
        std::optional<bool> joined;
        live->JoinClassroom("K1", "Ann", [&joined](bool ok) { joined = ok; });
        return Await([&] { return joined.has_value(); }, kFrames) && *joined;
    }
    // Writes at exactly the given path. The assertion leaves only this helper on failure; the
    // calling test goes on.
    void Seed(const std::string& path, const engine::JsonValue& value) {
        std::string error;
        ASSERT_TRUE(service.Tree().Set(path, value, error)) << error;
    }
    // Adds a child below the path without naming its key, so expectations on pushed entries cannot
    // rely on a known key.
    void Push(const std::string& path, const engine::JsonValue& value) {
        std::string error;
        ASSERT_TRUE(service.Tree().Push(path, value, error)) << error;
    }
    // Looks at the service's own tree, so success means the client's write has arrived there. It
    // does not mean that the client has raised its member event yet; tests that need that wait for
    // the event as well.
    bool AwaitStatus(const std::string& status) {
        return Await([&] { return service.Tree().Get("members/u1/pid/status") == status; }, kFrames);
    }
    // Counts from the start of the test, not from the call, and accepts more than asked for.
    // Surplus events are caught by comparing the full list afterwards.
    bool AwaitEvents(std::size_t count) {
        return Await([&] { return events.size() >= count; }, kFrames);
    }

    testing_support::LoopbackDatabase service;
    // Grants the class by default; replace it before joining to test another answer.
    Reply joinAnswer = Json(kClass);
    LiveNetworking* live = nullptr;
    Strings events;
};

// Joins first because the rating and interaction cases take the class id c-9, the code K1 and the
// endpoint i1 from the joined class.
TEST_F(LiveNetworkingTest, EveryRouteSendsItsMethodPathBodyAndHeaders) {
    AnswerTheRest();
    ASSERT_TRUE(Join());
    struct Case {
        // Deferred so that each call runs only after the request of the case before it has been
        // checked.
        std::function<void()> call;
        const char* method;
        const char* path;
        // Holds decoded values. With "K 1&2" the comparison fails if the client leaves the
        // ampersand unescaped, since the query would then split there.
        testing_support::NameValues query;
        const char* json; // nullptr: no body
        // Independent of the body: the class lookup sends the header with no body, while the
        // history call sends neither.
        bool contentType;
    };
    const auto ignore = [](std::string) {};
    // The table joins again with "K&1" midway, yet the rating case after it expects K1, because
    // the code comes from the class in the server's reply and not from the text typed in.
    const Case cases[] = {
        {[&] { live->GetClassRoom("K 1&2", ignore); },
         "GET",
         "/api/live/class",
         {{"class_code", "K 1&2"}},
         nullptr,
         true},
        {[&] { live->GetHistory(ignore); }, "GET", "/api/live/history", {}, nullptr, false},
        {[&] { live->GetClassByTime(engine::DateTime(2026, 3, 5), engine::DateTime(2026, 12, 31), ignore); },
         "GET",
         "/api/live/bytime",
         {{"startAt", "2026-03-05"}, {"endAt", "2026-12-31"}},
         nullptr,
         false},
        {[&] { live->GetClassGroup(ignore); }, "GET", "/api/live/groups", {}, nullptr, false},
        {[&] { live->GetClassBooked(ignore); }, "GET", "/api/live/history", {{"status", "booked"}}, nullptr, false},
        {[&] { live->SentClassBooking("c 1", ignore); },
         "POST",
         "/api/live/history/booking",
         {},
         R"({"class_id":"c 1","status":"booked"})",
         true},
        {[&] { live->SentCancelClassBooking("c1", ignore); },
         "POST",
         "/api/live/history/booking/cancel",
         {},
         R"({"class_id":"c1"})",
         true},
        {[&] { live->SentClassFinish("c1", ignore); },
         "POST",
         "/api/live/history/finish",
         {},
         R"({"class_id":"c1"})",
         true},
        {[&] { live->JoinClassroom("K&1", "Ann B", nullptr); },
         "GET",
         "/api/live/join",
         {{"class_code", "K&1"}, {"username", "Ann B"}},
         nullptr,
         true},
        {[&] {
             // The missing action id and the empty data must both appear as null in the body
             // rather than being left out.
             live->SentFeedbackAction(FeedbackActionEvent{std::nullopt, "pid", "popup_mic", {}, "f1"});
         },
         "POST",
         "/api/live/actionfeedback",
         {},
         R"({"action_id":null,"user_id":"pid","action_type":"popup_mic","data":null,"action_feedback_endpoint":"f1"})",
         true},
        {[&] { live->GetClassRating(nullptr); }, "GET", "/api/live/classrating", {{"class_code", "K1"}}, nullptr, true},
        {[&] { live->SendRatingClass(4, "fun"); },
         "POST",
         "/api/live/classrating",
         {},
         R"({"class_id":"c-9","points":4,"message":"fun"})",
         true},
        {[&] { live->SentInteractiveById(2); },
         "POST",
         "/api/live/interaction",
         {},
         R"({"end_point":"i1","interaction":"react_2"})",
         true},
    };
    for (const Case& expected : cases) {
        // The count before the call is also the index of the request it causes. After the one join
        // request the count is 1, so the first case reads request 1.
        const std::size_t before = server.RequestCount();
        expected.call();
        ASSERT_TRUE(AwaitRequests(before + 1)) << expected.path;
        const RecordedRequest request = At(before);
        SCOPED_TRACE(expected.path);
        EXPECT_EQ(request.method, expected.method);
        EXPECT_EQ(request.path, expected.path);
        EXPECT_EQ(request.query, expected.query);
        EXPECT_EQ(request.Header("Authorization"), "parent-tok");
        EXPECT_EQ(request.Header("Content-Type"),
                  expected.contentType ? std::optional<std::string>("application/json") : std::nullopt);
        EXPECT_EQ(request.body, expected.json ? expected.json : "");
    }
}

TEST_F(LiveNetworkingTest, ChatLinesCarryTheSenderAndNeedAJoinedClass) {
    auto child = std::make_shared<ChildrenProfile>();
    child->firstname = "Ann";
    LocalDataPlayer::ChildrenProfile(child);
    AnswerTheRest();
    // Without a class these three calls must send nothing. The request total at the end of the
    // test proves it for all of them.
    live->SentUserMessage("typed too early");
    live->SentInteractiveById(1);
    live->SendRatingClass(3, "");
    std::optional<std::int32_t> rating;
    live->GetClassRating([&rating](std::int32_t value) { rating = value; });
    EXPECT_EQ(rating, 0); // no class: answered at once, nothing sent
    ASSERT_TRUE(Join());
    live->SentUserMessage("hello");
    ASSERT_TRUE(Await([&] { return !backend_testing::RequestsOn(server, "/api/live/message").empty(); }, kFrames));
    const auto posted = backend_testing::RequestsOn(server, "/api/live/message");
    ASSERT_EQ(posted.size(), 1u); // the early line was never sent
    auto line = engine::JsonUtility::Parse(posted[0].body);
    EXPECT_EQ((*line)["message_config"], engine::JsonValue({{"message_type", "msg"}, {"data", "hello"}}));
    EXPECT_EQ((*line)["live_sender"], engine::JsonValue({{"user_id", "pid"}, {"user_name", "Ann"}}));
    EXPECT_EQ((*line)["message_endpoint"], "m1");
    EXPECT_EQ((*line)["isParasite"], false);
    EXPECT_TRUE((*line)["dataParasite"].is_null());
    // Counting every route also covers the early interaction and rating calls, which the filter on
    // the message route would not show.
    EXPECT_EQ(server.RequestCount(), 2u); // the join and the line
}

TEST_F(LiveNetworkingTest, TheClassListIsAskedOnceAndTheRatingReadsItsAverage) {
    server.On("GET", "/api/live/class", Json(R"({"k1":{"class_code":"K1","title":"Animals"}})"));
    // The rating of 4 expected below is read from this key, so its spelling has to match what the
    // client looks for.
    server.On("GET", "/api/live/classrating", Json(R"({"avarate":4})"));
    AnswerTheRest();
    std::vector<std::size_t> sizes;
    live->GetAllClassRoom([&sizes](auto all) { sizes.push_back(all.size()); });
    ASSERT_TRUE(Await([&] { return sizes.size() == 1; }, kFrames));
    // No wait follows, so the next check passes only if the callback runs inside this call.
    live->GetAllClassRoom([&sizes](auto all) { sizes.push_back(all.size()); });
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1})); // the second from the cache, at once
    // The map is keyed by the key in the reply, lower-case k1, not by the class_code K1.
    EXPECT_EQ(live->allClassroom.at("k1").title, "Animals");
    EXPECT_EQ(backend_testing::RequestsOn(server, "/api/live/class").size(), 1u);

    // Without a class the rating is answered with 0 at once, so the join is needed for the 4 to
    // come from the server.
    ASSERT_TRUE(Join());
    std::optional<std::int32_t> rating;
    live->GetClassRating([&rating](std::int32_t value) { rating = value; });
    ASSERT_TRUE(Await([&] { return rating.has_value(); }, kFrames));
    EXPECT_EQ(rating, 4);
}

TEST_F(LiveNetworkingTest, AJoinAnsweredWithNoClassOrAFailureReportsFalseAndSubscribesNothing) {
    // Covers a successful reply without a class, a successful reply of the wrong JSON type, and an
    // HTTP failure.
    for (Reply answer : {Json("null"), Json("[1]"), Reply(500, "down")}) {
        joinAnswer = answer;
        std::optional<bool> joined;
        bool dialog = false;
        // Set anew in each round because it refers to that round's local flag.
        VorlexNetworkManager::checkErrorHandler = [&dialog](const std::string&) { dialog = true; };
        live->JoinClassroom("K1", "Ann", [&joined](bool ok) { joined = ok; });
        ASSERT_TRUE(Await([&] { return joined.has_value(); }, kFrames));
        EXPECT_FALSE(*joined);
        EXPECT_FALSE(dialog);
        EXPECT_FALSE(live->currentClassRoom);
    }
    // The handler is static and still refers to a variable of the loop, so it must not outlive the
    // test.
    VorlexNetworkManager::checkErrorHandler = nullptr;
}

TEST_F(LiveNetworkingTest, TheJoinSubscribesInOrderAndReportsWhatTheClassHoldsAlready) {
    // This entry has no line in the expected list: the join raises no action event for it, while
    // the four other nodes raise one each.
    Seed("action/a1", {{"x1", {{"isActive", true}}}});
    Seed("messages/m1", {{"n1", {{"message_config", {{"data", "hi"}}}}}});
    Seed("members/u1", {{"t1", {{"_id", "t1"}, {"status", "online"}}}});
    Seed("action_feedback/f1", {{"b1", {{"user_id", "p2"}}}});
    Seed("interaction/i1", {{"react_1", 3}});
    ASSERT_TRUE(Join());
    ASSERT_TRUE(AwaitEvents(4));
    ASSERT_TRUE(AwaitStatus("online"));
    // The own entry follows once the connection state reported and "online" was written.
    ASSERT_TRUE(AwaitEvents(5));
    EXPECT_EQ(events,
              (Strings{"message n1 hi", "member t1 online", "feedback b1", "interaction i1 3", "member pid online"}));
    EXPECT_EQ(live->ConnectedClassRoom()->class_code, "K1");
}

TEST_F(LiveNetworkingTest, AnActionInTheChatFiresUpToSixtyWholeSecondsOld) {
    // The device's clock stands still, so the ages are what the entries say whenever they arrive.
    engine::Clock::Set(engine::DateTime(2026, 12, 30, 9, 0, 0, engine::DateTimeKind::Utc), {});
    // Taken after the clock is fixed, so that the ages below are exact to the millisecond.
    const std::int64_t now = engine::Clock::UnixTimeMilliseconds();
    auto action = [now](std::int64_t ageMs, const char* type) {
        return engine::JsonValue{
            {"message_time", now - ageMs}, {"isParasite", true}, {"dataParasite", {{"action_type", type}}}};
    };
    // Ages count in whole seconds: 60900 ms is 60 and still fires, 61000 ms is 61 and does not.
    // The plain line e3 is ten minutes old and is reported all the same, so the limit applies to
    // actions only.
    Seed("messages/m1", {{"e1", action(60900, "give_star")},
                         {"e2", action(61000, "popup_mic")},
                         {"e3", {{"message_time", now - 600000}, {"message_config", {{"data", "old line"}}}}}});
    ASSERT_TRUE(Join());
    ASSERT_TRUE(AwaitStatus("online")); // after the chat's first report
    Push("messages/m1", action(0, "update_image"));
    ASSERT_TRUE(Await([&] { return !events.empty() && events.back().ends_with("update_image"); }, kFrames));
    // Keeps the first and last word of each line, because the pushed entry's key is not known in
    // advance. "message e3 old line" becomes "message line". Member lines are dropped, as their
    // place among the chat lines is not under test.
    Strings chat;
    for (const std::string& event : events)
        if (!event.starts_with("member "))
            chat.push_back(event.substr(0, event.find(' ')) + " " + event.substr(event.rfind(' ') + 1));
    EXPECT_EQ(chat, (Strings{"action give_star", "message line", "action update_image"}));
    // The clock is set through static calls and would otherwise stay fixed for later tests.
    engine::Clock::Reset();
}

TEST_F(LiveNetworkingTest, AMemberWithoutAStatusIsReportedOnceItHasOne) {
    ASSERT_TRUE(Join());
    ASSERT_TRUE(AwaitStatus("online")); // the own entry, added with its status only
    Seed("members/u1/p2", {{"_id", "p2"}, {"username", "Bo"}});
    Seed("members/u1/p3", {{"_id", "p3"}, {"status", "online"}});
    // Two events, the own entry and p3. Had p2 been reported without a status, it would stand
    // before p3 in the final list.
    ASSERT_TRUE(AwaitEvents(2));
    Seed("members/u1/p2/status", "offline");
    ASSERT_TRUE(AwaitEvents(3));
    EXPECT_EQ(events, (Strings{"member pid online", "member p3 online", "member p2 offline"}));
}

TEST_F(LiveNetworkingTest, PresenceIsOnlineOfflineAfterADropAndOnlineAgainAfterTheReconnect) {
    // Another member watches the status leaf on a connection of its own.
    service.AddParent("token-b", "pb");
    // The suffix makes the address text differ from the client's, which gives the watcher a
    // separate connection that survives the drop of "pid".
    auto watcher = engine::RealtimeDatabase::Instance(service.Address() + "?b");
    watcher->AuthToken("token-b");
    Strings statuses;
    watcher->Reference("members/u1/pid/status").ValueChanged().Add([&statuses](const engine::DatabaseEventArgs& args) {
        // Raw JSON keeps the quotes around strings and shows an absent value as null, hence the
        // quoted forms in the expected lists.
        statuses.push_back(args.Snapshot.GetRawJsonValue());
    });
    ASSERT_TRUE(Await([&] { return !statuses.empty(); }, kFrames)); // watching before the join
    ASSERT_TRUE(Join());
    ASSERT_TRUE(Await([&] { return statuses.size() >= 2; }, kFrames));
    EXPECT_EQ(statuses, (Strings{"null", R"("online")"}));
    // The result of 1 shows that exactly one connection was dropped for "pid".
    ASSERT_EQ(service.Tree().Drop("pid"), 1u);
    // The service writes the registered "offline" as the connection ends; the client connects
    // again and writes "online".
    ASSERT_TRUE(Await([&] { return statuses.size() >= 4; }, kFrames));
    EXPECT_EQ(statuses, (Strings{"null", R"("online")", R"("offline")", R"("online")"}));
}

TEST_F(LiveNetworkingTest, LeavingWritesOfflineAndEndsTheClassEvents) {
    ASSERT_TRUE(Join());
    ASSERT_TRUE(AwaitStatus("online"));
    ASSERT_TRUE(AwaitEvents(1)); // the own entry
    // Taken only after the own entry has arrived; otherwise that event could come in later and
    // look like one raised after the leave.
    const std::size_t before = events.size();
    live->LeaveClassroom();
    ASSERT_TRUE(AwaitStatus("offline"));
    // A line after the leave reaches a listener of the test but raises no event of the client.
    Strings seen;
    auto db = engine::RealtimeDatabase::Instance(service.Address());
    db->Reference("messages/m1").ChildAdded().Add([&seen](const engine::DatabaseEventArgs& args) {
        seen.push_back(args.Snapshot.Key());
    });
    Push("messages/m1", {{"message_config", {{"data", "after"}}}});
    // Waiting for the test's own listener shows that the line was delivered, so the unchanged
    // event count means more than that nothing had arrived yet.
    ASSERT_TRUE(Await([&] { return !seen.empty(); }, kFrames));
    EXPECT_EQ(events.size(), before);
    // A second leave removes nothing more and writes "offline" again.
    Seed("members/u1/pid/status", "online");
    // The status was put back to "online" just before, so the "offline" awaited next can only come
    // from this second call.
    live->LeaveClassroom();
    ASSERT_TRUE(AwaitStatus("offline"));
    // Leaving keeps the class object, so its code can still be read afterwards.
    EXPECT_EQ(live->ConnectedClassRoom()->class_code, "K1");
}

// Needs no joined class: the node is found by the parent's id. The first write lacks last_updated
// and the second has it, so a single inbox request shows that only the second one counted.
TEST_F(LiveNetworkingTest, TheInboxNodeRefreshesTheInboxWhenItHoldsLastUpdated) {
    live->RegisterInboxNotification();
    EXPECT_TRUE(live->isRegisterInboxNotification);
    Seed("inbox_notification/pid", {{"other", "x"}});
    Seed("inbox_notification/pid", {{"last_updated", "2026-12-30T00:00:00Z"}});
    ASSERT_TRUE(
        Await([&] { return !backend_testing::RequestsOn(server, "/api/chat_system/private").empty(); }, kFrames));
    EXPECT_EQ(backend_testing::RequestsOn(server, "/api/chat_system/private").size(), 1u);
}

TEST_F(LiveNetworkingTest, TheDatabaseFollowsTheServerKind) {
    EXPECT_EQ(LiveNetworking::DATABASE_ENDPOINT(), service.Address());
    // The endpoint is worked out at each call, so changing the server kind takes effect without a
    // new client.
    Net().serverAddress = VorlexNetworkManager::ServerAddress::Production;
    EXPECT_EQ(LiveNetworking::DATABASE_ENDPOINT(), "ws://127.0.0.1:1/");
    Net().serverAddress = VorlexNetworkManager::ServerAddress::Development;
    EXPECT_EQ(LiveNetworking::DATABASE_ENDPOINT(), service.Address());
}

TEST_F(LiveNetworkingTest, TheStreamClassRoutesAndTheirOwnFailureDialog) {
    server.On("GET", "/api/aws_ivs_live_class/join-class/c9", Json(R"({"streaming_id":"s-1"})"));
    server.On("GET", "/api/aws_ivs_live_class/join-class/gone", Reply(404, "no class"));
    AnswerTheRest();
    Strings answers;
    auto* stream = LiveStreamNetwork::Instance();
    stream->GetWeekSchedule([&answers](std::string body) { answers.push_back(body); });
    // Each reply is awaited before the next call, which fixes the order of requests 0 and 1
    // checked below.
    ASSERT_TRUE(Await([&] { return answers.size() == 1; }, kFrames));
    stream->GetJoinClass("c9", [&answers](std::string body) { answers.push_back(body); });
    ASSERT_TRUE(Await([&] { return answers.size() == 2; }, kFrames));
    EXPECT_EQ(At(0).path, "/api/aws_ivs_live_class/week-schedule");
    EXPECT_EQ(At(1).Header("Authorization"), "parent-tok");
    EXPECT_EQ(answers[1], R"({"streaming_id":"s-1"})");

    // A failed join shows the stream's own message, not the REST client's default handling.
    testing_support::LogCapture log;
    bool defaultHandling = false;
    VorlexNetworkManager::checkErrorHandler = [&defaultHandling](const std::string&) { defaultHandling = true; };
    stream->GetJoinClass("gone", [&answers](std::string body) { answers.push_back(body); });
    ASSERT_TRUE(Await([&] { return log.Contains(engine::LogType::Error, "[VorlexDialog]"); }, kFrames));
    EXPECT_FALSE(defaultHandling);
    // Still two answers: the caller's callback is not run for the failed join.
    EXPECT_EQ(answers.size(), 2u);
    // Cleared because the static handler refers to a local flag of this test.
    VorlexNetworkManager::checkErrorHandler = nullptr;
}

} // namespace
