#pragma once
#include "games/quiz/competitive/QuizGameCompetitiveData.h"

#include "speech/recognition/VerificationResponse.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
class Transform;
} // namespace engine

class ScoreObject;
class SttButton;

namespace QuizGameCompetitive2 {

using TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse;

class GroupWordData;
class PlayerData;
class QuizGameCompetitiveManager;
class SetDataTypeStt;
class TimerCompetitive;

// The race's screen: the child's card and the opponents' cards with their score bars, the
// question with its answer's words and letters, the play and speak buttons, each word's score,
// and the result table once the race ends.
class UIManager : public engine::MonoBehaviour {
public:
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kRowTint{0.8588f, 0.9294f, 0.9608f, 1.0f};
    static constexpr float kGoodWord = 60.0f;
    static constexpr const char* kStarPopup = "Popups/RewardStar";

    // Set on the panel.
    engine::Ref<QuizGameCompetitiveManager> quizManager;
    engine::Ref<TimerCompetitive> timer;
    engine::Ref<PlayerData> player;
    std::vector<engine::Ref<PlayerData>> rivalList;
    engine::Ref<engine::Button> playButton;
    engine::Ref<SttButton> SpeakButton;
    engine::Ref<engine::RectTransform> sttBtnRect;
    engine::Vector2 savePos{};
    engine::Vector2 MicOffest{};
    bool isShowBtn = false;
    engine::Ref<SetDataTypeStt> clonePanelStt;
    engine::ObjectTemplate groupwordClone;
    engine::Ref<engine::Transform> groupwordParent;
    engine::ObjectTemplate wordCloneEng;
    std::vector<engine::Ref<GroupWordData>> groupWordDataList;
    engine::ObjectTemplate scoreClone;
    engine::Ref<engine::Transform> scoreParent;
    engine::Ref<ScoreObject> currentScoreObj;
    engine::ObjectTemplate questionLineUIClone;
    engine::Ref<engine::Transform> questionLineParent;
    engine::ObjectTemplate rivalClone;
    engine::Ref<engine::Transform> rivalParent;
    engine::ObjectTemplate playerScoreClone;
    engine::Ref<engine::Transform> playerScoreParent;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Button> returnButton;
    engine::Ref<engine::GameObject> celebrate;
    std::shared_ptr<engine::AudioClip> celebrateSound;
    std::shared_ptr<engine::AudioClip> micpopup;
    std::shared_ptr<engine::AudioClip> correct;
    std::shared_ptr<engine::AudioClip> incorrect;
    engine::Ref<engine::GameObject> scrollViewEng;
    engine::Ref<engine::GameObject> starPopup;

    std::string compareWord;
    float Percent = 0.0f;
    std::int32_t quizIndex = 0;
    std::int32_t questionCount = 0;

    void SetUpPlayerAndRival(std::int32_t questioncount);
    void AutoScoring(std::int32_t questionCount);
    void NewSetQuestion(const QuizGameCompetitiveData::Question& question, std::int32_t round);
    void SetButton(bool enable);
    void StartMicGame(std::int32_t round);
    void Speak();
    void ShowBtn() { MovePlayButton(false); }
    void HideBtn();
    void MovePlayButton(bool isShow);
    void OnSpeakEvent(const std::vector<std::string>& texts);
    void RecordScore(const std::optional<VerificationResponse>& res);
    void ClearWordBreakdown();
    void OnTimeup();
    // The result table and the saved score; once a race, whichever end comes first.
    void ShowResultPanel();
    void CalculateScore();
    void CorrectAnswer();
    void InCorrectAnswer();
    // The card's bar moves smoothly to `targetValue`.
    void MoveBar(PlayerData& card, float targetValue);

    // A question's share of the 100 points: 100 over the questions, in whole numbers (0 for none).
    std::int32_t Share() const { return questionCount > 0 ? 100 / questionCount : 0; }
    bool ResultShown() const { return resultShown_; }

    // The expected answer's words (split at blanks and hyphens), one group each; two blanks in a
    // row make an empty group.
    static std::vector<std::string> WordGroups(const std::string& answer);
    static std::int32_t CountSpaces(const std::string& input);
    // A word's score as it is shown ("85%", "72.5%").
    static std::string ScoreLabel(double score);
    static engine::Color ScoreColour(double score);
    // The places of the players (the child first) by score, highest first, equal scores in
    // the players' order.
    static std::vector<std::size_t> Ranking(const std::vector<std::int32_t>& scores);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MoveDirection(engine::RectTransform* rect, engine::Vector2 target, bool isShow);
    bool LastQuestion() const { return quizIndex + 1 == questionCount; }
    engine::IEnumerator SmoothSliderCoroutine(engine::Ref<PlayerData> card, float targetValue);
    engine::IEnumerator ScoreUpdate(engine::Ref<engine::Slider> slider, float target,
                                    engine::Ref<engine::Text> scoreText);
    engine::Task<void> SaveAndReturn(std::int32_t score);

    bool resultShown_ = false;
    float childTarget_ = 0.0f; // where the child's bar goes after the last booked answer
};

} // namespace QuizGameCompetitive2
