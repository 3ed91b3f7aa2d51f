#pragma once
#include "activities/cards/swipe/SwipeCard.h"
#include "activities/cards/swipe/SwipeJsonList.h"

#include "foundation/core/Singleton.h"
#include "foundation/utility/EasingType.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class Text;
} // namespace engine
class SwipeCardDisplay;
class SwipeSoundManager;

// The swipe true-or-false game: one card per turn flips face up with a picture,
// the question "Is this <article> <word> ?" is heard, and the child drags the
// card onto the "true" or the "false" zone (or taps a zone). The card's
// animator drives the turn through the events of its clips.
class SwipeManager : public Singleton<SwipeManager>, public engine::AnimationEventReceiver {
public:
    static constexpr float SETUP_TIME_WAIT_ENDGAME = 0.5f;
    static constexpr float SETUP_TIME_WAIT_END_QUIZ = 0.5f;
    static constexpr const char* TITLE_TEXT = "Is this";

    SwipeManager();

    engine::Ref<SwipeSoundManager> swipeSoundManager;         // set in the scene
    engine::Ref<engine::GameObject> blockUI;                  // set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> randomBgImg; // set in the scene
    engine::Ref<engine::Image> bgImg;                         // set in the scene
    engine::Event<> OnEventCompleted;
    bool isTestMode = false; // set in the scene
    bool isDraging = false;
    bool isCorrectDrop = false;
    bool isEndSpeakCorrect = false;
    engine::Ref<engine::Text> titleQuizTxt; // set in the scene
    engine::Ref<SwipeCardDisplay> dragObj;  // set in the scene
    std::vector<SwipeCard> swipeQuizDisplayList;
    std::int32_t countQuiz = 0;
    engine::Ref<engine::Animator> swipeAnimator; // set in the scene
    engine::Vector2 centerRectPosition;          // the card's home, taken before the first frame
    engine::Ref<engine::Image> back_card;        // set in the scene
    engine::Ref<engine::Image> front_card;       // set in the scene
    std::shared_ptr<engine::Sprite> default_back_card;
    std::shared_ptr<engine::Sprite> default_front_card;
    EasingType easing = EasingType::EaseOutBounce;
    float speedAnim = 0.4f;
    engine::Ref<engine::ParticleSystem> correctFx; // set in the scene
    engine::Ref<engine::GameObject> cardDrag;      // set in the scene
    engine::Ref<engine::GameObject> correctObj;    // set in the scene
    engine::Ref<engine::GameObject> wrongObj;      // set in the scene
    engine::Ref<engine::GameObject> fingerObj;     // set in the scene
    bool isFingered = false;
    bool sfxStart = false;
    bool isFliped = false;
    bool checkEvent = false;

    std::int32_t CountQuiz() const { return countQuiz; }
    void CountQuiz(std::int32_t value) { countQuiz = value; }
    bool InArea() const { return inArea; }
    void InArea(bool value) { inArea = value; }
    bool IsEndSpeakCorrect() const { return isEndSpeakCorrect; }
    void IsEndSpeakCorrect(bool value) { isEndSpeakCorrect = value; }
    bool IsTestMode() const { return isTestMode; }
    bool IsCorrectDrop() const { return isCorrectDrop; }
    void IsCorrectDrop(bool value) { isCorrectDrop = value; }
    bool IsDraging() const { return isDraging; }
    void IsDraging(bool value) { isDraging = value; }
    SwipeCardDisplay* DragObj() const { return dragObj.get(); }
    engine::GameObject* BlockUI() const { return blockUI.get(); }
    bool IsFliped() const { return isFliped; }
    void IsFliped(bool value) { isFliped = value; }

    // Builds the questions of the set and loads its media; the game starts once
    // every picture has answered.
    void LoadDataToObj(const SwipeJsonList& set);
    // Waits for the sounds, then the opening and the introduction.
    void CheckStart(const SwipeJsonList& set);
    void SwipeAfterSpeak();
    void PlayQuiz();

    // Called by the card animator's clips.
    void SetIsFliped();
    void SetFlip();
    void CallBackFromAnim();
    void CallbackFromEventswipeAnimator();

    void CorrectAnswer(bool answer, const std::string& word);
    void WrongAnswer();
    void GoToCenterCard(bool check);
    void CheckGoBackCenterCard();
    void Flip();
    void BackFlip();
    void OutZoneCancelAll();
    void InZoneRightCorrect();
    void InZoneRightWrong();
    void InZoneLeftCorrect();
    void InZoneLeftWrong();
    void EndRound();
    void EndGame();
    void EndActivity();

    // Whether the card takes pointer hits (its canvas group).
    void CardTakesHits(bool takesHits);

protected:
    void Start() override;

private:
    void RandomBackground();
    void LoadFace(const std::string& link, engine::Ref<engine::Image> face, std::shared_ptr<engine::Sprite> fallback);
    void LoadSounds(const std::vector<std::string>& links);
    void PictureAnswered();
    void Introduce(const SwipeJsonList& set);

    bool inArea = false;
    std::int32_t pictureCount = 0;
    bool soundsReady = false;
    bool started = false;
    SwipeJsonList set_;
};
