#pragma once
#include "playroom/characters/ChatAiActivityType.h"
#include "playroom/room/aichat/AiChatRecords.h"
#include "seams/playroom/CharacterType.h"
#include "speech/recognition/VerificationResponse.h"
#include "speechscreens/buttons/SttButtonEvent.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class InstantChatAiController;
class SttButtonV2;

namespace engine {
class Sprite;
}

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Zerezore3V {
class BubbleChat;
class CharacterBehaviour;
} // namespace Zerezore3V

namespace AiChat {

// The spoken conversations of the child with the selected playroom character: free chat (the
// character asks, the child answers by voice, the AI service replies in the character's voice
// and checks the child's grammar), speak-and-score topics and the chat quests that start
// either. It never animates the character: it raises OnAiActivity, OnCoversationEnd and
// OnNoAnswer, which the room turns into the character's acts. Its lower layer (the voice, the
// microphone pop-up, the bubble and the speak-text panel) is in ChatAiVoice.cpp.
class ChatAiController : public Singleton<ChatAiController> {
public:
    enum class AiMode : std::int32_t {
        None = 0,
        Chat = 1,
        CorrectWord = 2,
        Explain = 3,
        ChatConver = 4,
        GrammarConver = 5,
        ChatGrammarExplain = 6,
        Suggestion = 7
    };
    enum class ConversationState : std::int32_t {
        None = 0,
        CheckTopic = 1,
        GrammarCheck = 2,
        Verification = 3,
        Question = 4,
        Answer = 5
    };
    using ActivityType = ChatAiActivityType;
    using VerificationResponse = TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse;
    using Callback = std::function<void(bool)>;

    // Waits of the flows, in seconds.
    static constexpr float kQuestionWait = 0.5f;
    static constexpr float kThinkTime = 2.0f;
    static constexpr float kTriggerWait = 2.0f;
    static constexpr float kExplainWait = 2.0f;
    static constexpr float kPopupTime = 0.5f;
    static constexpr int kQuestionsPerChat = 3;
    static constexpr int kTopicTries = 3;
    // The microphone button's place while hidden and while up.
    static constexpr float kMicHiddenY = -100.0f;
    static constexpr float kMicShownY = 88.0f;

    // Set in the scene.
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> grammarAlertButton;
    engine::Ref<engine::Button> cancelAiButton;
    engine::Ref<engine::Button> freeFlowButton;
    engine::Ref<engine::Text> speakUiText;
    engine::Ref<Zerezore3V::BubbleChat> bubbleChat;
    engine::Ref<SttButtonV2> sttButtonPhone;
    engine::Ref<InstantChatAiController> instantChatAi;
    // The characters that may chat; empty: every one.
    std::vector<CharacterType> availableCharacters;
    bool isDebugMode = false;
    std::vector<ActionData> testActionDatas;

    AiMode aiMode = AiMode::None;
    ConversationState converState = ConversationState::None;
    std::int32_t converTryCount = 0;
    std::int32_t continueQuestionCount = 0;
    float maxScore = 0.0f;
    bool isSpeaking = false;
    bool isButtonPhoneActive = false;
    std::string selectedQuestion;
    std::vector<std::string> aiQuestions;
    std::optional<SuggestionData> _suggestionData;
    std::string _activeQuestId;
    bool IsQuestMode() const { return !_activeQuestId.empty(); }

    engine::Event<ActivityType, bool, std::optional<ActionData>> OnAiActivity;
    engine::Event<ActivityType> OnCoversationEnd;
    engine::Event<> OnNoAnswer;

    Zerezore3V::BubbleChat* BubbleChat() const { return bubbleChat.get(); }

    // Starts a free chat when nothing runs.
    void RequesQuestion();
    // Starts a chat quest; false, with the character saying it is not ready, when refused.
    bool GoQuest(const std::string& questId);
    // Starts a speak-and-score topic.
    void PlaySuggestion(SuggestionData data, bool questMode);
    // Gives up the conversation: every pending reply and speech is dropped.
    void ReturnFromAiMode();
    void Reset();
    void AiStopSpeak();
    void StopProcess(bool isEquals);
    void SetupBottomPanel(bool value);
    void StartQuestion(float delay);
    CharacterType GetChatableCharacter() const;
    // The chat-able character, made the selected one; none, and it is brought in, when it is
    // not in the room.
    Zerezore3V::CharacterBehaviour* SelectChatableCharacter() const;
    // A recording or correction is replayed (true) or done: the phone call's listening pauses.
    void OnReplaySound(bool isPlaying);
    // What the instant voice chat reports ("new_chat_start", "new_chat_end", ...).
    void OnInstantChatEvent(const std::string& text);
    // The configured voice of the character: name and pitch; none for Quibb.
    static std::pair<std::string, std::int32_t> GetCharacterTtsConfig(CharacterType type);

    // The voice and display layer.
    void PlayTts(const std::string& message, std::function<void()> startCallback, std::function<void()> finishCallback,
                 const std::string& displyText, std::optional<ActionData> action, bool showBubble);
    void ShowAiText(const std::string& message);
    void SetText(const std::string& message);
    void StartMicPopup(SttButtonEvent::Mode mode, std::optional<std::vector<std::string>> referenceTexts);
    void EndMicPopup(std::function<void()> callback);
    void AiStartListen();
    void PlayerSpeakFinished();
    static std::string DisplaySentence(const std::string& message);
    static std::string CreateDiffText(const std::string& s1, const std::string& s2);

    // Sends one utterance of the child to the AI; `callback` hears whether a reply was spoken.
    void ProcessFreeflow(const std::string& message, Callback callback, bool checkTopic, bool checkGrammar);
    void ProcessCorrectWord(const std::string& message, const std::string& model, const std::string& advise);
    // Plays a reply's action in place of its text; false without one.
    bool ProcessTrigger(std::optional<ActionData> action);
    // The normal end of a conversation, with its coin reward.
    void StopConversation();

    // The microphone's results, counted only while its pop-up is up.
    void OnRecognitionResult(const std::string& text);
    void OnVerificationResult(const VerificationResponse& result);
    void OnMicNetworkError(const std::string& error);
    void OnRecordStopped();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void QuestionOrNot(bool isFinal);
    engine::IEnumerator QuestionAfter(float seconds);
    engine::IEnumerator QuestionRoutine(float delay);
    engine::IEnumerator After(float seconds, std::function<void()> then);
    engine::IEnumerator MicPopup(float moveTime);
    void OnReply(const std::string& message, std::string reply, std::optional<ActionData> action, bool related,
                 Callback callback, bool checkGrammar);
    void OnGrammar(const std::string& message, const std::string& corrected);
    void OnVerified(float score, std::int32_t stars);
    void FinishTopic(bool correct);
    void ExplainTopic(const std::string& sentence);
    void LoadTopic(std::vector<SuggestionData> topics);
    void ShowTopic(SuggestionData topic, std::shared_ptr<engine::Sprite> picture);
    // A failed request or microphone ends the conversation with OnNoAnswer.
    void EndWithNoAnswer();
    void ShowUI();
    void ShowCancel(bool value);
    void Activity(ActivityType activity, bool on, std::optional<ActionData> action = std::nullopt);
    CharacterType SelectedType() const;

    // The speech whose start is awaited each frame: its ticket and what it runs.
    struct PendingStart {
        std::int32_t ticket = 0;
        std::function<void()> step;
    };
    std::optional<PendingStart> pendingStart_;
    // A grammar correction and whether the reply it follows has been said.
    struct GrammarWait {
        bool replyEnded = false;
        std::function<void()> show;
    };
};

} // namespace AiChat
