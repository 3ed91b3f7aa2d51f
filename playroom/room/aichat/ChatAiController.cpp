/*
 * Runs spoken conversations as chains of callbacks: a line is spoken, the end of that speech opens
 * the microphone pop-up, and the pop-up's result decides the next line. A free chat goes from
 * RequesQuestion through QuestionRoutine to ProcessFreeflow and OnReply; a topic goes from
 * PlaySuggestion through one or more verification tries to FinishTopic. aiMode and converState
 * carry the state between the callbacks, and RequesQuestion and GoQuest start nothing unless both
 * are None. Chat and grammar requests take a ticket from RandFunctionId that their callbacks
 * check, so a conversation given up in the meantime is not resumed by a late reply.
 */
#include "playroom/room/aichat/ChatAiController.h"

#include "playroom/characters/ChatAiController.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CharacterInstantiate.h"
#include "playroom/room/GameController.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/aichat/ChatAiInterface.h"
#include "playroom/room/aichat/ChatAiText.h"
#include "playroom/room/aichat/PlayRoomNetworkServices.h"
#include "playroom/room/instantchat/InstantChatAiController.h"
#include "playroom/world/InterfaceControl.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DeviceChange.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/CoinService.h"
#include "learning/ResultStarReward.h"
#include "seams/school/WexaAnalytics.h"
#include "speech/recognition/SttManager.h"
#include "speech/tts/TtsManager.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/core/Task.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <utility>

namespace AiChat {
namespace {

using Zerezore3V::AchieveCondition;
using Zerezore3V::QuestData;
using Zerezore3V::QuestDataManager;
using Zerezore3V::QuestSaveData;
using Zerezore3V::VirtualCamType;

// A text of the configuration's AI messages; empty when the configuration has none.
std::string AiMessage(std::string AiMessageConfig::*field) {
    // Tested before Instance() is used; callers treat the empty text as no message configured.
    if (!GameConfig::IsLive()) return {};
    const auto& message = GameConfig::Instance()->Config().ai_message;
    return message ? (*message).*field : std::string();
}

// The quest's question and answer when it is an available chat quest that has both.
std::optional<AchieveCondition::CorrectChat> ChatQuest(const std::string& questId) {
    // The checks go from cheap to specific, and each one guards the next: the quest is filled
    // before its type is read, and the data must be an object before its keys are looked up.
    if (!QuestDataManager::IsLive()) return std::nullopt;
    QuestData quest;
    if (!QuestDataManager::Instance()->TryGetAvailableQuestById(questId, quest)) return std::nullopt;
    if (quest.achieve_condition.type != AchieveCondition::Type::CorrectChat) return std::nullopt;
    const auto& data = quest.achieve_condition.data;
    if (!data.is_object() || !data.contains("question") || !data.contains("answer")) return std::nullopt;
    auto chat = engine::JsonUtility::FromJsonValue<AchieveCondition::CorrectChat>(data);
    return chat ? std::optional(std::move(*chat)) : std::nullopt;
}

} // namespace

// Every button is optional, so a scene without one still works. The hook set first is static and
// can outlive this controller, which is why it holds a Ref and tests it on each call.
void ChatAiController::Awake() {
    // The playroom's characters ask their questions through the chat.
    ::ChatAiController::requesQuestion = [self = engine::Ref<ChatAiController>(this)] {
        if (self) self->RequesQuestion();
    };
    if (cancelAiButton)
        cancelAiButton->onClick().AddListener(this, [this] {
            ReturnFromAiMode();
            ShowCancel(false);
        });
    if (playButton)
        playButton->onClick().AddListener(this, [this] {
            Reset();
            if (auto* sound = SoundManager::Instance()) sound->PlaySound("SFX_ClickSelect");
            Activity(ActivityType::Play, true);
            SetupBottomPanel(false);
        });
    if (freeFlowButton)
        freeFlowButton->onClick().AddListener(this, [this] {
            // When the character is not in the room, SelectChatableCharacter sends for it and
            // returns null, so this press starts no chat.
            if (SelectChatableCharacter()) RequesQuestion();
        });
    if (auto* device = DeviceChange::Instance())
        device->OnOrientationChange.AddListener(this, [](engine::DeviceOrientation orientation) {
            // A character in conversation is framed for the screen's new shape.
            const Zerezore3V::CharacterBehaviour* selected = Zerezore3V::GameController::LiveSelected();
            // With nobody selected, or a selected character that is not communicating, the camera
            // stays as it is.
            if (!selected || !selected->IsCommunicate()) return;
            const bool portrait = orientation == engine::DeviceOrientation::Portrait ||
                                  orientation == engine::DeviceOrientation::PortraitUpsideDown;
            Zerezore3V::GameController::Instance()->SwitchCamera(portrait ? VirtualCamType::Zoom
                                                                          : VirtualCamType::ZoomRight);
        });
    if (grammarAlertButton) grammarAlertButton->gameObject()->SetActive(false);
    ShowCancel(false);
    // Without an ai_menu in the configuration the panel keeps the visibility the scene gave it.
    if (speakUiText && GameConfig::IsLive()) {
        if (const auto& menu = GameConfig::Instance()->Config().ai_menu)
            speakUiText->transform()->parent()->gameObject()->SetActive(menu->is_speak_text);
    }
    SetText("");
}

// Each handler is assigned, not added, so enabling the object again replaces the handlers and a
// result is not handled twice. The button may call them after this controller is gone, hence the
// Ref in each.
void ChatAiController::OnEnable() {
    if (!sttButtonPhone) return;
    const engine::Ref<ChatAiController> self(this);
    sttButtonPhone->OnRecognitionSuccess = [self](std::string text) {
        if (self) self->OnRecognitionResult(text);
    };
    sttButtonPhone->OnVerificationSuccess = [self](VerificationResponse result) {
        if (self) self->OnVerificationResult(result);
    };
    sttButtonPhone->OnNetworkError = [self](std::string error) {
        if (self) self->OnMicNetworkError(error);
    };
    sttButtonPhone->OnStopRecord = [self] {
        if (self) self->OnRecordStopped();
    };
}

void ChatAiController::Start() { engine::Screen::orientation(engine::ScreenOrientation::AutoRotation); }

// Types ordered after Zebra have no configured voice: the empty braces give an empty name and
// pitch 0.
std::pair<std::string, std::int32_t> ChatAiController::GetCharacterTtsConfig(CharacterType type) {
    if (type > CharacterType::Zebra) return {};
    // The leading :: picks the global ChatAiController of the characters; without it the name
    // would mean this class and the call would recurse.
    const CharacterVoiceConfig voice = ::ChatAiController::GetCharacterTtsConfig(type);
    return {voice.voice_name, voice.pitch};
}

CharacterType ChatAiController::SelectedType() const {
    const Zerezore3V::CharacterBehaviour* selected = Zerezore3V::GameController::LiveSelected();
    return selected ? selected->CharType() : CharacterType::Pira;
}

// An empty list lets the selected character chat, whoever it is. With a list, a selected type that
// is not in it gives way to Pira.
CharacterType ChatAiController::GetChatableCharacter() const {
    const CharacterType selected = SelectedType();
    if (availableCharacters.empty()) return selected;
    for (CharacterType type : availableCharacters)
        if (type == selected) return type;
    return CharacterType::Pira;
}

// Changes the room although it is const: it either selects the character or starts bringing it in.
// Callers must handle null, which means that no character is ready yet.
Zerezore3V::CharacterBehaviour* ChatAiController::SelectChatableCharacter() const {
    const CharacterType type = GetChatableCharacter();
    auto* room = Zerezore3V::GameController::IsLive() ? Zerezore3V::GameController::Instance() : nullptr;
    Zerezore3V::CharacterBehaviour* character = room ? room->GetCharacterBehaviourByType(type) : nullptr;
    if (!character) {
        if (auto* characters = engine::Object::FindObjectOfType<Zerezore3V::CharacterInstantiate>())
            characters->GotoCharaterScene(type);
        return nullptr;
    }
    // The room needs no test here, since a character found above can only have come from it.
    room->SelectedCharacter(character);
    return character;
}

void ChatAiController::Activity(ActivityType activity, bool on, std::optional<ActionData> action) {
    OnAiActivity.Invoke(activity, on, std::move(action));
}

// The two null arguments stand for the topic and its picture, which ShowTopic passes when it hides
// the interface for a topic.
void ChatAiController::ShowUI() {
    if (ChatAiInterface::showHideUIOrStatus)
        ChatAiInterface::showHideUIOrStatus(true, nullptr, nullptr, static_cast<int>(VirtualCamType::ZoomRight));
}

void ChatAiController::ShowCancel(bool value) {
    if (cancelAiButton) cancelAiButton->gameObject()->SetActive(value);
}

void ChatAiController::SetupBottomPanel(bool value) {
    if (playButton) playButton->interactable(value);
    QuorSafetyAction::SafeInvoke(ChatAiInterface::showHideButtonPanel, value);
}

// A request made while a conversation holds either state is dropped silently, so callers need not
// check first.
void ChatAiController::RequesQuestion() {
    if (aiMode != AiMode::None || converState != ConversationState::None) return;
    if (ChatAiInterface::showHideUIOrStatus)
        ChatAiInterface::showHideUIOrStatus(false, nullptr, nullptr, static_cast<int>(VirtualCamType::Zoom));
    QuestionOrNot(false);
}

void ChatAiController::QuestionOrNot(bool isFinal) {
    (void)isFinal;
    // Counted before the wait, so QuestionAfter sees the number including this question.
    // AiStopSpeak and Reset set it back to 0.
    ++continueQuestionCount;
    StartCoroutine(QuestionAfter(kQuestionWait));
}

engine::IEnumerator ChatAiController::QuestionAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (continueQuestionCount >= kQuestionsPerChat) {
        // A chat ends after its third question, as the draw always allows from there.
        const int draw = engine::Random::Range(0, 100);
        // At a count of 3 the limit is 10 * 3 + 80 = 110, while the highest draw is 99.
        if (draw <= 10 * continueQuestionCount + 80) {
            // The state is cleared before the event is raised, so a listener that asks for a new
            // question finds both states at None.
            AiStopSpeak();
            OnCoversationEnd.Invoke(ActivityType::Funny);
            co_return;
        }
    }
    StartQuestion(0.0f);
}

void ChatAiController::StartQuestion(float delay) { StartCoroutine(QuestionRoutine(delay)); }

// Shows the thinking act, picks a question and speaks it; the microphone follows from the speech's
// finish callback.
engine::IEnumerator ChatAiController::QuestionRoutine(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    Activity(ActivityType::Think, true);
    co_await engine::WaitForSeconds(kThinkTime);
    // Turned off before the checks below, so that leaving early does not leave the character
    // thinking.
    Activity(ActivityType::Think, false);
    // Another question is on its way already.
    if (isSpeaking || (sttButtonPhone && sttButtonPhone->IsRecording())) co_return;
    if (GameConfig::IsLive())
        for (const std::string& question : GameConfig::Instance()->Config().ai_questions)
            aiQuestions.push_back(question);
    if (IsQuestMode()) {
        const auto quest = ChatQuest(_activeQuestId);
        if (!quest) co_return;
        // A one-entry list fixes the draw below, as Range(0, 1) gives 0. A quest with an empty
        // question text falls back to the general questions.
        if (!quest->question.eng.empty()) aiQuestions = {quest->question.eng};
    }
    // Must come before the draw, which would otherwise index into an empty list.
    if (aiQuestions.empty()) {
        // Nothing to ask: the chat ends as one without an answer.
        AiStopSpeak();
        OnNoAnswer.Invoke();
        ShowUI();
        co_return;
    }
    // The upper bound is exclusive: four questions give an index from 0 to 3.
    const int pick = engine::Random::Range(0, static_cast<int>(aiQuestions.size()));
    // Copied before the erase destroys the list's own string. The copy is kept because
    // ProcessFreeflow sends it along with the child's answer.
    selectedQuestion = aiQuestions[static_cast<std::size_t>(pick)];
    aiQuestions.erase(aiQuestions.begin() + pick);
    SetupBottomPanel(false);
    PlayTts(
        selectedQuestion, {},
        [this] {
            // Both states are set before the microphone opens, because OnRecognitionResult
            // discards a text that arrives outside Chat and Suggestion mode.
            aiMode = AiMode::Chat;
            converState = ConversationState::Answer;
            StartMicPopup(SttButtonEvent::Mode::Recognition, std::nullopt);
        },
        "", std::nullopt, true);
}

void ChatAiController::OnRecognitionResult(const std::string& text) {
    if (!isButtonPhoneActive) return;
    // Closed before the mode is checked, so the pop-up goes away even when the text is then
    // ignored.
    EndMicPopup({});
    if (aiMode != AiMode::Chat && aiMode != AiMode::Suggestion) return;
    ProcessFreeflow(
        text,
        [this](bool done) {
            if (done) return;
            StopConversation();
            ShowUI();
        },
        false, true);
}

void ChatAiController::OnMicNetworkError(const std::string& error) {
    (void)error;
    if (!isButtonPhoneActive) return;
    AiStopSpeak();
    EndMicPopup({});
    OnNoAnswer.Invoke();
    ShowUI();
}

void ChatAiController::OnRecordStopped() {
    if (!isButtonPhoneActive) return;
    PlayerSpeakFinished();
}

// Shared ending of the failed requests. They can fail with the pop-up up or down, so the
// microphone is closed only when it is up.
void ChatAiController::EndWithNoAnswer() {
    ShowCancel(false);
    if (isButtonPhoneActive) EndMicPopup({});
    AiStopSpeak();
    OnNoAnswer.Invoke();
    ShowUI();
}

// An empty message sends no request and reports false straight away. Otherwise the callback is
// handed on to OnReply, which calls it when the reply has been said; a failed request ends the
// conversation without calling it.
void ChatAiController::ProcessFreeflow(const std::string& message, Callback callback, bool checkTopic,
                                       bool checkGrammar) {
    if (message.empty()) {
        QuorSafetyAction::SafeInvoke(callback, false);
        return;
    }
    // Success and failure share one ticket. ReturnFromAiMode clears all tickets, after which
    // neither callback does anything.
    const std::int32_t ticket = HelperExtension::RandFunctionId();
    ShowCancel(true);
    std::optional<engine::JsonValue> addOn;
    // The service gets the question as context for the answer. In a quest, prevent_off_topic is
    // true even when checkTopic is false. Without a selected question nothing is added, and
    // checkTopic then has no effect.
    if (!selectedQuestion.empty())
        addOn = engine::JsonValue{{"injection", selectedQuestion}, {"prevent_off_topic", checkTopic || IsQuestMode()}};
    const engine::Ref<ChatAiController> self(this);
    PlayRoomNetworkServices::Instance()->ChatAi(
        message,
        [self, ticket, message, callback, checkGrammar](std::string reply, std::optional<ActionData> action,
                                                        bool related) {
            if (!self || !HelperExtension::RandFunctinActivate(ticket)) return;
            self->OnReply(message, std::move(reply), std::move(action), related, callback, checkGrammar);
        },
        SelectedType(), addOn,
        [self, ticket](std::string) {
            if (!self || !HelperExtension::RandFunctinActivate(ticket)) return;
            self->EndWithNoAnswer();
        });
}

void ChatAiController::OnReply(const std::string& message, std::string reply, std::optional<ActionData> action,
                               bool related, Callback callback, bool checkGrammar) {
    // An action takes over the whole reply: the text is not spoken, the quest is not scored, the
    // callback is not called and no grammar check is sent.
    if (ProcessTrigger(std::move(action))) return;
    const std::string spoken = ChatAiText::CleanReply(reply, AiMessage(&AiMessageConfig::response_empty));
    // Done before the reply is spoken, while _activeQuestId is still set; AiStopSpeak empties it
    // when the conversation ends.
    if (IsQuestMode() && QuestDataManager::IsLive())
        QuestDataManager::Instance()->DoCorrectChat(_activeQuestId, related);
    // The end of the reply empties the speak-text panel and hides the grammar button: a
    // correction that arrives while the reply is said waits for its end.
    auto grammar = std::make_shared<GrammarWait>();
    PlayTts(
        spoken,
        [this] {
            // Tied to the start of the voice, so the character keeps thinking until it really
            // speaks, not just until the reply has arrived.
            Activity(ActivityType::Think, false);
            Activity(ActivityType::Listen, false);
        },
        [callback, grammar] {
            // Reply and correction can finish in either order. If the correction came first, show
            // is already filled and runs here, after the callback. If the reply ends first, this
            // flag makes the correction run show itself on arrival.
            grammar->replyEnded = true;
            QuorSafetyAction::SafeInvoke(callback, true);
            QuorSafetyAction::SafeInvoke(grammar->show);
        },
        "", std::nullopt, true);
    if (!checkGrammar) return;
    // A second ticket, separate from the chat request's, because this request runs alongside the
    // spoken reply.
    const std::int32_t ticket = HelperExtension::RandFunctionId();
    const engine::Ref<ChatAiController> self(this);
    PlayRoomNetworkServices::Instance()->GrammarCorrection(
        message,
        [self, ticket, message, grammar](std::string corrected, std::vector<engine::JsonValue>,
                                         std::optional<ActionData>) {
            if (!self || !HelperExtension::RandFunctinActivate(ticket)) return;
            // Captures the texts but not the shared GrammarWait that stores it, so the two do not
            // keep each other alive.
            grammar->show = [self, message, corrected] {
                if (self) self->OnGrammar(message, corrected);
            };
            if (grammar->replyEnded) grammar->show();
        },
        "a",
        // The reply is spoken already: a check that fails only lights no button.
        [ticket](std::string) { HelperExtension::RandFunctinActivate(ticket); });
}

void ChatAiController::OnGrammar(const std::string& message, const std::string& corrected) {
    const std::string final = ChatAiText::FinalAnswer(corrected, message);
    // A sentence that needed no correction leaves the panel and the button untouched.
    if (ChatAiText::Equals(final, message)) return;
    const std::string diff = CreateDiffText(message, final);
    SetText(diff);
    if (!grammarAlertButton) return;
    grammarAlertButton->gameObject()->SetActive(true);
    // The button is reused for each correction. Without this, one click would also run the
    // listeners of earlier sentences.
    grammarAlertButton->onClick().RemoveAllListeners();
    grammarAlertButton->onClick().AddListener(this, [this, message, diff] {
        ProcessCorrectWord(message, "c", diff);
        grammarAlertButton->gameObject()->SetActive(false);
    });
}

// Asks for the correction again with another model and speaks it. A non-empty advise leaves the
// ending to the advice panel; an empty one ends the conversation when the speech does.
void ChatAiController::ProcessCorrectWord(const std::string& message, const std::string& model,
                                          const std::string& advise) {
    const std::int32_t ticket = HelperExtension::RandFunctionId();
    const engine::Ref<ChatAiController> self(this);
    PlayRoomNetworkServices::Instance()->GrammarCorrection(
        message,
        [self, ticket, message, advise](std::string answer, std::vector<engine::JsonValue>,
                                        std::optional<ActionData> action) {
            if (!self || !HelperExtension::RandFunctinActivate(ticket)) return;
            const std::string final = ChatAiText::FinalAnswer(answer, message);
            // Decides three things together: the line spoken, whether a marked-up text is shown,
            // and whether the conversation ends as Funny or Incorrect.
            const bool same = ChatAiText::Equals(final, message);
            const std::string suggest = StringExtension::Translate("grammar_suggest");
            const std::string spoken = same ? StringExtension::Translate("grammar_correct") : suggest + " " + final;
            const std::string shown =
                same ? std::string() : suggest + " " + CreateDiffText(message, DisplaySentence(answer));
            ChatAiController* controller = self.get();
            controller->PlayTts(
                spoken,
                [self, action, advise, same, message, spoken] {
                    if (!self) return;
                    self->Activity(ActivityType::Talk, true, action);
                    self->Activity(ActivityType::Listen, false);
                    // Here the finish callback below calls StopProcess. With advice the panel's
                    // close does, so exactly one of the two paths ends the conversation.
                    if (advise.empty()) return;
                    std::function<void()> close = [self, same] {
                        if (self) self->StopProcess(same);
                    };
                    // The panel receives close and decides when it runs; without a panel it runs
                    // at once, so the conversation still ends.
                    if (ChatAiInterface::showAdvisePanel)
                        ChatAiInterface::showAdvisePanel(close, message, advise, spoken, "");
                    else close();
                },
                [self, advise, same] {
                    if (self && advise.empty()) self->StopProcess(same);
                },
                shown, std::nullopt, true);
        },
        model,
        [self, ticket](std::string) {
            if (!self || !HelperExtension::RandFunctinActivate(ticket)) return;
            self->EndWithNoAnswer();
        });
}

// isEquals means the child's sentence needed no correction, which ends in the Funny act.
void ChatAiController::StopProcess(bool isEquals) {
    AiStopSpeak();
    ShowUI();
    OnCoversationEnd.Invoke(isEquals ? ActivityType::Funny : ActivityType::Incorrect);
}

// Returns true as soon as the action is scheduled; the line and the act follow after kTriggerWait.
// In debug mode a random test action replaces the reply's own, even when the reply had none.
bool ChatAiController::ProcessTrigger(std::optional<ActionData> action) {
    if (isDebugMode && !testActionDatas.empty())
        action = testActionDatas[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(testActionDatas.size())))];
    if (!action) return false;
    const engine::Ref<ChatAiController> self(this);
    // Runs after the wait and possibly a speech, so it holds its own copy of the action and a Ref
    // to test.
    auto end = [self, action] {
        if (!self) return;
        self->Activity(ActivityType::Trigger, true, action);
        self->AiStopSpeak();
        self->OnNoAnswer.Invoke();
    };
    StartCoroutine(After(kTriggerWait, [this, action, end] {
        const auto& lines = action->response;
        const std::string line =
            lines && !lines->empty()
                ? (*lines)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lines->size())))]
                : std::string();
        SetText(line);
        // With no line there is no speech whose end could call this, so it is called directly.
        if (line.empty()) return end();
        PlayTts(line, {}, end, "", std::nullopt, true);
    }));
    return true;
}

// The function is taken by value so that the coroutine keeps its own copy during the wait; a
// reference could point to a caller's temporary that is gone by then.
engine::IEnumerator ChatAiController::After(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    then();
}

void ChatAiController::PlaySuggestion(SuggestionData data, bool questMode) {
    (void)questMode;
    _suggestionData = std::move(data);
    // Set before the sentence is spoken, so that RequesQuestion and GoQuest refuse to start over
    // it.
    aiMode = AiMode::Suggestion;
    converState = ConversationState::Verification;
    PlayTts(
        _suggestionData->first_sentence, {},
        [this] {
            // Reset may have dropped the topic while the sentence was being said; the microphone
            // then stays closed.
            if (_suggestionData)
                StartMicPopup(SttButtonEvent::Mode::Verification,
                              std::vector<std::string>{_suggestionData->expected_word});
        },
        "", std::nullopt, true);
}

void ChatAiController::OnVerificationResult(const VerificationResponse& result) {
    if (!isButtonPhoneActive) return;
    // The animation plays from the pop-up's closing callback, so it holds the button by its own
    // Ref rather than through this controller.
    const engine::Ref<SttButtonV2> button = sttButtonPhone;
    EndMicPopup([button] {
        if (button) button->PlayStarAnimation({});
    });
    // A result that comes after the topic has ended is not scored, though the pop-up has been
    // closed above.
    if (converState != ConversationState::Verification || !_suggestionData) return;
    Activity(ActivityType::Listen, false);
    const float score = SttManager::GetPercentVerification(_suggestionData->expected_word, result);
    const std::int32_t stars = ResultStarReward::GetStarCount(score);
    const std::int32_t tries = ++converTryCount;
    // Moving to Question means the topic is decided. One star on the first try leaves Verification
    // in place for another try; three stars, or any result on the third try, settle it. OnVerified
    // reads this state, so it must be set before that call.
    if (tries == kTopicTries || stars == 3) converState = ConversationState::Question;
    maxScore = std::max(maxScore, score);
    // The second argument is false on the first try and true on every repeat.
    if (WEXA::WexaAnalytics::TrackWord) WEXA::WexaAnalytics::TrackWord("playroom_suggestion", tries > 1, result, "");
    OnVerified(score, stars);
}

void ChatAiController::OnVerified(float score, std::int32_t stars) {
    (void)score;
    // Still verifying: the repeat line is spoken and the microphone opens again for the same word.
    if (converState == ConversationState::Verification) {
        PlayTts(
            _suggestionData->repeats, [this] { Activity(ActivityType::Think, false); },
            [this] {
                if (_suggestionData)
                    StartMicPopup(SttButtonEvent::Mode::Verification,
                                  std::vector<std::string>{_suggestionData->expected_word});
            },
            "", std::nullopt, true);
        return;
    }
    converTryCount = 0;
    // Judged by the last try alone, while the quest below is scored with maxScore.
    const bool correct = stars == 3;
    std::string line = correct ? _suggestionData->say_when_correct : _suggestionData->say_when_incorrect;
    // Only a correct answer has a configured fallback line; an empty say_when_incorrect stays
    // empty.
    if (correct && line.empty()) line = AiMessage(&AiMessageConfig::grammar_correct);
    QuorSafetyAction::SafeInvoke(ChatAiInterface::showHideCardCanvas, false);
    // The quest counts in whole hundredths, rounded down: a maxScore of 0.875 gives 87.
    if (IsQuestMode() && QuestDataManager::IsLive())
        QuestDataManager::Instance()->DoSpeakScore(static_cast<std::int32_t>(std::floor(maxScore * 100.0f)));
    PlayTts(
        line, [this] { Activity(ActivityType::Think, false); }, [this, correct] { FinishTopic(correct); }, "",
        std::nullopt, true);
}

void ChatAiController::FinishTopic(bool correct) {
    Activity(correct ? ActivityType::Correct : ActivityType::Incorrect, true);
    // Copied out before the topic is dropped, because the explanation starts only after
    // kExplainWait.
    const std::string sentence = _suggestionData ? _suggestionData->tell_ai_explained_about_topic : std::string();
    _suggestionData.reset();
    StartCoroutine(After(kExplainWait, [this, sentence] { ExplainTopic(sentence); }));
}

// Sends the topic's own sentence to the AI as if the child had said it. It is not the child's
// wording, so no grammar check is asked for.
void ChatAiController::ExplainTopic(const std::string& sentence) {
    if (sentence.empty()) {
        ShowUI();
        StopConversation();
        return;
    }
    Activity(ActivityType::Think, true);
    ProcessFreeflow(
        sentence,
        [this](bool) {
            // The result is ignored on purpose here: the topic is over whether or not a reply was
            // spoken.
            StopConversation();
            ShowUI();
        },
        false, false);
}

void ChatAiController::StopConversation() {
    // The reward needs the coin service; without it the conversation still ends normally.
    if (CoinService::Instance())
        PlayRoom::InterfaceControl::CreateReward(CoinService::Instance()->GetGameCoin(1, "PlayroomChatAi"));
    AiStopSpeak();
    ShowCancel(false);
    OnCoversationEnd.Invoke(ActivityType::None);
}

bool ChatAiController::GoQuest(const std::string& questId) {
    const CharacterType type = GetChatableCharacter();
    auto* room = Zerezore3V::GameController::IsLive() ? Zerezore3V::GameController::Instance() : nullptr;
    Zerezore3V::CharacterBehaviour* character = room ? room->GetCharacterBehaviourByType(type) : nullptr;
    // Selected before the checks, so that a refusal is spoken with this character's voice, which
    // is looked up through SelectedType below.
    if (room && character) room->SelectedCharacter(character);
    QuestSaveData* save = nullptr;
    QuestData quest;
    QuestDataManager* quests = QuestDataManager::IsLive() ? QuestDataManager::Instance() : nullptr;
    // The order matters: the short-circuit keeps quests, save and character from being used while
    // null, and the quest data is filled before the type is read below.
    const bool refused = !quests || !quests->TryGetQuestSaveData(questId, save) || !save ||
                         !quests->TryGetAvailableQuestById(questId, quest) || save->completed ||
                         aiMode != AiMode::None || converState != ConversationState::None || !character ||
                         character->IsBusy() || character->IsChatting();
    if (refused) {
        const auto [voice, pitch] = GetCharacterTtsConfig(SelectedType());
        if (auto* tts = TtsManager::Instance())
            tts->SpeakOnce(StringExtension::Translate("not_ready_to_talk_with"), voice, pitch, {});
        return false;
    }
    // Set after the checks, because a refused quest must not switch a running free chat to quest
    // mode, and before the start, because QuestionRoutine reads it to choose the question.
    _activeQuestId = questId;
    if (quest.achieve_condition.type == AchieveCondition::Type::CorrectChat) {
        RequesQuestion();
    } else if (quest.achieve_condition.type == AchieveCondition::Type::SpeakScore) {
        const engine::Ref<ChatAiController> self(this);
        PlayRoomNetworkServices::Instance()->GetSuggestionDatas(
            [self](std::vector<SuggestionData> topics) {
                if (self) self->LoadTopic(std::move(topics));
            },
            3,
            [self](std::string) {
                if (self) self->EndWithNoAnswer();
            });
    }
    return true;
}

void ChatAiController::LoadTopic(std::vector<SuggestionData> topics) {
    if (topics.empty()) return;
    SuggestionData topic = topics[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(topics.size())))];
    if (topic.image.empty()) return ShowTopic(std::move(topic), nullptr);
    const engine::Ref<ChatAiController> self(this);
    // Owner and data are parameters, not captures: a coroutine keeps its parameters in its own
    // frame, while the captures would die with this temporary lambda at the first wait.
    [](engine::Ref<ChatAiController> owner, SuggestionData data) -> engine::Task<void> {
        auto texture = co_await DownloadFuntion::Instance()->LoadTextureAsnyc(data.image);
        // The controller may be gone once the download ends. A picture that did not load does not
        // stop the topic; it is shown without one.
        if (owner) owner->ShowTopic(std::move(data), texture ? ConvertExtensions::ToSprite(texture) : nullptr);
    }(self, std::move(topic));
}

void ChatAiController::ShowTopic(SuggestionData topic, std::shared_ptr<engine::Sprite> picture) {
    // The hook gets a pointer to the local topic, so this call must come before the move below
    // empties it, and the pointer is valid only during the call.
    if (ChatAiInterface::showHideUIOrStatus)
        ChatAiInterface::showHideUIOrStatus(false, &topic, std::move(picture), static_cast<int>(VirtualCamType::Zoom));
    PlaySuggestion(std::move(topic), false);
}

// Returns the conversation to idle without touching the voice itself; ReturnFromAiMode is what
// stops TtsManager. It also forgets the question and the quest, so callers that need either must
// read it first.
void ChatAiController::AiStopSpeak() {
    Activity(ActivityType::Think, false);
    SetupBottomPanel(true);
    aiMode = AiMode::None;
    converState = ConversationState::None;
    continueQuestionCount = 0;
    selectedQuestion.clear();
    _activeQuestId.clear();
    if (auto* music = PlayRoom::PlayRoomSoundManager::Instance()) music->BGMNormalVolume();
}

void ChatAiController::ReturnFromAiMode() {
    // First of all, so that a reply arriving from now on finds its ticket cleared and cannot speak
    // or change the state again.
    HelperExtension::ClearAllRandActivate();
    // Drops the step still waiting for a speech to start, which would otherwise run after the
    // conversation was given up.
    pendingStart_.reset();
    SetupBottomPanel(true);
    ShowAiText("");
    SetText("");
    if (auto* tts = TtsManager::Instance()) tts->Stop();
    Activity(ActivityType::Listen, false);
    Activity(ActivityType::Talk, false);
    Activity(ActivityType::Think, false);
    OnCoversationEnd.Invoke(ActivityType::None);
    ShowUI();
    SetupBottomPanel(true);
    if (auto* music = PlayRoom::PlayRoomSoundManager::Instance()) music->BGMNormalVolume();
    Reset();
}

// Clears the topic, its try count and best score as well, which AiStopSpeak leaves alone.
void ChatAiController::Reset() {
    SetupBottomPanel(false);
    aiMode = AiMode::None;
    _suggestionData.reset();
    isSpeaking = false;
    selectedQuestion.clear();
    converState = ConversationState::None;
    converTryCount = 0;
    continueQuestionCount = 0;
    maxScore = 0.0f;
}

void ChatAiController::OnReplaySound(bool isPlaying) {
    if (instantChatAi) instantChatAi->OnPlaySpeakerSound(isPlaying);
}

// The texts are matched exactly and unknown ones are ignored. The end of an instant chat takes the
// same way out as the cancel button, while think and speak switch the thinking act on and off.
void ChatAiController::OnInstantChatEvent(const std::string& text) {
    if (text == "new_chat_start") AiStartListen();
    else if (text == "new_chat_end") ReturnFromAiMode();
    else if (text == "new_chat_think") Activity(ActivityType::Think, true);
    else if (text == "new_chat_speak") Activity(ActivityType::Think, false);
}

} // namespace AiChat
