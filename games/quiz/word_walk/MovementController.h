#pragma once
#include "games/quiz/word_walk/QuestionsData.h"
#include "games/quiz/word_walk/WordWalkMessage.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class SubTitleManager;

namespace WordWalk {

class AudioPlayer;
class CardController;
class FieldHandle;
class Player;
class WordWalkManager;

// The race along the track: the four triggers that stage every question, the
// player's run, the field pieces, the parallax clouds, and the camera that
// zooms in before the race and follows the player during it. At every question
// it runs the board: the question in its bubble, spoken, and the picture cards,
// tapped (answer types one to three and match) or dragged into order.
class MovementController : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kTriggers = 4;
    // The zoom camera's field of view before and after the opening zoom.
    static constexpr float kWideView = 60.0f;
    static constexpr float kCloseView = 25.0f;

    engine::Ref<WordWalkManager> manager;         // set in the scene
    engine::Ref<Player> player;                   // set in the scene
    engine::Ref<FieldHandle> fieldHandle;         // set in the scene
    engine::Ref<engine::Camera> MainCamera;       // set in the scene
    engine::Ref<engine::Camera> ZoomingCamera;    // set in the scene
    engine::Ref<engine::Transform> TriggerObject; // set in the scene: the triggers "0" to "3"
    std::vector<float> targetPosX;
    engine::ObjectTemplate BackCloudPrefab;             // set in the scene
    engine::ObjectTemplate FrontCloudPrefab;            // set in the scene
    engine::Ref<engine::Transform> BackCloudTransform;  // set in the scene
    engine::Ref<engine::Transform> FrontCloudTransfrom; // set in the scene
    std::int32_t cloudGroup = 2;
    float CloudSpeed = 0.25f;
    float MaxSpeed = 1.0f;
    float ZoomingTime = 5.0f;
    float movementSpeed = 0.0f;
    float acceleration = 1.0f;
    bool isRun = false;
    bool IsDecelerating = false;
    std::vector<engine::Ref<engine::Transform>> back;
    std::vector<engine::Ref<engine::Transform>> front;
    engine::Vector3 cloudPosition;
    float monsterClonePosX = 0.0f;
    const QuestionsData* currectQuestions = nullptr;

    // The question board.
    AnswerType answerType = AnswerType::one;
    bool IsCanDrag = false;
    std::vector<std::int32_t> answerOrder;      // target slot of every card, by card index
    engine::ObjectTemplate CardPrefab;          // set in the scene
    engine::Ref<engine::Transform> parentCards; // set in the scene
    float CardSpace = 0.1f;
    engine::Ref<engine::RectTransform> Bubble;                // set in the scene
    engine::Ref<engine::Image> QuestionImage;                 // set in the scene
    engine::Ref<engine::Text> QuestionText;                   // set in the scene
    engine::Ref<engine::Animator> guide;                      // set in the scene
    engine::Ref<engine::Button> replayQuestionBut;            // set in the scene
    engine::Ref<engine::RectTransform> replayQuestionButRect; // set in the scene
    engine::Vector2 replayShownPos;                           // taken at the race's start
    engine::Vector2 replayHiddenPos;
    engine::Ref<engine::Text> scoreText;                       // set in the scene
    engine::Ref<engine::RectTransform> particlesTransform;     // set in the scene
    std::vector<engine::Ref<engine::Image>> clickingParticles; // set in the scene: the burst's three images
    engine::Ref<engine::Image> correctSign;                    // set in the scene
    engine::Ref<engine::Image> wrongSign;                      // set in the scene
    engine::Vector3 BulletPosition;
    std::int32_t sourceCard = -1;
    std::int32_t destinationCard = -1;
    bool OnMouseDown = false;
    bool isBlocking = false;
    float HoldMouseTime = 0.0f;
    float HoldMouseTimeCap = 1.0f;
    bool IsRealTimeSwapping = true;
    bool IsFreePosition = false;
    bool isCurrentQuestionEnd = false;
    bool isGameWin = false;
    QuestionStatus CardState = QuestionStatus::Wait;
    float musicVolumeQuestion = 0.01f;
    float musicVolumeNormal = 1.0f;
    bool isPlayedBgm = false;

    // The monster battle.
    engine::Ref<AudioPlayer> audioPlayer;        // set in the scene
    std::vector<engine::ObjectTemplate> Monster; // set in the scene
    engine::Ref<engine::Transform> MonsterField; // set in the scene
    std::int32_t monsterIndex = 0;
    std::vector<std::int32_t> firstEncounter; // templates met in this scene
    engine::ObjectTemplate Bullet;            // set in the scene: children loaded, flying, hit
    engine::Ref<engine::GameObject> currentBullet;
    float hitTime = 0.5f;                                   // set in the scene
    std::shared_ptr<engine::Material> TransparencyMaterial; // set in the scene

    // Shows mascot `index` and plays "Select".
    void SetActiveSelectedCharacter(std::int32_t index);
    // True: the opening zoom onto the player; false: back to the race camera.
    void SetZoomCamera(bool zoomIn);
    // The race is on: the zoom goes back and the first question is asked for.
    void SetStartGame();
    // Asks for the question at the race's index: the next run, or the race's end.
    void RequestNextQuestion();
    void CallbackRequestQuestion(bool hasNext, const QuestionsData* question);
    // The actions of the digits in a trigger's name.
    void OnTrigger(const std::string& name);
    void SetTargetToNextPosition(engine::Transform& trigger, std::size_t digit);
    void AttachCameraToPlayer();
    void ReleaseMainCameraFromPlayer();
    void SetSpeedToMax() { movementSpeed = MaxSpeed; }
    void SetDefaultPosMonster(float fieldDistance) { monsterClonePosX = fieldDistance * 0.5f; }
    float FieldDistance() const;

    // The board: the cards' holder shown (with the guide, the spoken question and the
    // monster's first sound) or hidden.
    void SetActivateCards(bool active);
    void SetQuestion(const QuestionsData& question);
    // Speaks the question and moves its bubble in and out.
    void DoHint();
    void OnClickReplayQuestionButton();
    void ShowGuide(AnswerType type);
    void HideGuide();
    void ShowReplay(bool show);
    void CloneCard(const std::vector<QuestionsData::Answers>& answers);
    void DestroyCards();
    std::vector<CardController*> Cards() const;
    // A card pressed and released (its presses count while the race runs and input is open).
    void PressCard(CardController& card);
    void ReleaseCard(CardController& card);
    // Swaps the home positions of the held card and the card under the pointer.
    void SetToSwap();
    void SetRayCastHitToSwap();
    void SentAnswer(CardController& card);
    void CallbackSendAnswer(QuestionStatus status);
    void GameWinCallback();
    // The points pop up, rising; hidden, they sink back and shrink away.
    void ShowScore(std::int32_t points);
    void HideScore();
    // The burst's images grow one after the other at a screen point and fade.
    void ShowClickEffect(engine::Vector2 screenPoint);
    // Fades the game's music to `volume` over `duration` seconds (0 counts as 1).
    void FadeVolume(float volume, float duration);
    // A monster of a random template ahead on the track.
    void CloneMonster();
    void DestroyOldMonster();
    engine::GameObject* CurrentMonster() const;
    void SetMonsterInteractable(bool interactable);
    void SetMonsterAttack();
    void MonsterPlaySoundEffect(const std::string& eventName);
    // The question again, as the replay button and a tap on the monster ask.
    void SetupQuestionBoard() { OnClickReplayQuestionButton(); }
    void CloneBullet();
    // The mascot's attack animation fires: the loaded bullet flies to the monster.
    void AnimationShoot();
    // After the mascot's attack or lose turn: the next question after a win, another try after a loss.
    void OnResultAnimationEnd();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Transform* Trigger(std::size_t digit) const;
    void MakeClouds(const engine::ObjectTemplate& cloud, engine::Transform* holder);
    void MoveClouds();
    engine::IEnumerator Zoom(bool zoomIn);
    CardController* Card(std::int32_t index) const;
    engine::IEnumerator CheckOrdering();
    void SubmitInOrder();
    engine::IEnumerator RestoreMusicAfter(float seconds, engine::Ref<SubTitleManager> line);
    engine::IEnumerator BubbleMotion();
    engine::IEnumerator PopSign(engine::Image* sign);
    engine::IEnumerator WinAfterDelay();
    engine::IEnumerator Fade(float volume, float duration);
    void CountHold();
    void Speak(const QuestionsData& question);
    void PlayMusic(const QuestionsData& question);
    engine::IEnumerator ReloadSound();
    engine::IEnumerator Shoot(engine::Ref<engine::GameObject> bullet, engine::Ref<engine::GameObject> monster);
    engine::IEnumerator FadeAway(engine::Ref<engine::GameObject> monster);
    void PlaceReplay();
    engine::IEnumerator SlideReplay(bool show);
    engine::IEnumerator MoveScore(bool show);
    engine::IEnumerator Burst();

    engine::Coroutine volumeCoroutine;
    engine::Coroutine replayCoroutine;
    engine::Coroutine scoreCoroutine;
    engine::Coroutine burstCoroutine;
    float scoreHomeY = 0.0f;
};

} // namespace WordWalk
