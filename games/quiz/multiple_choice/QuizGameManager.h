#pragma once
#include "games/quiz/multiple_choice/QuizData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace Quiz {

class ChoiceScript;
class Progress;
class QuizGameUI;

// The quiz scene's manager: it plays one set round by round. Each round
// downloads its own pictures (releasing the previous round's), picks the
// round's layout once they are in and hands the question to the screen; the
// first round's pictures come in before the introduction and the countdown.
// It judges the answers, keeps the score and ends on the result screen, whose
// button ends the game.
class QuizGameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "QUIZ";
    static constexpr const char* kDestroyedLog = "***Panel is Destroyed***";

    // Set in the scene.
    float SpeedCount = 50.0f; // the result counters' speed, percent points per second
    engine::Ref<QuizGameUI> quizUI;
    engine::Ref<Progress> progressBar;
    engine::Ref<ChoiceScript> choiceScript; // its colours only
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> alphaIntroPanel;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Text> quizScoreText;
    engine::Ref<engine::Text> pronounScoreText;
    engine::Ref<engine::Text> quizScoreMin;
    engine::Ref<engine::Text> pronounWord;
    engine::Ref<engine::Text> encouragementText;
    float delay = 0.02f;                                     // seconds per typed character of the encouragement
    std::vector<std::shared_ptr<engine::Sprite>> drLorraImg; // the low, middle and high emoji
    engine::Ref<engine::Image> emojiImage;
    engine::Ref<engine::GameObject> emoji;
    engine::Ref<engine::GameObject> dovo;
    engine::Ref<engine::GameObject> btnBottom;
    engine::Ref<engine::RectTransform> listenScorePanel;
    engine::Ref<engine::GameObject> pronounScorePanel;
    std::shared_ptr<engine::AudioClip> victory;
    std::shared_ptr<engine::AudioClip> soundResult;

    // The game's state.
    QuestionFrom gameData;
    std::string gameID;
    float answerIsCorrect = 0.0f;
    float pronounScore = 0.0f;
    float correctRate = 0.0f;
    float pronounciationRate = 0.0f;
    std::int32_t round = 0;
    bool IsLoadQuestionFailed = false;
    bool IsLoadChoiceFailed = false;
    std::shared_ptr<engine::Sprite> mQuestionImage;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteChoice;
    std::int32_t current_type = -1;
    float quizScoreCount = 0.0f;
    float pronounScoreCount = 0.0f;
    std::string tempEncouragementText;
    std::string displayText;
    std::shared_ptr<engine::AudioClip> introVoice;
    bool isStartGame = true;

    // Plays `set` (the set of `id`); `gameOver` runs when the result screen is left.
    void Play(QuestionFrom set, std::string id, std::function<void()> gameOver);

    void DownLoad();
    void DownLoadSuccess();
    void PrePareData();
    void TextWarningDownLoadFailed();
    void Intro();
    void EndIntro();
    // Judges the round: the tapped choice's index as text, or none for a spoken answer.
    bool Answer(const std::optional<std::string>& answered);
    void ClearAnswerAndChoice();
    void EndCondition();
    void Encouragement();
    void GameOver();

    std::int32_t GetAnswerIndex() const;
    std::int32_t GetCurrentType() const { return current_type; }
    const Question& CurrentQuestion() const;

    // The encouragement's band of a choice rate: 0 (30 or less), 1 (to 60), 2 (above, or no rate).
    static std::size_t Band(float rate);
    static std::string EncouragementFor(std::size_t band, bool chinese);

protected:
    void Start() override;

private:
    void RequestPictures();
    void QuestionArrived(std::shared_ptr<engine::Sprite> picture);
    void ChoiceArrived(std::shared_ptr<engine::Sprite> picture);
    void ReleasePrevious();
    void PlayIntroClip(std::shared_ptr<engine::AudioClip> clip);
    engine::IEnumerator WaitIntro(float seconds);
    engine::IEnumerator ResultProgress();
    engine::IEnumerator Count(float& count, float rate, engine::Ref<engine::Text> text, float pulse);
    engine::IEnumerator ShowText();

    std::function<void()> gameOver_;
};

} // namespace Quiz
