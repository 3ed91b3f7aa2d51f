#pragma once
#include "activities/conversation/tour/MessagePanel.h"
#include "activities/conversation/tour/MissionItemPopup.h"
#include "activities/conversation/tour/NpcBehaviour.h"
#include "activities/conversation/tour/PanelBehaviour.h"
#include "activities/conversation/tour/QuestScript.h"
#include "activities/conversation/tour/ResultPanelTour.h"
#include "activities/conversation/tour/TourMemory.h"
#include "activities/conversation/tour/TourScriptData.h"
#include "speechscreens/buttons/SttButton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CardManager;
class NpcManager;
class QuestManager;

// Runs one conversation step at a time on the tour screen: the character's
// action, the line with its words, the speaking, the microphone, the
// matching of the child's answer with its replies, retries and stars, and the
// end of the quest.
class TalkingMessagePanel : public PanelBehaviour {
public:
    enum class EConversationState { None = 0, Speaking = 1, Listening = 2, QuestionAgain = 3, Finish = 4 };

    // One shown message.
    struct TalkingHistory {
        NpcType nType = NpcType::None; // None for the child
        std::string message;
        float delay = 0.0f; // seconds it stays before the next queued message shows
    };

    // What the matcher made of the child's texts.
    struct Match {
        int answer = -1;  // the accepted answer, or -1
        std::string text; // the recognised text that matched
        float score = 0.0f;
        std::string wrongWord;
        bool missingKey = false;
    };

    static constexpr int SPEAK_LIMIT = 2;
    static constexpr const char* UNDEFINE_MESSAGE = "I'm glad we're friends!";
    static constexpr std::array<const char*, 2> RETRY_MESSAGES = {"One more time!", "Let's try that again!"};
    static constexpr float kMicShownY = 150.0f;
    static constexpr float kMicHiddenY = -300.0f;

    static inline EConversationState ConverState = EConversationState::None;
    // Says a text in a voice and calls back when it has been said (or has
    // failed); the text-to-speech service when empty.
    static inline std::function<void(const std::string& text, const std::string& voice, std::function<void()> done)>
        speak;

    engine::Ref<MessagePanel> _messagePanel;
    engine::Ref<SttButton> _sttButton;
    engine::Ref<ResultPanelTour> _resultPanel;
    engine::Ref<MissionItemPopup> _mission;
    std::shared_ptr<engine::AudioClip> _missionWinClip, _cardDropClip, _rightAnswerClip, _wrongAnswerClip, _gameWinClip;
    // The screen's background pictures; one, drawn at random, is shown on the image.
    std::vector<std::shared_ptr<engine::Sprite>> _backgrounds;
    engine::Ref<engine::Image> _backgroundImage;
    // The scene's quest manager, whose steps the panel plays, its characters and its card row (if any).
    engine::Ref<QuestManager> _quests;
    engine::Ref<NpcManager> _npcs;
    engine::Ref<CardManager> _cards;

    void PopupPanel(bool isShow, const OutputData* output, const InputData* input, const std::vector<NpcType>& nTalking,
                    bool isClearMemory);
    void NpcStartSpeak(const std::string& message, bool isSad, bool isLoud);
    void OnTextToSpeechFinish();
    void OnSpeechToTextFinish(const std::vector<std::string>& results);
    void OnConversationEnd();
    void GotoNextStep();
    void BackFromTalking();
    void ExitFromChat();
    int GetSpeakAmount() const;

    // The texts the step expects, as the recogniser is told them: every
    // variant of every expected answer (a name answer up to the name), tag-free
    // and lower-case, each once.
    std::vector<std::string> ReferenceTexts();
    // The accepted answer the child's texts hold, if any.
    Match MatchAnswer(const std::vector<std::string>& results);
    static bool IsWrongWord(const std::string& srcText, const std::string& refText, std::string& wrongWord,
                            const std::string& scriptCommand, const std::string& searching,
                            const std::vector<MemoryData>& memory);
    std::string GetAgainComment(const std::vector<std::string>& results);

    NpcBehaviour* Speaker() const { return _nTalking.get(); }
    const std::vector<TalkingHistory>& History() const { return _talkHistory; }
    std::vector<MemoryData>& MemoryWords() { return _memoryWords; }
    const std::vector<ScriptImage>& Images() const { return _images; }
    int SpeakCount() const { return _speakCount; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartStep(std::optional<OutputData> output, std::optional<InputData> input, std::vector<NpcType> nTalking,
                   bool isClearMemory);
    void RunAction(bool isClearMemory);
    void DisplayTalkingMessage(NpcType type, const std::string& message, float delay);
    void AfterBubble();
    void SetMicrophone(bool isShow);
    void Reply(const std::string& reply, bool isSad, float score);
    void FaultyContent();
    engine::IEnumerator SayAfter(float seconds, std::string reply, bool isSad);
    engine::IEnumerator BackToOffice(float seconds);
    NpcType SpeakerType() const;
    QuestManager& Quests() const;
    // The character of that type (the first one when none has it), none without characters.
    NpcBehaviour* Npc(NpcType type) const;
    std::string Expand(const std::string& text);

    engine::Ref<NpcBehaviour> _nTalking;
    std::optional<InputData> _inputData;
    int _speakCount = 0;
    bool _isUnregister = false;
    std::vector<TalkingHistory> _talkHistory;
    std::deque<TalkingHistory> _talkingQueue;
    TalkingHistory _saveQuestion;
    std::vector<MemoryData> _memoryWords;
    std::vector<ScriptImage> _images;
    // The step being shown, kept while its action runs.
    std::optional<OutputData> _output;
    std::vector<NpcType> _characters;
};
