#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include "playroom/world/RewardData.h"
#include "seams/school/StudentAssignment.h"
#include "speechscreens/lab/DicVovodeGameSeam.h"
#include "speech/recognition/VerificationResponse.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class DictProgressBar;
class DicScorePercent;
class SttButton;
class SpeechLabResultWord;
class SpeechLabCharacter;
namespace SpeechLeb {
class SpeechLebMicHandle;
class SpeechLebResultPanel;
class SpeechLebHeaderBar;
} // namespace SpeechLeb
class DictShowStar;
class SpriteAnimate;

namespace DicSpeaking {

class DicSpkPhonic;
class DictTagPopup;
class DicJoinWithCode;
class DicPopupChat;
class DicPhonePopup;

// The speaking game of the speech lab: one word of a list after another is shown with its
// picture and phonics, heard, said into the speak button and scored as a whole and group by
// group; the game moves on after a short countdown or when asked, and a list ends in a
// celebration and the result popup. Lists come by tag, curriculum standard, word or class code.
class DicVovodeGame : public engine::MonoBehaviour, public ::DicVovodeGame {
public:
    using Assessment = TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse;

    enum class FromScene { LearningPath = 0, Dict = 1, NewHomePage = 2 };

    static constexpr int kMaxRoundPlay = 10;
    static constexpr float kDefaultMicDuration = 5.0f;
    static constexpr float kCountFrom = 6.0f;
    static constexpr float kAfterSpeakPause = 0.1f;
    static constexpr float kAfterReplayPause = 2.0f;
    static constexpr float kButtonsBack = 1.5f;
    static constexpr float kEndPause = 1.0f;
    static constexpr float kRecordingBoost = 5.0f;
    static constexpr float kCoinPopupLinger = 1.0f;
    static inline const std::string kDefaultTag = "easy";

    static inline std::optional<FromScene> saveScene = FromScene::NewHomePage;

    // The scene's game, or null.
    static DicVovodeGame* Live() { return dynamic_cast<DicVovodeGame*>(Instance()); }

    // Raised when a word's picture shows beside it: the word as stored and its picture.
    engine::Event<const std::string&, std::shared_ptr<engine::Sprite>> OnWordPicture;

    // Set in the scene.
    engine::Ref<DicSpkPhonic> dicSpkPhonic;
    engine::Ref<DictTagPopup> dictTagPopup;
    engine::Ref<DicJoinWithCode> dicJoinWithCode;
    engine::Ref<DicPopupChat> dicPopupChat;
    engine::Ref<DicPhonePopup> dicPhonePopup;
    std::string selectSfx = "Click"; // the picker's click
    engine::Ref<DictProgressBar> progressBar;
    engine::Ref<DictShowStar> showStar;
    engine::Ref<DicScorePercent> scorePercent;
    engine::Ref<SttButton> sttButton;
    engine::Ref<SpeechLeb::SpeechLebMicHandle> micHandle;
    engine::Ref<SpeechLabResultWord> resultWord;
    engine::Ref<SpeechLeb::SpeechLebResultPanel> resultPanel;
    engine::Ref<SpeechLabCharacter> character;
    engine::Ref<engine::Button> nextBtn, replayBtn, skipBtn, recordReplayBtn, wordImageBtn, codeBtn;
    engine::Ref<engine::Image> wordImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> titleObj, gamePlayPanel, mainPanel, inputBlocker;

    // Turn state.
    std::vector<DicPhonicsData> dicSpkPhonicList;
    int roundCurrent = 0;
    int roundSize = 0;
    int maxRoundPlay = kMaxRoundPlay;
    std::string currentWord;
    std::optional<std::string> CurrentCategory;
    int retryCount = 0;
    bool isCurrentReply = false;
    float defaultMicDuration = kDefaultMicDuration;
    float countingLeft = kCountFrom;
    bool isStartCount = false;
    bool isStartNextRound = false;
    bool isPlayingPhonic = false;
    bool isPlaying = false;
    bool isSpeaking = false;
    std::optional<Assessment> response;
    // The frame animation of the word's picture when it is a sprite sheet, else null.
    engine::Ref<SpriteAnimate> spriteAdv;
    // The key the next list's word record is asked for under (the picked card's); empty: the list's tag.
    std::string recordKey;

    // Starting a list.
    void InitVovodeByTag(const std::string& tagLab, int play_count) override;
    void InitVovodeByStandard(int amount, const std::string& standard_id, const std::string& level_id,
                              const std::string& catagory_id);
    void InitVovodeByWord(const std::string& tagLab);
    void InitVovodeByCode(std::vector<DicPhonicsData> words, const std::string& code);
    void InitVovodeRandom(const std::string& standard_id, const std::string& level_id);

    // Turns and playback.
    void ChangeStage(StageDictGame stage) override;
    void NextRound(bool isForceSkip, bool isReply);
    void ReplyCurrentRound() { NextRound(false, true); }
    void SkipToNextRound() { NextRound(true, false); }
    void PlayPhonic(std::function<void()> callback) override;
    void PlayFullWordPhonic() override { PlayFullWordPhonic(nullptr); }
    void PlayFullWordPhonic(std::function<void()> callback);
    void PlayRecordPlayerSound() override;
    void AfterSpeakShow() override;
    void AfterSpeakHide();
    void SetScorePage();
    const DicPhonicsData* GetDicPhonicsData(int i) const override;
    void PlayImgAnimation();
    void PauseImgAnimation();
    void VorlexDialogSetup(const std::string& message);
    void OnClickBackButton();
    void CountTime(bool start);
    void OpenCatagoryTag();
    void OpenJoinWithCode();
    void ResetScore();
    // Shows the coins of the claimed rewards in the coin popup, which credits them; it needs no
    // game, so the playroom's login calendar pays through it too.
    static void ClaimRewards(const std::vector<Zerezore3V::RewardData>& rewards);

    // The word shown for a stored word: blanks for spaces and underscores, single blanks between.
    static std::string DisplayWord(const std::string& stored);
    // The recording time of a word: its own when it reads as a number, never below 1 s.
    static float MicDuration(const std::string& mic_duration, float fallback);
    // The record of one attempt at `word` shown as `display`.
    static PhoneMainData Score(const std::string& display, const DicPhonicsData& word, const Assessment& assessment);

    // The speak button's handlers.
    void OnStartSpeak();
    void OnSpeakStop();
    void OnSpeakEvent(const std::vector<std::string>& texts);
    void OnSpeakFinished(const std::string&) {}

    // School edition: the selected assignment's group and then its words, one after another;
    // the assignment is played whole.
    void WexaProcessPhonicGroup();
    // The record of a finished assignment: one entry per word spoken, in the order spoken.
    WEXA::StudentAssignment SummaryAssignmentScore() const;
    // Posts the record. Only a stored record (an answer with an "_id") uploads the recordings
    // and shows the class summary; otherwise a dialog offers to send it again.
    void PostAssignmentRecord(WEXA::StudentAssignment record);
    static inline const std::string kAssignmentNotSaved = "The results could not be saved. Send them again?";

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BeginList(std::function<void()> request);
    using ReplyCallback = std::function<void(std::string)>;
    // Sends a list request with its reply and its failure handler.
    void Request(std::function<void(ReplyCallback, ReplyCallback)> send);
    void BackToPicker();
    void LoadingData(const std::string& text);
    void ListArrived();
    void StartRound(std::function<void()> callback);
    void FirstWord();
    engine::IEnumerator AfterSpeaking();
    engine::IEnumerator TurnChange();
    engine::IEnumerator ReplayRecording(std::shared_ptr<engine::AudioClip> clip);
    void ChooseFirstList();
    void ScaleButtons(bool show);
    void Overlay(bool show);
    void WexaLoadPhonicData(std::vector<std::string> ids);
    void AssignmentUnreadable(const std::string& why);
    std::function<void()> Stored(WEXA::StudentAssignment record);
    std::function<void(std::string)> NotStored(WEXA::StudentAssignment record);
    void ClosePhonePopup();

    engine::Coroutine replay_;
};

} // namespace DicSpeaking
