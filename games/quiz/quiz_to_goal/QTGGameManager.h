#pragma once
#include "games/quiz/quiz_to_goal/QuizToGoalData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine

class AnswerHandle;
class QTGPlayerManager;
class QuestionPopup;
class SoundControl;

// The quiz-to-goal race: the question set it was handed, its downloads, the
// theme, the character choice, the introduction and the countdown, the
// question loop and the end; and the race itself (the three racers, the
// step-back and the final dash, driven from its every-frame update). The
// scene's activity chooses and fetches the set.
class QTGGameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "WWA";
    static constexpr const char* kSceneName = "QuizToGoal";
    // Theme names; a drawn "random" theme is renamed to one of none of these.
    static constexpr const char* kRaceTrack = "race_track";
    static constexpr const char* kWater = "water";
    static constexpr const char* kSand = "sand";
    static constexpr const char* kRacingTrack = "racing_track";
    static constexpr const char* kRandom = "random";

    QTGGameManager() = default;

    // The content and its progress.
    QuizToGoal::Data data;
    QuizToGoal::QuestionsGameData question;
    std::int32_t curQuestionIndex = 0;
    std::int32_t maxQuestion = 10;
    std::int32_t questionsCount = 0;
    float distance = 0.0f;
    bool startQuestion = true;
    bool endGame = false;
    float CorrectRate = 0.0f;
    bool playOnPlayground = false;

    // Set in the scene.
    std::array<engine::ObjectTemplate, 4> themePrefabs{};
    engine::Ref<engine::Transform> themeParent;
    std::int32_t ranTheme = 0;
    engine::Ref<engine::GameObject> laneNumber;
    std::vector<engine::Ref<engine::GameObject>> characters;
    std::int32_t characterIndex = 0;
    engine::Ref<engine::GameObject> selectCharacterPopUp;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> rePlayGame;
    engine::Ref<engine::Button> toMenuBtn;
    engine::ObjectTemplate canvasRewardBag;
    std::int32_t countdownTime = 3;
    engine::Ref<engine::Image> countDownDisplayNumber;
    engine::Ref<engine::Image> countdownwDisplayStart;
    std::vector<std::shared_ptr<engine::Sprite>> countdownImgNumber;
    std::vector<std::shared_ptr<engine::Sprite>> countdownImgNumberChinese;
    std::shared_ptr<engine::Sprite> countdownImgstart;
    std::shared_ptr<engine::Sprite> countdownImgstartChinese;
    engine::Ref<QuestionPopup> questionPopup;
    engine::Ref<AnswerHandle> answerHandle;
    engine::Ref<engine::Text> currentQuestionText;
    engine::Ref<engine::Text> maxQuestionText;
    engine::Ref<engine::Image> emojiDisplay;
    std::vector<std::shared_ptr<engine::Sprite>> emojiDrLorra;
    std::shared_ptr<engine::AudioClip> clickSfx;
    std::shared_ptr<engine::AudioClip> confirmSfx;
    std::shared_ptr<engine::AudioClip> bgm;
    engine::Ref<SoundControl> soundControl;

    // The race, set in the scene.
    float moveSpeed = 4.0f;
    std::vector<engine::ObjectTemplate> characterPrefab;
    std::vector<engine::ObjectTemplate> characterRacingPrefab;
    engine::Ref<engine::GameObject> cloneCharacter;
    engine::Ref<engine::GameObject> cloneRival_1;
    engine::Ref<engine::GameObject> cloneRival_2;
    engine::Ref<QTGPlayerManager> qtgPlayerManager;
    engine::Ref<engine::GameObject> boxCollider2DPlayer;
    engine::Ref<engine::GameObject> boxCollider2DRival;
    engine::Ref<engine::GameObject> characterArrow;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> topStartPos;
    engine::Ref<engine::Transform> bottomStartPos;
    engine::Ref<engine::Transform> topLane;
    engine::Ref<engine::Transform> bottomLane;
    engine::Ref<engine::Transform> finishLinePos;
    engine::Ref<engine::Transform> laneNumberPos;
    engine::Ref<engine::GameObject> finishLine;
    std::array<engine::Ref<engine::GameObject>, 4> goy{};
    std::shared_ptr<engine::AudioClip> cheer;
    std::shared_ptr<engine::AudioClip> moveForward;

    // The race's state.
    engine::Vector3 playerCurrentPos, toplaneCurrentPos, botlaneCurrentPos;
    engine::Vector3 playerEndpoint, toplaneEndpoint, botlaneEndpoint;
    engine::Vector3 laneNumberExitpointPos;
    bool IsExitOnScreen = false;
    bool IsRunStage = false;
    bool moveStage = false;
    bool cloneStage = false;
    bool finishedQuestionsStage = false;
    bool setPosStage3 = false;
    bool finalStage = false;
    bool calculate = false;
    bool playParticle = false;
    bool playerfinish = false;
    bool rival1 = false;
    bool rival2 = false;
    std::int32_t scorePlayer = 0;
    std::int32_t scoreRival1 = 0;
    std::int32_t scoreRival2 = 0;
    bool rival1Correct = false;
    bool rival2Correct = false;
    std::int32_t randomAnswerR2 = 0;

    // Plays `set`; `playground` runs end in the reward slot, the others call `gameOver`.
    void Play(QuizToGoal::Data set, bool playground, std::function<void()> gameOver);
    // The downloads of the questions' pictures (not awaited) and sounds, then `done`.
    void Download(const std::vector<QuizToGoal::QuestionsGameData>& questions);
    static std::vector<std::string>
    GetUrlQuestionsAndAnswers(const std::vector<QuizToGoal::QuestionsGameData>& questions);
    void DownloadSound(const std::vector<QuizToGoal::QuestionsGameData>& questions, std::function<void()> done);
    static std::vector<std::string> GetUrlSound(const std::vector<QuizToGoal::QuestionsGameData>& questions);
    void StartGame(const std::vector<QuizToGoal::QuestionsGameData>& questions);
    void SetupTheme();
    void Prepare();
    void ChangeCharacter(std::int32_t index);
    void SetupGameData();
    void IntroVoice();
    void DoCountDown();
    void DisplayQuestion();
    void CorrectAnswer();
    void InCorrectAnswer();
    void SetNextQuestion();
    void GameOver();
    void RePlay();
    void ToMenu();

    // The race.
    void SetPosition();
    void SetupCharacter(const std::vector<engine::ObjectTemplate>& templates);
    void CloneRival(const std::vector<engine::ObjectTemplate>& templates);
    void MoveRival1();
    void MoveRival2();
    void Correct();

    const QuizToGoal::Data& GetData() const { return data; }
    std::int32_t GetMaxQuestion() const { return static_cast<std::int32_t>(data.questions.size()); }
    std::int32_t GetCurrentIndexQuestion() const { return curQuestionIndex + 1; }
    // The theme's racers are cars.
    bool RacingTheme() const { return data.theme_name == kRacingTrack; }
    // The player, rival 1 and rival 2 have each reached their end point.
    bool Arrived(const engine::GameObject* racer, engine::Vector3 endpoint) const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::IEnumerator CountdownToStart();
    void Stage1();
    void RunStart();
    void Stage3();
    void SetupGoy();
    void Stage4();
    void EndPose(engine::GameObject* racer, bool lost, bool& struck);
    void FixAnimationRotate();
    void Step(engine::GameObject* rival, bool& stepped, engine::Vector3& target);
    void PlayMoveForward();

    std::function<void()> gameOver_;
    bool runStarted_ = false;
    bool playerPosed_ = false; // the player has struck its end pose
};
