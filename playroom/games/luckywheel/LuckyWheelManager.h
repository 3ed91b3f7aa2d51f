#pragma once
#include "playroom/games/frame/MediaJoin.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/luckywheel/LuckyWheelCharacter.h"
#include "playroom/games/luckywheel/LuckyWheelData.h"

#include "speech/recognition/VerificationResponse.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ResultParticleManage;
class Slot;
class SttButtonV2;
namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// The lucky wheel: the child spins a wheel of up to eight word pictures, which stops on a segment
// not had yet; the mascot asks "What is this?" (the child says the word) or "This is a ..." (Yes
// or No), a right answer pays jewels, and after the rounds the game raises the Fun need, reports
// the quest and goes back where it came from.
class LuckyWheelManager : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr const char* kGameKey = "LUCKY_WHEEL";
    static constexpr std::int32_t kQuestScore = 3;
    static constexpr float Circle = 360.0f;
    static constexpr std::array<std::int32_t, 8> myNum{0, 4, 2, 6, 1, 5, 3, 7};

    // Set in the scene.
    LuckyWheelData gameData; // the presentation played from the playroom
    std::vector<LuckyWheelCharacter> charactersList;
    engine::Ref<engine::Button> spinner;
    engine::Ref<engine::Image> circleBase;
    std::vector<engine::Ref<engine::Image>> groupSlot;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::GameObject> yesNoPanel;
    engine::Ref<engine::Image> mainBg;
    engine::Ref<engine::GameObject> fingerAnimation;
    engine::Ref<ResultParticleManage> resultParticleManage;
    engine::Ref<engine::Text> currentRoundText;
    engine::Ref<engine::Text> maxRoundText;
    engine::Ref<engine::GameObject> canvasCoin;
    engine::Ref<engine::Text> rewardFinalText;
    engine::Ref<engine::Image> rewardFinalImage;
    engine::Ref<SttButtonV2> sttBtnV2;
    Clip introEng, introChinese, pressSFX, spiningSFX, cheeringSFX, getRewardSFX, correctSFX, incorrectSFX, bgm;
    engine::Ref<engine::Button> yesBtn;
    engine::Ref<engine::Button> noBtn;
    std::int32_t roundLimit = 8;
    std::int32_t slotCount = 8;
    float timeRotate = 4.0f;
    float numberCircleRotate = 5.0f;
    std::function<float(float)> curve; // 0 to 1 over the spin's share of its time
    std::int32_t amount = 8;
    bool DebugMode = false;

    // Set in code.
    std::vector<std::int32_t> slotIndex{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<std::int32_t> slotIndexUsedList;
    float angleOfOneSlot = 0.0f;
    std::int32_t rewardNumber = -1;
    std::int32_t round = 0;
    std::int32_t roundCount = 0;
    bool IsSpinning = false;
    bool IsShowingRewardPanel = false;
    bool startGame = false;
    float currentTime = 0.0f;
    LuckyWheelData sliceSpriteData; // word_data: the words whose picture came
    PlayroomGameFrame::WordPictures pictures;
    bool isLoadFailed = false;
    bool loadMusicIntro = false, loadBgm = false, loadBg = false, loadItemImg = false;
    Clip introVoice;
    std::shared_ptr<engine::Sprite> mainBgSprite;
    engine::Ref<Slot> currentRewardSlot;
    std::optional<LuckyWheelCharacter> currentCharacter;
    std::string currentVoiceName;
    std::int32_t currentPitch = 0;
    std::int32_t typeSpeakCounter = 0;
    std::int32_t typeYesNoCounter = 0;

    bool FromHomeCell() const { return entry_.fromHomeCell; }

    void CheckPath();
    void GetLuckyWheelDataByID(const std::string& gameID);
    engine::Task<void> InitWord();
    void DownLoad();
    void SetupData();
    bool LoadCheck() const;
    void SetupCharacter();
    void CheckBGM();
    void SetStart();

    void StartSpin();
    engine::IEnumerator RotateWheel();
    std::int32_t GetIndex();
    engine::IEnumerator ShowRewardPanel(int seconds);

    void Question();
    void RandomInfo(Slot& currentSlot);
    void StartMic(const std::string& word);
    void EndMicPopup(std::function<void()> then);
    void YesButton();
    void NoButton();
    void Correct();
    void Incorrect();
    void SpeakAnswer(const std::string& word);
    void ResetValue();
    void CheckEndGame();

    // The segment of a place of the word list and of a wheel index.
    Slot* SegmentAt(std::int32_t index) const;

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceWords();
    void PlayIntroduction();
    void Animate(const char* state);
    void PlayClip(const Clip& clip);
    void SpinnerOn(bool on);
    void Verified(const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& response);
    // The end's report and the way back, once.
    void EndGame();
    // Whether the segment carries a word the wheel may stop on.
    bool Filled(std::int32_t segment) const;
    std::int32_t FilledSegments() const;

    PlayroomGameFrame::Entry entry_;
    bool ended_ = false;
};
