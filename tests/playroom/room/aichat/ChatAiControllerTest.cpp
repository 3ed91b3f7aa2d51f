/*
 * Takes the AI chat through whole conversations: question, spoken reply, grammar correction,
 * quests, scored topics, cancelling and failures. A loopback server answers the requests and a
 * loopback synthesis speaks the lines, while recognition results are handed straight to the
 * controller. What the controller raises is recorded in lists that the tests compare. A test
 * usually asks the question, swaps a reply if it needs another one, hands in a result and awaits
 * the outcome, because requests and speech take time to finish.
 */
#include "playroom/room/aichat/ChatAiController.h"

#include "backend/localization/StringExtension.h"
#include "backend/startup/GameConfig.h"
#include "playroom/characters/ChatAiController.h"
#include "playroom/room/BubbleChat.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/aichat/ChatAiInterface.h"
#include "playroom/world/InterfaceControl.h"
#include "playroom/world/QuestDataManager.h"
#include "speech/tts/TtsManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using AiChat::ChatAiController;
using Activity = ChatAiActivityType;
using Mode = ChatAiController::AiMode;
using State = ChatAiController::ConversationState;
using testing_support::RecordedRequest;
using testing_support::Reply;
using Json = nlohmann::json;

// A chat quest and a speaking quest, available every day, each done once.
constexpr const char* kQuests = R"([
  {"id":"chat_animal","active_condition":{"type":1,"data":{"days":1}},
   "achieve_condition":{"type":0,"amount":1,"data":{"question":{"eng":"Which animal do you like?"},"answer":{"eng":"cat"}}}},
  {"id":"speak_86","active_condition":{"type":1,"data":{"days":1}},
   "achieve_condition":{"type":1,"amount":1,"data":{"expect_score":86}}}
])";

// The chat over a loopback AI service and speech service, in a room with Frillo (selected)
// and Dovo; the chat's buttons and speak-text panel on a plain object tree.
class ChatAiControllerTest : public backend_testing::RequestFixture {
protected:
    // The order counts: the server, the configuration and the quest files are ready before the
    // quests load, and the characters are under the room before the controller is added. The chat
    // object comes last and stays inactive until its buttons, panel and listeners are in place, so
    // they catch whatever its activation raises.
    ChatAiControllerTest() {
        // The handlers read the fixture's replies when a request comes in, so a test can assign a
        // new reply at any point before its request.
        server.On("POST", "/api/ai/chat", [this](const RecordedRequest&) { return chat; });
        server.On("POST", "/api/ai/grammarcorrection", [this](const RecordedRequest&) { return grammar; });
        server.On("GET", "/api/suggestion_ai", [this](const RecordedRequest&) { return topics; });
        Net();
        VorlexNetworkManager::checkErrorHandler = [](const std::string&) {};
        GameConfigData& config = GameConfig::Instance()->configData;
        // With a single question the tests know which one is asked.
        config.ai_questions = {"What is your favourite animal?"};
        config.ai_message = AiMessageConfig{};
        config.ai_message->response_empty = "Say that again?";
        config.frillo_voice = CharacterVoiceConfig{"enUSJennyNeural", 5};
        const auto root = dataPath() / "assets";
        engine::Files::CreateFolder(root / "Config");
        engine::Files::WriteText(root / "Config/QuestDatas.json", kQuests);
        engine::Files::WriteText(root / "Config/DailyQuestProgress.json", "[]");
        engine::Resources::SetRoot(root);
        Zerezore3V::QuestDataManager::Instance()->Init();
        // The quest list makes the quests' save entries as it shows them.
        Zerezore3V::QuestSaveData* save = nullptr;
        for (const char* quest : {"chat_animal", "speak_86"})
            Zerezore3V::QuestDataManager::Instance()->TryGetQuestSaveData(quest, save);
        PlayRoom::InterfaceControl::createReward = [this](int coins) { rewards.push_back(coins); };

        engine::GameObject* room = engine::GameObject::Create("GameController");
        frillo = Character("Frillo", CharacterType::Frillo, room);
        dovo = Character("Dovo", CharacterType::Dovo, room);
        game = room->AddComponent<Zerezore3V::GameController>();
        game->SelectedCharacter(frillo);

        engine::GameObject* object = engine::GameObject::Create("ChatAiController");
        object->SetActive(false);
        chatAi = object->AddComponent<ChatAiController>();
        chatAi->cancelAiButton = Button("Cancel");
        chatAi->grammarAlertButton = Button("Grammar");
        chatAi->playButton = Button("Play");
        engine::GameObject* panel = engine::GameObject::Create("SpeakPanel");
        // The panel's image sits on the text's parent, where the last test reads its colour.
        panel->AddComponent<engine::Image>();
        chatAi->speakUiText = Child("Text", panel)->AddComponent<engine::Text>();
        Child("Highlight", panel)->AddComponent<engine::Image>();
        chatAi->bubbleChat = engine::GameObject::Create("Bubble")->AddComponent<Zerezore3V::BubbleChat>();
        // Each change becomes a name with + for on or - for off, such as Talk+ and Talk-; Ended
        // counts the latter, so the two must keep the same form.
        chatAi->OnAiActivity.Add([this](Activity activity, bool on, std::optional<AiChat::ActionData>) {
            activities.push_back(std::string(engine::EnumName(activity)) + (on ? "+" : "-"));
        });
        chatAi->OnNoAnswer.Add([this] { ++noAnswers; });
        chatAi->OnCoversationEnd.Add([this](Activity outcome) { ends.push_back(outcome); });
        object->SetActive(true);
        Step();
    }
    // The handler is static and would stay set for the tests that follow, so it is cleared here.
    ~ChatAiControllerTest() override { VorlexNetworkManager::checkErrorHandler = {}; }

    static Zerezore3V::CharacterBehaviour* Character(const std::string& name, CharacterType type,
                                                     engine::GameObject* parent) {
        auto* character = Child(name, parent)->AddComponent<Zerezore3V::CharacterBehaviour>();
        character->characterType = type;
        return character;
    }
    static engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    static engine::Button* Button(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        for (const auto& utterance : synthesis.Spoken()) said.push_back(utterance.text);
        return said;
    }
    // The lines spoken to their end.
    long Ended() const { return std::count(activities.begin(), activities.end(), "Talk-"); }
    // Both the mode and the state must be back at None for a conversation to count as over.
    bool Idle() const { return chatAi->aiMode == Mode::None && chatAi->converState == State::None; }
    // The question asked and spoken to its end, the microphone's pop-up up.
    void AskQuestion() {
        chatAi->RequesQuestion();
        ASSERT_TRUE(Await([&] { return chatAi->converState == State::Answer; }));
        // Set by hand, as a recognition result is ignored while this is false.
        chatAi->isButtonPhoneActive = true;
    }
    std::size_t Chats() const { return backend_testing::RequestsOn(server, "/api/ai/chat").size(); }
    // The score is a percentage for one word, cat, which is also the word the topic expects; 86.9
    // becomes 0.869 in the controller's maxScore.
    static ChatAiController::VerificationResponse Scored(double percent) {
        ChatAiController::VerificationResponse result;
        TarnDevelopment::Plugins::AZSpeechRecognition::WordResult word;
        word.category = "cat";
        word.hypothesis_score = percent;
        result.results.push_back(word);
        return result;
    }

    // A spoken line lasts 0.3 s unless a test sets seconds to another length.
    speech_testing::LoopbackSynthesis synthesis{0.3f};
    // The speaker's name and the hyphen do not reach the speech: the name is dropped and the
    // hyphen becomes a full stop and a space, giving "Cats are soft. and warm".
    Reply chat{200, R"([{"text":"Pira: Cats are soft-and warm"}])"};
    Reply grammar{200, R"([{"text":"I like cats"}])"};
    // The topic holds the opening line, the repeat, the closing lines for a wrong and a right
    // attempt, and the text then sent to the AI as a question.
    Reply topics{200, R"({"result":[{"first_sentence":"Say cat!","expected_word":"cat","repeats":"Again, cat.",
                        "say_when_incorrect":"Nice try.","say_when_correct":"Great!",
                        "tell_ai_explained_about_topic":"Tell me about cats."}]})"};
    Zerezore3V::GameController* game = nullptr;
    Zerezore3V::CharacterBehaviour* frillo = nullptr;
    Zerezore3V::CharacterBehaviour* dovo = nullptr;
    ChatAiController* chatAi = nullptr;
    std::vector<std::string> activities;
    std::vector<Activity> ends;
    std::vector<int> rewards;
    int noAnswers = 0;
};

TEST_F(ChatAiControllerTest, TheCharacterAsksInItsVoiceThenSpeaksTheCleanedReplyAndLightsTheGrammarButton) {
    AskQuestion();
    ASSERT_EQ(synthesis.Spoken().size(), 1u);
    EXPECT_EQ(synthesis.Spoken()[0],
              (speech_testing::Utterance{"What is your favourite animal?", "enUSJennyNeural", 5}));
    EXPECT_EQ(chatAi->aiMode, Mode::Chat);

    // The correction comes while the 2 s reply is said, and lights the button once it is over.
    synthesis.seconds = 2.0f;
    chatAi->OnRecognitionResult("I likes cats");
    EXPECT_FALSE(chatAi->isButtonPhoneActive);
    // The wait covers three things: two lines said, the second one over, and the button lit.
    ASSERT_TRUE(Await([&] {
        return Said().size() == 2 && !chatAi->isSpeaking && chatAi->grammarAlertButton->gameObject()->activeSelf();
    }));
    EXPECT_EQ(Said()[1], "Cats are soft. and warm");
    const Json body = Json::parse(backend_testing::RequestsOn(server, "/api/ai/chat").at(0).body);
    EXPECT_EQ(body["injection"], "What is your favourite animal?");
    // False in a plain chat; the chat quest below sends true.
    EXPECT_EQ(body["prevent_off_topic"], false);
    EXPECT_EQ(chatAi->speakUiText->text(), " I <color=red>like</color> cats");
    EXPECT_EQ(chatAi->converState, State::Answer);

    // The correction is spoken, then the chat ends as an incorrect sentence.
    grammar = Reply(200, R"([{"text":"I like cats."}])");
    // The click sends a second request, so it is the reply assigned just above that is spoken.
    chatAi->grammarAlertButton->onClick().Invoke();
    EXPECT_FALSE(chatAi->grammarAlertButton->gameObject()->activeSelf());
    ASSERT_TRUE(Await([&] { return !ends.empty() && Said().size() == 3; }));
    EXPECT_EQ(Said().back(), StringExtension::Translate("grammar_suggest") + " I like cats.");
    EXPECT_EQ(ends, std::vector<Activity>{Activity::Incorrect});
    EXPECT_TRUE(Idle());
    const auto checks = backend_testing::RequestsOn(server, "/api/ai/grammarcorrection");
    ASSERT_EQ(checks.size(), 2u);
    // Both checks send the recognised sentence unchanged; the automatic one uses model a, the one
    // after the click model c.
    EXPECT_EQ(checks[0].formFields, (testing_support::NameValues{{"sentences", "I likes cats"}, {"model", "a"}}));
    EXPECT_EQ(checks[1].formFields, (testing_support::NameValues{{"sentences", "I likes cats"}, {"model", "c"}}));
}

// A sentence the correction is part of lights no button.
TEST_F(ChatAiControllerTest, AnEqualCorrectionLightsNoButton) {
    AskQuestion();
    grammar = Reply(200, R"([{"text":"like cats"}])");
    chatAi->OnRecognitionResult("I like cats");
    ASSERT_TRUE(Await([&] {
        return backend_testing::RequestsOn(server, "/api/ai/grammarcorrection").size() == 1 && !chatAi->isSpeaking &&
               Said().size() == 2;
    }));
    // The request has reached the server by now, but its reply may not have been handled yet; the
    // extra frames allow for that.
    Step(10);
    EXPECT_FALSE(chatAi->grammarAlertButton->gameObject()->activeSelf());
}

// The later routine's check comes a second after the earlier's question began, while it is still
// being said (a 4 s line); the earlier question ends after that check.
TEST_F(ChatAiControllerTest, TwoQuestionRoutinesCloseTogetherAskOneQuestion) {
    synthesis.seconds = 4.0f;
    chatAi->RequesQuestion();
    Step(50);
    chatAi->RequesQuestion();
    // Both calls are counted, even though only one question is spoken.
    EXPECT_EQ(chatAi->continueQuestionCount, 2);
    ASSERT_TRUE(Await([&] { return chatAi->converState == State::Answer; }));
    EXPECT_EQ(Said(), std::vector<std::string>{"What is your favourite animal?"});
}

// The chat ends after its third question, and a question list that runs dry ends it too.
TEST_F(ChatAiControllerTest, AChatEndsAtItsThirdQuestionOrWithNothingToAsk) {
    // With two questions already counted, the next call is the third.
    chatAi->continueQuestionCount = 2;
    chatAi->RequesQuestion();
    ASSERT_TRUE(Await([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<Activity>{Activity::Funny});
    EXPECT_TRUE(Said().empty());

    // Both the configured questions and the controller's own list are emptied, so neither can
    // supply one.
    GameConfig::Instance()->configData.ai_questions.clear();
    chatAi->aiQuestions.clear();
    chatAi->RequesQuestion();
    // This ending is seen through OnNoAnswer, as ends still holds the entry from the first half.
    ASSERT_TRUE(Await([&] { return noAnswers == 1; }));
    EXPECT_TRUE(Said().empty());
    EXPECT_TRUE(Idle());
}

TEST_F(ChatAiControllerTest, AFailedReplyEndsTheConversationWithNoAnswer) {
    AskQuestion();
    // The reply is swapped after the question is out, so it is the answer to the chat request that
    // fails.
    chat = Reply(500, "down");
    chatAi->OnRecognitionResult("I like cats");
    ASSERT_TRUE(Await([&] { return noAnswers == 1; }));
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(chatAi->cancelAiButton->gameObject()->activeSelf());
    EXPECT_EQ(Said().size(), 1u);
}

TEST_F(ChatAiControllerTest, AReplyAfterTheCancelButtonDoesNothing) {
    AskQuestion();
    chatAi->OnRecognitionResult("I like cats");
    EXPECT_TRUE(chatAi->cancelAiButton->gameObject()->activeSelf());
    // The cancel comes right after the result, before the server is known to have the request;
    // that request still arrives, and its reply must be dropped.
    chatAi->cancelAiButton->onClick().Invoke();
    EXPECT_TRUE(Idle());
    ASSERT_TRUE(Await([&] { return Chats() == 1; }));
    // These frames give a late reply time to be spoken, were it not dropped.
    Step(100);
    EXPECT_EQ(Said().size(), 1u);
    EXPECT_FALSE(chatAi->isSpeaking);
    EXPECT_EQ(ends, std::vector<Activity>{Activity::None});
}

TEST_F(ChatAiControllerTest, MicrophoneResultsCountOnlyWhileThePopupIsUp) {
    AskQuestion();
    chatAi->isButtonPhoneActive = false;
    // With the pop-up down, both a result and an error are ignored: no request goes out and
    // OnNoAnswer is not raised.
    chatAi->OnRecognitionResult("I like cats");
    chatAi->OnMicNetworkError("offline");
    Step(20);
    EXPECT_EQ(Chats(), 0u);
    EXPECT_EQ(noAnswers, 0);
    chatAi->isButtonPhoneActive = true;
    chatAi->OnMicNetworkError("offline");
    // The error takes effect within the call, so no step or wait comes before the checks.
    EXPECT_EQ(noAnswers, 1);
    EXPECT_TRUE(Idle());
}

// A related answer counts for the chat quest, whose own question is asked.
TEST_F(ChatAiControllerTest, AChatQuestAsksItsQuestionAndCountsARelatedAnswer) {
    ASSERT_TRUE(chatAi->GoQuest("chat_animal"));
    ASSERT_TRUE(Await([&] { return chatAi->converState == State::Answer; }));
    EXPECT_EQ(Said(), std::vector<std::string>{"Which animal do you like?"});
    chatAi->isButtonPhoneActive = true;
    // The quest asks for an amount of 1, so one reply marked answer_related completes it.
    chat = Reply(200, R"([{"text":"Yes!","answer_related":true}])");
    chatAi->OnRecognitionResult("a cat");
    ASSERT_TRUE(Await([&] { return Said().size() == 2; }));
    EXPECT_EQ(Json::parse(backend_testing::RequestsOn(server, "/api/ai/chat").at(0).body)["prevent_off_topic"], true);
    Zerezore3V::QuestSaveData* save = nullptr;
    ASSERT_TRUE(Zerezore3V::QuestDataManager::Instance()->TryGetQuestSaveData("chat_animal", save));
    EXPECT_TRUE(save->completed);

    // Once completed, the quest is refused even with nothing else running.
    chatAi->ReturnFromAiMode();
    // Counted afresh, so the wait below is for the refusal line alone.
    const std::size_t said = Said().size();
    EXPECT_FALSE(chatAi->GoQuest("chat_animal"));
    ASSERT_TRUE(Await([&] { return Said().size() == said + 1; }));
    EXPECT_EQ(Said().back(), StringExtension::Translate("not_ready_to_talk_with"));
}

// Two stars twice and one star at last: the topic ends incorrect and the quest gets the best
// score, floored (86.9 % gives 86, which is enough).
TEST_F(ChatAiControllerTest, ATopicScoredTwoTwoAndOneStarsEndsIncorrectWithTheBestScore) {
    ASSERT_TRUE(chatAi->GoQuest("speak_86"));
    int line = 0;
    // Each result is handed in once the line before it has ended: 86.9 after the opening, 80 after
    // the first repeat, 55 after the second.
    for (double percent : {86.9, 80.0, 55.0}) {
        ++line;
        ASSERT_TRUE(Await([&] { return Ended() == line; }));
        chatAi->isButtonPhoneActive = true;
        chatAi->OnVerificationResult(Scored(percent));
    }
    EXPECT_EQ(chatAi->converState, State::Question);
    // The best of the three is kept as a fraction; the later 80 and 55 do not lower it.
    EXPECT_FLOAT_EQ(chatAi->maxScore, 0.869f);
    ASSERT_TRUE(Await([&] { return !rewards.empty(); }));
    // The opening, a repeat for each of the two better scores, the closing for a wrong attempt,
    // then the AI's reply to the topic's own request.
    EXPECT_EQ(Said(), (std::vector<std::string>{"Say cat!", "Again, cat.", "Again, cat.", "Nice try.",
                                                "Cats are soft. and warm"}));
    EXPECT_NE(std::find(activities.begin(), activities.end(), "Incorrect+"), activities.end());
    // Once the topic is over, its tell_ai_explained_about_topic text goes to the AI as the
    // question.
    EXPECT_EQ(Json::parse(backend_testing::RequestsOn(server, "/api/ai/chat").at(0).body)["question"],
              "Tell me about cats.");
    Zerezore3V::QuestSaveData* save = nullptr;
    ASSERT_TRUE(Zerezore3V::QuestDataManager::Instance()->TryGetQuestSaveData("speak_86", save));
    EXPECT_TRUE(save->completed);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(Idle());
}

TEST_F(ChatAiControllerTest, TheChatableCharacterAndTheVoices) {
    EXPECT_EQ(chatAi->GetChatableCharacter(), CharacterType::Frillo);
    chatAi->availableCharacters = {CharacterType::Dovo};
    // Frillo is selected but no longer available, and the answer is Pira, although the list does
    // not hold it either.
    EXPECT_EQ(chatAi->GetChatableCharacter(), CharacterType::Pira);
    game->SelectedCharacter(dovo);
    EXPECT_EQ(chatAi->GetChatableCharacter(), CharacterType::Dovo);
    // A character without a configured voice gets an empty name and 0, not an error.
    EXPECT_EQ(ChatAiController::GetCharacterTtsConfig(CharacterType::Quibb),
              (std::pair<std::string, std::int32_t>{"", 0}));
    EXPECT_EQ(ChatAiController::GetCharacterTtsConfig(CharacterType::Frillo),
              (std::pair<std::string, std::int32_t>{"enUSJennyNeural", 5}));
}

TEST_F(ChatAiControllerTest, ALineWithoutTheBubbleLeavesItAloneButEmptiesThePanel) {
    chatAi->bubbleChat->Show("kept", true);
    chatAi->SetText("shown");
    // Shown text makes the panel opaque white, the state the check after the speech must see
    // changed.
    EXPECT_EQ(chatAi->speakUiText->transform()->parent()->GetComponent<engine::Image>()->color(),
              (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    bool started = false, finished = false;
    // The last argument, false, keeps the line out of the bubble, so the text shown there before
    // must remain.
    chatAi->PlayTts(
        "Hello", [&] { started = true; }, [&] { finished = true; }, "", std::nullopt, false);
    ASSERT_TRUE(Await([&] { return finished; }));
    EXPECT_TRUE(started);
    EXPECT_TRUE(chatAi->bubbleChat->gameObject()->activeSelf());
    EXPECT_EQ(chatAi->bubbleChat->text ? chatAi->bubbleChat->text->text() : "kept", "kept");
    EXPECT_EQ(chatAi->speakUiText->text(), "");
    // With its text gone the panel turns fully transparent.
    EXPECT_EQ(chatAi->speakUiText->transform()->parent()->GetComponent<engine::Image>()->color(),
              (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(activities, (std::vector<std::string>{"Talk+", "Talk-"}));
}

} // namespace
