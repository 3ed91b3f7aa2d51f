#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

// The stand-in with a signed-in parent and a signed-in school student.
class StandinAiTest : public ::testing::Test {
protected:
    StandinAiTest() : standin(folder.path() / "data", folder.path() / "requests.log") {
        parent = Send("POST", "/api/users", "", "username=ann&password=Secret1", kForm).json().value("token", "");
        std::stringstream passwords;
        passwords << std::ifstream(folder.path() / "data" / "school" / "passwords.json").rdbuf();
        const std::string email = "ann@north-school.example";
        const std::string password = Json::parse(passwords.str(), nullptr, false).value(email, "");
        school = Send("POST", "/wexa/user/login", "", "email=" + email + "&password=" + password, kForm)
                     .json()
                     .value("token", "");
    }

    Answer Send(const std::string& method, const std::string& path, const std::string& token = "",
                const std::string& body = "", const std::string& type = "application/json") {
        auto client = standin.Client();
        return tools_testing::Send(*client, method, path, token, body, type);
    }
    Json Chat(const std::string& base, const std::string& token, const Json& body) {
        return Send("POST", base + "ai/chat", token, body.dump()).json();
    }

    static constexpr const char* kForm = "application/x-www-form-urlencoded";
    TempFolder folder;
    StandinProcess standin;
    std::string parent, school;
};

TEST_F(StandinAiTest, TheChatRepliesByTheWordsOfTheQuestionThenOfTheInjection) {
    struct Row {
        Json body;
        const char* text;
        bool related;
    };
    const std::string question = "What is your favourite animal?";
    for (const Row& row : {
             Row{{{"question", "I like my cat"}, {"injection", question}},
                 "Pira: Cats are soft and they say meow. I like cats too!",
                 true},
             Row{{{"question", "I like apples"}, {"injection", question}}, "Apples are red and sweet. Yum!", false},
             // Nothing of the answer matches: the question asked chooses.
             Row{{{"question", "yes I do"}, {"injection", "Do you know bread?"}}, "Bread is yummy with butter.", false},
             Row{{{"question", "hmm"}}, "That is nice! Tell me more.", false},
         }) {
        SCOPED_TRACE(row.body.dump());
        const Json reply = Chat("/api/", parent, row.body);
        ASSERT_TRUE(reply.is_array()) << reply.dump();
        EXPECT_EQ(reply[0]["text"], row.text);
        EXPECT_EQ(reply[0]["answer_related"], row.related);
        EXPECT_TRUE(reply[0]["action_data"].is_null());
    }
    const Json dance = Chat("/api/", parent, {{"question", "can you dance"}});
    EXPECT_EQ(dance[0]["action_data"]["animation"], "dance.anim");
    EXPECT_EQ(dance[0]["action_data"]["uri"], standin.Origin() + "/media/music/playroom-tune.mp3");
    EXPECT_EQ(dance[0]["action_data"]["response"], Json::array({"Look at me dance!"}));
}

TEST_F(StandinAiTest, EachEditionAnswersInItsOwnShapeAndOnlyToItsOwnToken) {
    const Json reply = Chat("/wexa/", school, {{"question", "my dog runs"}});
    EXPECT_EQ(reply["choices"][0]["message"]["content"], "Dogs are good friends. They love to run and play.");
    EXPECT_EQ(Send("POST", "/wexa/ai/chat", parent, R"({"question":"hi"})").status, 401);
    EXPECT_EQ(Send("POST", "/api/ai/chat", school, R"({"question":"hi"})").status, 401);
    EXPECT_EQ(Send("POST", "/api/ai/chat", "", R"({"question":"hi"})").status, 401);

    EXPECT_EQ(Send("GET", "/api/suggestion_ai?amount=2", parent).json()["result"].size(), 2u);
    const Json topics = Send("GET", "/wexa/suggestion_ai?amount=3", school).json();
    ASSERT_TRUE(topics.is_array());
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0]["expected_word"], "cat");
    EXPECT_EQ(topics[0]["image"], standin.Origin() + "/media/pictures/cat.png");
}

TEST_F(StandinAiTest, TheGrammarRouteCorrectsThePhrasesOfItsTableWordByWord) {
    const Json normal =
        Send("POST", "/api/ai/grammarcorrection", parent, "sentences=I%20likes%20cats&model=a", kForm).json();
    ASSERT_TRUE(normal.is_array()) << normal.dump();
    EXPECT_EQ(normal[0]["text"], "I like cats");
    EXPECT_EQ(normal[0]["diff"], Json::parse(R"([[0,"I"],[-1," likes"],[1," like"],[0," cats"]])"));

    const Json school_ =
        Send("POST", "/wexa/ai/grammarcorrection", school, "text=he%20go%20home&_model=c", kForm).json();
    EXPECT_EQ(school_["text"], "he goes home");
    // A word that only starts like a wrong phrase is left alone.
    const Json kept =
        Send("POST", "/api/ai/grammarcorrection", parent, "sentences=he%20goes%20home&model=c", kForm).json();
    EXPECT_EQ(kept[0]["text"], "he goes home");
    EXPECT_EQ(kept[0]["diff"], Json::parse(R"([[0,"he"],[0," goes"],[0," home"]])"));

    const Json verdict =
        Send("POST", "/api/ai/grammarcorrection", parent, "sentences=i%20has%20a%20dog&model=d", kForm).json();
    EXPECT_EQ(verdict["correctedText"], "I have a dog");
    EXPECT_FALSE(verdict["correct"].get<bool>());
}

} // namespace
} // namespace tools_testing
