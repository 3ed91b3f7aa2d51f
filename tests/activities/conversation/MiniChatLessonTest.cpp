#include "activities/conversation/minichat/MiniChatActivity.h"
#include "activities/conversation/minichat/MinichatManager.h"
#include "tests/activities/cards/FrameFixture.h"

#include "school/records/WexaAnalytics.h"
#include "speech/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"

#include "engine/core/Debug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// A mini-chat lesson of the learning path, played in the app's own mini-chat
// scene against the loopback server.
class MiniChatLessonTest : public cards_testing::FrameFixture {
protected:
    MiniChatLessonTest() {
        gameType = "MINICHAT";
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "MINICHAT", SceneConfig{"MINICHAT", {"MiniChat"}, "Games/MiniChat"});
        WEXA::WexaAnalytics::TrackStartActivity = [this](const std::string& game, const std::string& title) {
            timed.push_back(game + " " + title);
        };
    }

    // A script of one question whose right answer ends it with a line.
    std::string Script(const std::string& id, const std::string& word) const {
        return R"({"_id":")" + id + R"(","learned_words":[{"word":")" + word +
               R"("}],"node_list":[)"
               R"({"type":0,"node_name":"ask-)" +
               id + R"(","goto_node":["ans-)" + id +
               R"("]},)"
               R"({"type":1,"node_name":"ans-)" +
               id + R"(","word":[")" + word + R"("]}]})";
    }
    void Serve(const std::vector<std::string>& scripts) {
        std::string list;
        for (const std::string& script : scripts) list += (list.empty() ? "" : ",") + script;
        games["g1"] = R"({"minichats":[)" + list + "]}";
    }
    static MinichatManager& Player() { return *engine::Object::FindObjectOfType<MinichatManager>(); }
    // Answers the listening microphone with the word, through the speak button's report.
    void Say(const std::string& word) {
        ASSERT_TRUE(Await([&] {
            return Player().mic && Player().currentNode && Player().currentNode->node_name.starts_with("ask-") &&
                   log.Contains("Answer set : [\"" + word + "\"]");
        }));
        SttManager::VerificationResponse response;
        SttManager::WordResult result;
        result.category = word;
        result.hypothesis_score = 90.0;
        response.results.push_back(result);
        SttManager::Instance()->_responseData = response;
        Player().mic->OnSpeakFinisedArray.Invoke({word});
    }

    testing_support::LogCapture log;
    std::vector<std::string> timed;
};

// The scripts play in the order of sub_id_list, whatever the answer's order;
// a script it does not name is dropped; the end advances the lesson.
TEST_F(MiniChatLessonTest, TheNamedScriptsPlayInTheListsOrderAndTheEndAdvancesTheLesson) {
    Serve({Script("A", "apple"), Script("B", "banana"), Script("C", "cherry")});
    OneGame(R"("B","A")");
    StartGame<MiniChatActivity>();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_THAT(timed, ElementsAre("minichat Frame"));
    Say("banana");
    Say("apple");
    ASSERT_TRUE(Await([&] { return ended == 1; }, 3000));
    std::vector<std::string> asked;
    for (const engine::LogEntry& entry : log.Entries())
        for (const char* name : {"ask-A", "ask-B", "ask-C"})
            if (entry.message.starts_with("PlayNode : ") && entry.message.find(name) != std::string::npos)
                asked.push_back(name);
    EXPECT_THAT(asked, ElementsAre("ask-B", "ask-A"));
    EXPECT_EQ(GameRequests(), 1u);
    const auto requests = server.Requests();
    const auto game = std::ranges::find_if(requests, [](const auto& r) { return r.path == "/api/game"; });
    ASSERT_NE(game, requests.end());
    EXPECT_EQ(game->Query("sub_id").value_or(""), "B") << "the first sub id";
}

TEST_F(MiniChatLessonTest, NoNamedScriptShowsTheFaultyContentDialogInsteadOfAnEmptyGame) {
    Serve({Script("A", "apple")});
    OneGame(R"("Z")");
    OpenActivity();
    ExpectFaultyContent("No content set of sub_id_list in the game data\n> Fix on Web Tools");
    EXPECT_FALSE(log.Contains("rawData : "));
}

TEST_F(MiniChatLessonTest, AnEmptySubIdListShowsTheFaultyContentDialog) {
    Serve({Script("A", "apple")});
    OneGame("");
    OpenActivity();
    ExpectFaultyContent("Empty sub_id_list\n> Fix on Web Tools");
}

// A looping clip's end reaches nothing; a clip that does not loop tells the player.
TEST_F(MiniChatLessonTest, ALoopingClipPlaysOnAndAnEndingOneReachesThePlayer) {
    Serve({Script("A", "apple")});
    OneGame(R"("A")", false,
            R"(,"video_data":[{"video_uri":")" + Media("loop.mp4") + R"(","isLoop":true},{"video_uri":")" +
                Media("once.mp4") + R"(","isLoop":false}])");
    StartGame<MiniChatActivity>();
    ASSERT_FALSE(HasFatalFailure());
    auto* activity = engine::Object::FindObjectOfType<MiniChatActivity>();
    EXPECT_EQ(activity->SearchVideoIndex(Media("once.mp4")), 1);
    EXPECT_EQ(activity->SearchVideoIndex(Media("other.mp4")), -1);
    activity->SetEndVideo();
    EXPECT_FALSE(log.Contains("Video Ended")) << "clip 0 loops";
    activity->EndActivity();
    EXPECT_TRUE(log.Contains("Video Ended"));
}

} // namespace
