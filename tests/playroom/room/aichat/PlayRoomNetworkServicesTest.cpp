#include "playroom/room/aichat/PlayRoomNetworkServices.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"
#include "seams/school/UserData.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using AiChat::ActionData;
using AiChat::PlayRoomNetworkServices;
using AiChat::SuggestionData;
using backend_testing::RequestsOn;
using testing_support::RecordedRequest;
using testing_support::Reply;
using OrderedJson = nlohmann::ordered_json;

// The product server under "/api/" and the school server under "/wexa/" on one loopback
// server; a parent ("parent-tok") and a school user ("school-tok") signed in, the child Mia.
class PlayRoomNetworkServicesTest : public backend_testing::RequestFixture {
protected:
    PlayRoomNetworkServicesTest() {
        Setting("wexa_api", server.BaseUrl() + "/wexa/");
        auto user = std::make_shared<WEXA::UserData>();
        user->token = "school-tok";
        LocalDataPlayer::WexaUserData(user);
        profile->firstname = "Mia";
        profile->birthdate = 1'500'000'000;
        LocalDataPlayer::ChildrenProfile(profile);
        for (const char* base : {"/api/", "/wexa/"}) {
            server.On("POST", std::string(base) + "ai/chat", [this](const RecordedRequest&) { return chat; });
            server.On("POST", std::string(base) + "ai/grammarcorrection",
                      [this](const RecordedRequest&) { return grammar; });
            server.On("GET", std::string(base) + "suggestion_ai", [this](const RecordedRequest&) { return topics; });
            server.On("GET", std::string(base) + "phonic/tag",
                      [](const RecordedRequest&) { return Reply(200, "[1]"); });
        }
        Net();
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { dialogs.push_back(report); };
    }
    ~PlayRoomNetworkServicesTest() override { VorlexNetworkManager::checkErrorHandler = {}; }

    static PlayRoomNetworkServices& Services() { return *PlayRoomNetworkServices::Instance(); }
    // The failure callback: counts and keeps the reason.
    PlayRoomNetworkServices::Failure Failed() {
        return [this](std::string reason) { failures.push_back(reason); };
    }
    struct Chatted {
        std::string text;
        std::optional<ActionData> action;
        bool related = false;
    };
    std::optional<Chatted> ChatAi(const std::optional<engine::JsonValue>& addOn = std::nullopt) {
        std::optional<Chatted> heard;
        Services().ChatAi(
            "I like cats",
            [&](std::string text, std::optional<ActionData> action, bool related) {
                heard = Chatted{text, std::move(action), related};
            },
            CharacterType::Frillo, addOn, Failed());
        EXPECT_TRUE(Await([&] { return heard || !failures.empty(); }));
        return heard;
    }
    static OrderedJson Body(const RecordedRequest& request) { return OrderedJson::parse(request.body); }
    std::string Age() const { return std::to_string(AnalyticsManager::GetChildAge(*profile)); }

    std::shared_ptr<ChildrenProfile> profile = std::make_shared<ChildrenProfile>();
    Reply chat{200, R"([{"text":"  Pira: Hello!  ","answer_related":true,
                        "action_data":{"animation":"wave.anim","response":["Hi"],"uri":"u.mp3"}},
                       {"text":"second"}])"};
    Reply grammar{200, R"([{"text":" I like cats ","diff":[[0,"I"],[-1," likes"],[1," like"],[0," cats"]]}])"};
    Reply topics{200, R"({"result":[{"label":"Cat","expected_word":"cat"}]})"};
    std::vector<std::string> failures, dialogs;
};

TEST_F(PlayRoomNetworkServicesTest, TheChatSendsItsBodyInOrderWithTheRawParentTokenAndReadsElementZero) {
    testing_support::LogCapture log;
    const auto heard = ChatAi();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->text, "Pira: Hello!");
    ASSERT_TRUE(heard->action);
    EXPECT_EQ(heard->action->animation, "wave.anim");
    EXPECT_TRUE(heard->related);
    const auto sent = RequestsOn(server, "/api/ai/chat");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("Authorization"), "parent-tok");
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(
        sent[0].body,
        OrderedJson({{"question", "I like cats"}, {"kid_name", "Mia"}, {"age", Age()}, {"npc", "Frillo"}}).dump());
    EXPECT_TRUE(log.Contains("Ai response:"));
    EXPECT_FALSE(log.Contains("parent-tok"));
}

TEST_F(PlayRoomNetworkServicesTest, AnAddOnOverwritesKeysAndAppendsNewOnes) {
    ASSERT_TRUE(ChatAi(engine::JsonValue{{"question", "replaced"}, {"injection", "Q?"}, {"prevent_off_topic", true}}));
    const OrderedJson body = Body(RequestsOn(server, "/api/ai/chat").at(0));
    EXPECT_EQ(body.dump(), OrderedJson({{"question", "replaced"},
                                        {"kid_name", "Mia"},
                                        {"age", Age()},
                                        {"npc", "Frillo"},
                                        {"injection", "Q?"},
                                        {"prevent_off_topic", true}})
                               .dump());
}

// Play mode of the school edition keeps chat and grammar on the product server but names
// the child "Student"; the topics come from the school server as a bare list.
TEST_F(PlayRoomNetworkServicesTest, PlayModeChatsWithTheProductButTakesTopicsFromTheSchool) {
    LocalDataPlayer::ChangeMode(true);
    ASSERT_TRUE(ChatAi());
    EXPECT_EQ(Body(RequestsOn(server, "/api/ai/chat").at(0))["kid_name"], StringExtension::Translate("Student"));
    topics = Reply(200, R"([{"label":"Dog","expected_word":"dog"},{"label":"Sun"}])");
    std::optional<std::vector<SuggestionData>> got;
    Services().GetSuggestionDatas([&](std::vector<SuggestionData> list) { got = list; }, 3, Failed());
    ASSERT_TRUE(Await([&] { return got.has_value(); }));
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0].expected_word, "dog");
    const auto sent = RequestsOn(server, "/wexa/suggestion_ai");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Query("amount"), "3");
    EXPECT_EQ(sent[0].Header("Authorization"), "school-tok");
}

TEST_F(PlayRoomNetworkServicesTest, TheSchoolEditionTalksToItsServerWithItsTokenFieldsAndShapes) {
    LocalDataPlayer::ActiveWexa(true);
    chat = Reply(200, R"({"choices":[{"index":0,"message":{"content":"  Hello from school \n"}}]})");
    const auto heard = ChatAi();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->text, "Hello from school");
    EXPECT_FALSE(heard->action);
    EXPECT_FALSE(heard->related);
    EXPECT_EQ(RequestsOn(server, "/wexa/ai/chat").at(0).Header("Authorization"), "school-tok");

    grammar = Reply(200, R"({"text":"I like cats","diff":[[0,"I like cats"]]})");
    std::optional<std::string> corrected;
    Services().GrammarCorrection(
        "I likes cats",
        [&](std::string text, std::vector<engine::JsonValue>, std::optional<ActionData>) { corrected = text; }, "c",
        Failed());
    ASSERT_TRUE(Await([&] { return corrected.has_value(); }));
    EXPECT_EQ(*corrected, "I like cats");
    const auto sent = RequestsOn(server, "/wexa/ai/grammarcorrection");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].formFields, (testing_support::NameValues{{"text", "I likes cats"}, {"_model", "c"}}));
    EXPECT_EQ(sent[0].Header("Authorization"), "school-tok");
    EXPECT_TRUE(RequestsOn(server, "/api/ai/chat").empty());
}

// The edition is read at each request: after the school edition ends, the parent token goes
// to the product server again, never to the school's.
TEST_F(PlayRoomNetworkServicesTest, ServerAndTokenFollowTheEditionTogether) {
    LocalDataPlayer::ActiveWexa(true);
    chat = Reply(200, R"({"choices":[{"index":0,"message":{"content":"hi"}}]})");
    ASSERT_TRUE(ChatAi());
    LocalDataPlayer::ActiveWexa(false);
    chat = Reply(200, R"([{"text":"hi"}])");
    ASSERT_TRUE(ChatAi());
    EXPECT_EQ(RequestsOn(server, "/wexa/ai/chat").size(), 1u);
    ASSERT_EQ(RequestsOn(server, "/api/ai/chat").size(), 1u);
    EXPECT_EQ(RequestsOn(server, "/api/ai/chat")[0].Header("Authorization"), "parent-tok");

    // The phonics tags are the school's only, with the school token, in either edition.
    std::optional<std::string> tags;
    Services().GetDicSpkTag(
        4, [&](std::string text) { tags = text; }, Failed());
    ASSERT_TRUE(Await([&] { return tags.has_value(); }));
    EXPECT_EQ(*tags, "[1]");
    EXPECT_TRUE(RequestsOn(server, "/api/phonic/tag").empty());
    EXPECT_EQ(RequestsOn(server, "/wexa/phonic/tag").at(0).Header("Authorization"), "school-tok");
}

TEST_F(PlayRoomNetworkServicesTest, TheProductGrammarFormAndAnEmptyTopicList) {
    std::vector<engine::JsonValue> diff;
    std::optional<std::string> corrected;
    Services().GrammarCorrection(
        "I likes cats",
        [&](std::string text, std::vector<engine::JsonValue> d, std::optional<ActionData>) {
            corrected = text;
            diff = d;
        },
        "a", Failed());
    ASSERT_TRUE(Await([&] { return corrected.has_value(); }));
    EXPECT_EQ(*corrected, "I like cats");
    ASSERT_EQ(diff.size(), 4u);
    EXPECT_EQ(diff[1], engine::JsonValue::parse(R"([-1," likes"])"));
    const auto sent = RequestsOn(server, "/api/ai/grammarcorrection").at(0);
    EXPECT_EQ(sent.formFields, (testing_support::NameValues{{"sentences", "I likes cats"}, {"model", "a"}}));
    EXPECT_EQ(sent.Header("Authorization"), "parent-tok");

    topics = Reply(200, R"({"result":[]})");
    std::optional<std::vector<SuggestionData>> got;
    Services().GetSuggestionDatas([&](std::vector<SuggestionData> list) { got = list; }, 3, Failed());
    ASSERT_TRUE(Await([&] { return got.has_value(); }));
    EXPECT_TRUE(got->empty());
    EXPECT_EQ(RequestsOn(server, "/api/suggestion_ai").at(0).Header("Authorization"), "parent-tok");
}

// Every way a request can fail reaches the caller's failure callback; a transport failure
// also shows the REST client's dialog.
TEST_F(PlayRoomNetworkServicesTest, EveryFailureReachesTheFailureCallback) {
    struct Row {
        Reply reply;
        bool dialog;
    };
    for (const Row& row : {Row{Reply(500, "down"), true}, Row{Reply(200, "not json"), false},
                           Row{Reply(200, "[]"), false}, Row{Reply(200, R"({"text":"an object"})"), false}}) {
        SCOPED_TRACE(row.reply.body);
        failures.clear();
        dialogs.clear();
        chat = row.reply;
        EXPECT_FALSE(ChatAi());
        EXPECT_EQ(failures.size(), 1u);
        EXPECT_EQ(dialogs.size(), row.dialog ? 1u : 0u);
    }
    LocalDataPlayer::ActiveWexa(true);
    failures.clear();
    chat = Reply(200, R"({"choices":[]})");
    EXPECT_FALSE(ChatAi());
    EXPECT_EQ(failures.size(), 1u);

    LocalDataPlayer::ActiveWexa(false);
    failures.clear();
    grammar = Reply(401, "token expired");
    topics = Reply(200, "null");
    bool answered = false;
    Services().GrammarCorrection(
        "x", [&](std::string, std::vector<engine::JsonValue>, std::optional<ActionData>) { answered = true; }, "a",
        Failed());
    Services().GetSuggestionDatas([&](std::vector<SuggestionData>) { answered = true; }, 3, Failed());
    ASSERT_TRUE(Await([&] { return failures.size() == 2; }));
    EXPECT_FALSE(answered);

    // The second grammar model's answer that does not decode is a null verdict, not a failure.
    grammar = Reply(200, "oops");
    std::optional<std::optional<AiChat::AiResponseDData>> verdict;
    Services().GrammarCorrectionD(
        "x", [&](std::optional<AiChat::AiResponseDData> v) { verdict = v; }, Failed());
    ASSERT_TRUE(Await([&] { return verdict.has_value(); }));
    EXPECT_FALSE(verdict->has_value());
}

} // namespace
