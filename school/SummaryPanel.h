#pragma once
#include "school/ScoreData.h"
#include "seams/school/StudentAssignment.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class DicScorePercent;
namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace WEXA {

// One word of a summary: the word and its animated score gauge.
class WordItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> txtPhone;
    engine::Ref<DicScorePercent> dicScorePercent;

    void Setup(const std::string& txt, int percent);
};

// The summary after a practice: this attempt's score, the student's best score in the class
// ranking and the class average, counting up together, and the score of each word.
class SummaryPanel : public engine::MonoBehaviour {
public:
    static constexpr float kDuration = 2.0f;

    // Set in the scene.
    float duration = kDuration;
    engine::Ref<engine::Text> piScoreText;
    engine::Ref<engine::Image> fillScoreImg;
    engine::Ref<engine::Slider> scoreSlider;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Slider> averageSlider;
    engine::Ref<engine::Text> averageText;
    engine::ObjectTemplate wordItemPf;       // a WordItem
    engine::Ref<engine::Transform> wordList; // the word items' parent

    // The objects made for the display shown.
    std::vector<engine::Ref<engine::GameObject>> active;

    // Shows the attempt against the report, in place of the display before.
    virtual void Setup(const StudentAssignment& assignment, const std::string& student_id, const ScoreData& scoreData);
    // The student's score in the ranking (its first line), 0 without a line or a number.
    static float CalculateBestScore(const std::string& student_id, const ScoreData& scoreData);
    void ProcessWord(const std::vector<PhonicsRecord>& phonicsRecords);
    void UpdateScoreUI(float currentScore, float bestScore, const ScoreData& scoreData);

private:
    // The three numbers at progress p of the count.
    void ShowScores(float p, float currentScore, float bestScore, float average);
};

} // namespace WEXA
