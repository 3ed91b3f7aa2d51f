#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

namespace e2e {
namespace {

// A free chat and a talking topic with the selected character, in the app process against the
// stand-in process: the home's "Playroom" cell opens the room, the chat button has the character
// ask the configured question, and the child's answer, spoken by espeak-ng into the microphone,
// is recognised by the stand-in and answered by its AI route in the character's voice. The
// answer holds a phrase of the stand-in's grammar table, so the grammar button lights; its
// correction is spoken and shown in the advice pop-up, whose closing ends the chat. Then the speaking quest's entry shows one of the
// stand-in's topics; the child says the topics' words until the third try, and the AI's
// explanation of the topic ends the talk with the chat's coin reward.
TEST(PlayroomChatRun, AnAnswerIsRepliedToAndCorrectedAndATalkingTopicPaysItsCoin) {
    AppRun run;
    const std::string answer = Voice(run, "answer.wav", "three cat");
    // The topics' words over and over, for minutes: each try of the topic hears some.
    std::string said;
    for (int round = 0; round < 80; ++round) said += "cat [[_:_:]] dog [[_:_:]] apple [[_:_:]] ";
    const std::string words = Voice(run, "topic.wav", said);
    const std::string steps = "+3 tap PlayroomCanvas/FreeFlowButton\n+0 answer " + answer +
                              "\n+0 wait PlayroomCanvas/GrammarAlertButton\n"
                              "+1 tap PlayroomCanvas/GrammarAlertButton\n+0 wait PlayroomCanvas/AdvisePanel\n"
                              "+1 tap PlayroomCanvas/AdvisePanel/Close\n+8 tap PlayroomCanvas/SpeakQuest\n"
                              "+0 hear " +
                              words + "\n+60 wait Playroom\n";
    const AppResult result = run.Run({"--input", PlayroomScript(run, steps), "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +60 wait Playroom").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'What is your favourite animal?'").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'You can say: three cats").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'Look, a").size(), 1u) << result.log;
    // The reply to the answer and the explanation of the topic.
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'Cats are soft and they say meow").size() +
                  LinesWith(result.log, "[TTS] Speak 'Dogs are good friends").size() +
                  LinesWith(result.log, "[TTS] Speak 'Apples are red and sweet").size(),
              2u)
        << result.log;
    EXPECT_EQ(run.Served("POST", "/api/ai/chat"), 2) << run.RequestLog();
    EXPECT_EQ(run.Served("POST", "/api/ai/grammarcorrection"), 2) << run.RequestLog();
    EXPECT_EQ(run.Served("GET", "/api/suggestion_ai"), 1) << run.RequestLog();
    // The chat's coin reward is its 2 jewels, paid once. The selected character walks the room
    // meanwhile, and each of the day's coins it comes across pays 1 jewel more.
    const long rewards = run.Served("POST", "/api/reward/child");
    ASSERT_GE(rewards, 1) << result.log << run.RequestLog();
    EXPECT_EQ(Balance(run, "jewel"), 100 + 2 + static_cast<int>(rewards - 1)) << result.log << run.RequestLog();
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

// The daily chat quest, opened by its entry through the display: the selected character asks
// the quest's own question, the child's answer holds the quest's answer word, the stand-in
// finds it related and the quest is completed in the child's saved quests.
TEST(PlayroomChatRun, AChatQuestIsCompletedByARelatedAnswer) {
    AppRun run;
    const std::string answer = Voice(run, "answer.wav", "three cat");
    const std::string steps = "+3 tap PlayroomCanvas/ChatQuest\n+0 answer " + answer +
                              "\n+0 wait PlayroomCanvas/GrammarAlertButton\n+4 wait Playroom\n";
    const AppResult result = run.Run({"--input", PlayroomScript(run, steps), "--seconds", "200"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'What is your favourite animal?'").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'Cats are soft and they say meow").size(), 1u) << result.log;
    std::ifstream file(run.AppData() / "Resources/Save/AllQuestSaved.json");
    const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(save.is_object()) << result.log;
    const auto& quests = save.value("quests", nlohmann::json::array());
    const auto quest = std::find_if(quests.begin(), quests.end(),
                                    [](const nlohmann::json& q) { return q.value("id", "") == "daily_chat"; });
    ASSERT_NE(quest, quests.end()) << save.dump();
    EXPECT_TRUE(quest->value("completed", false)) << save.dump();
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
