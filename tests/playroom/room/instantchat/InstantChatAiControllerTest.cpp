#include "playroom/room/instantchat/InstantChatAiController.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/aichat/ChatAiController.h"
#include "playroom/room/aichat/ChatAiInterface.h"
#include "playroom/room/instantchat/AdviseManager.h"
#include "playroom/room/instantchat/HeadphoneTemplate.h"
#include "playroom/room/AnimationItem3D.h"
#include "playroom/room/instantchat/PlayroomInstantChat.h"
#include "playroom/world/InterfaceControl.h"
#include "speechscreens/buttons/PhoneButton.h"
#include "tests/backend/RequestFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "foundation/files/Services.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CallState = InstantChatAiController::State;
using PlayRoom::MessageData;
using testing_support::RecordedRequest;
using testing_support::Reply;

// A seed whose first draw of 0 to 99 makes the phone ring (below 50) or connect at once.
int SeedThatRings(bool rings) {
    for (int seed = 0;; ++seed) {
        engine::Random::InitState(seed);
        if ((engine::Random::Range(0, 100) < 50) == rings) return seed;
    }
}

// A call with Frillo over a loopback AI service and speech service: the chat controller, the
// phone, the history of the child "kid" and the instant chat on a plain canvas.
class InstantChatAiControllerTest : public backend_testing::RequestFixture {
protected:
    InstantChatAiControllerTest() {
        server.On("POST", "/api/ai/chat", [this](const RecordedRequest&) { return chat; });
        server.On("POST", "/api/ai/grammarcorrection", [this](const RecordedRequest&) { return grammar; });
        Net();
        VorlexNetworkManager::checkErrorHandler = [](const std::string&) {};
        GameConfigData& config = GameConfig::Instance()->configData;
        config.playroom = PlayroomConfig{};
        config.playroom->enable_ai_chat = true;
        auto child = LocalDataPlayer::ChildrenProfile();
        child->_id = "kid";
        child->firstname = "Mali";
        LocalDataPlayer::ChildrenProfile(child);
        PlayRoom::InterfaceControl::createReward = [this](int coins) { rewards.push_back(coins); };
        AiChat::ChatAiInterface::showAdvisePanel = [this](std::function<void()>, const std::string& message,
                                                          const std::string& advise, const std::string& explain,
                                                          const std::string& voiceId) {
            advice.push_back(message + "|" + advise + "|" + explain + "|" + voiceId);
        };

        engine::GameObject* room = engine::GameObject::Create("GameController");
        engine::GameObject* body = engine::GameObject::Create("Frillo");
        body->transform()->SetParent(room->transform(), false);
        frillo = body->AddComponent<Zerezore3V::CharacterBehaviour>();
        frillo->characterType = CharacterType::Frillo;
        room->AddComponent<Zerezore3V::GameController>()->SelectedCharacter(frillo);
        engine::GameObject::Create("ChatAiController")->AddComponent<AiChat::ChatAiController>();
    }
    ~InstantChatAiControllerTest() override { VorlexNetworkManager::checkErrorHandler = {}; }

    // The instant chat, created after the test has set the edition.
    void Create() {
        engine::Transform* canvas = QuorUI::MakeScreenCanvas("Canvas", 0)->transform();
        engine::GameObject* object = QuorUI::MakeRect("Instant", canvas, {1280.0f, 720.0f})->gameObject();
        object->SetActive(false);
        instant = object->AddComponent<InstantChatAiController>();
        instant->speakButton = QuorUI::MakeButton("Speak", canvas, {90.0f, 90.0f});
        engine::GameObject* phoneObject = QuorUI::MakeButton("Phone", canvas, {120.0f, 120.0f})->gameObject();
        phone = phoneObject->AddComponent<PhoneButton>();
        phone->_callingDuration = 1.0f;
        engine::GameObject* history = QuorUI::MakeRect("History", canvas, QuorUI::Fill())->gameObject();
        history->SetActive(false);
        instant->instantChat = history->AddComponent<PlayRoom::PlayroomInstantChat>();
        instant->phoneButton = phone;
        instant->OnInstantChatEvent.Add([this](const std::string& event) { events.push_back(event); });
        object->SetActive(true);
        Step();
    }
    // The call started by the speak button and connected, ringing first or not.
    void Call(bool rings) {
        engine::Random::InitState(SeedThatRings(rings));
        instant->speakButton->onClick().Invoke();
        ASSERT_TRUE(Await([&] { return instant->ChatState() == CallState::Listen; }));
    }
    std::vector<MessageData> Lines() const { return instant->instantChat->GetMessageList(); }
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        for (const auto& utterance : synthesis.Spoken()) said.push_back(utterance.text);
        return said;
    }

    speech_testing::LoopbackSynthesis synthesis{0.3f};
    Reply chat{200, R"([{"text":"Frillo: I like cats-they purr"}])"};
    Reply grammar{200, R"([{"text":"I like cats","diff":[[-1,"i likes"],[1,"I like"],[0," cats"]]}])"};
    Zerezore3V::CharacterBehaviour* frillo = nullptr;
    InstantChatAiController* instant = nullptr;
    PhoneButton* phone = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> advice;
    std::vector<int> rewards;
};

// A call that connects without ringing: no headphones, the greeting (a configured question with
// the child's name) spoken and written as Frillo's; the child's sentence is recognised and
// written, "next" sends it and the reply, cleaned but for its last step, is spoken and written,
// with one coin for the exchange.
TEST_F(InstantChatAiControllerTest, ACallWithoutRingingHearsTheChildAndPaysACoinPerExchange) {
    GameConfig::Instance()->configData.ai_message = AiMessageConfig{};
    GameConfig::Instance()->configData.ai_message->chat_questions = {"Hi (name)! How are you?"};
    Create();
    Call(false);
    EXPECT_FALSE(instant->phoneObjet);
    EXPECT_EQ(Said(), (std::vector<std::string>{"Hi Mali! How are you?"}));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].sender, "Frillo");
    EXPECT_EQ(events.back(), "new_chat_start");

    phone->OnRecognitionSuccess(" i likes cats ");
    EXPECT_EQ(instant->ChatState(), CallState::PlayerAnswer);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2].text, "i likes cats");
    EXPECT_EQ(Lines()[2].sender, "");
    EXPECT_EQ(Lines()[2].compareText, "") << "correction is off";

    instant->instantChat->OnClickNext.Invoke();
    ASSERT_TRUE(Await([&] { return rewards.size() == 1u; }));
    EXPECT_EQ(instant->ChatState(), CallState::Listen);
    EXPECT_EQ(Said().back(), "I like cats. they purr");
    EXPECT_EQ(Lines().back().text, "I like cats. they purr");
    EXPECT_EQ(backend_testing::RequestsOn(server, "/api/ai/grammarcorrection").size(), 0u);
    const std::vector<std::string> order(events.begin(), events.end());
    EXPECT_NE(std::find(order.begin(), order.end(), "new_chat_think"), order.end());
}

// With automatic correction a sentence waits for its correction: one equal to it is stored empty
// and opens nothing when selected; a changed one keeps its diff and opens the advice.
TEST_F(InstantChatAiControllerTest, AutomaticCorrectionStoresTheCorrectionOrNothingWhenEqual) {
    Create();
    instant->isAutoCorrection = true;
    Call(true);
    EXPECT_TRUE(events.size() >= 1u);
    grammar = Reply{200, R"([{"text":" I like cats "}])"};
    phone->OnRecognitionSuccess("I like cats");
    ASSERT_TRUE(Await([&] { return Lines().size() == 3u; }));
    EXPECT_EQ(Lines()[2].compareText, "");
    instant->instantChat->OnClickMessage(Lines()[2]);
    grammar = Reply{200, R"([{"text":"I like cats","diff":[[-1,"i likes"],[1,"I like"],[0," cats"]]}])"};
    phone->OnRecognitionSuccess("i likes cats");
    ASSERT_TRUE(Await([&] { return Lines().size() == 4u; }));
    EXPECT_EQ(Lines()[3].compareText, "I like cats");
    ASSERT_TRUE(Lines()[3].diff);
    EXPECT_EQ(Lines()[3].diff->size(), 3u);
    EXPECT_EQ(backend_testing::RequestsOn(server, "/api/ai/grammarcorrection").size(), 2u);
    instant->instantChat->OnClickMessage(Lines()[3]);
    ASSERT_EQ(advice.size(), 1u) << "the equal one opened nothing";
    EXPECT_EQ(advice[0], "i likes cats|I like cats|grammar_suggest I like cats|");
}

// A call that rang puts the headphones on at the character's "HeadPhone" point; the end of the
// call takes them off.
TEST_F(InstantChatAiControllerTest, ACallThatRangPutsTheHeadphonesOnUntilItEnds) {
    PlayRoom::HeadphoneTemplate::Register();
    engine::GameObject* point = engine::GameObject::Create("HeadPhone");
    point->transform()->SetParent(frillo->transform(), false);
    Create();
    Call(true);
    ASSERT_TRUE(instant->phoneObjet);
    EXPECT_EQ(instant->phoneObjet->transform()->parent(), point->transform());
    EXPECT_NE(instant->phoneObjet->GetComponent<Zerezore3V::AnimationItemCharacter3D>(), nullptr);
    EXPECT_EQ(instant->phoneObjet->transform()->childCount(), 3);
    phone->ProcessState(PhoneButton::State::Received);
    ASSERT_TRUE(Await([&] { return events.back() == "new_chat_end"; }));
    Step(2);
    EXPECT_FALSE(instant->phoneObjet);
    EXPECT_EQ(point->transform()->childCount(), 0);
}

// With correction off, selecting a character's line asks the grammar route and opens the advice
// with the correction; a failed chat request gives the child the turn again.
TEST_F(InstantChatAiControllerTest, ALineIsCorrectedWhenSelectedAndAFailedReplyGivesTheTurnBack) {
    Create();
    Call(false);
    instant->instantChat->OnClickMessage(Lines()[1]);
    ASSERT_TRUE(Await([&] { return advice.size() == 1u; }));
    EXPECT_EQ(backend_testing::RequestsOn(server, "/api/ai/grammarcorrection").size(), 1u);

    chat = Reply{500, "down"};
    phone->OnRecognitionSuccess("hello");
    instant->instantChat->OnClickNext.Invoke();
    EXPECT_EQ(instant->ChatState(), CallState::Think);
    ASSERT_TRUE(Await([&] { return instant->ChatState() == CallState::Listen; }));
    EXPECT_TRUE(rewards.empty());
}

// In the school edition, and in its play mode, the speak button is hidden.
TEST_F(InstantChatAiControllerTest, TheSchoolEditionHasNoSpeakButton) {
    for (const bool play : {false, true}) {
        LocalDataPlayer::ActiveWexa(!play);
        LocalDataPlayer::ChangeMode(play);
        Create();
        EXPECT_FALSE(instant->speakButton->gameObject()->activeSelf()) << play;
    }
    LocalDataPlayer::ActiveWexa(false);
    LocalDataPlayer::ChangeMode(false);
    Create();
    EXPECT_TRUE(instant->speakButton->gameObject()->activeSelf());
}

// The advice pop-up: closing twice calls back once; the child's-sentence button plays the
// recording around a replay the call hears, and is silent without a voice id.
TEST_F(InstantChatAiControllerTest, TheAdviceCallsBackOnceAndReplaysTheChildsRecording) {
    Create();
    AiChat::ChatAiController::Instance()->instantChatAi = instant;
    engine::GameObject* object = engine::GameObject::Create("Advice");
    auto* popup = object->AddComponent<AdviseManager>();
    popup->originalSpeakButton = QuorUI::MakeButton("Original", nullptr, {50.0f, 50.0f});
    popup->closeButton = QuorUI::MakeButton("Close", nullptr, {50.0f, 50.0f});
    Step();
    int closed = 0;
    popup->Init([&] { ++closed; }, "i likes", "I like", "You can say: I like", "");
    popup->originalSpeakButton->onClick().Invoke();
    EXPECT_FALSE(instant->isReplaySound) << "no voice id";
    popup->closeButton->onClick().Invoke();
    popup->Hide();
    EXPECT_EQ(closed, 1);

    const auto clip = engine::AudioClip::Create("said", 1600, 1, 16000, false);
    ASSERT_TRUE(Quor::Services::SaveAudioClipToFile(*clip, PlayRoom::PlayroomInstantChat::SavePath(), "voice1"));
    popup->Init({}, "i likes", "I like", "", "voice1");
    popup->originalSpeakButton->onClick().Invoke();
    EXPECT_TRUE(instant->isReplaySound);
    ASSERT_TRUE(Await([&] { return !instant->isReplaySound; }, 20));
}

} // namespace
