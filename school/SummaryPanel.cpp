/*
 * Shows the result of a practice as three percentages that count up together, plus a list of word
 * scores. Setup clears the objects of the previous display, finds the student's best score in the
 * report, makes the word items and starts the count. One progress value from 0 to 1 drives
 * ShowScores, so all texts and bars reach their ends at the same moment. The active list records
 * what was made, and derived panels may add to it.
 */
#include "school/SummaryPanel.h"

#include "dictionary/DicScorePercent.h"
#include "foundation/utility/Tween.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <optional>
#include <utility>

namespace WEXA {

namespace {

// A percentage written as decimal text; 0 when it is no number.
float Decimal(const std::string& text) {
    const std::optional<float> value = engine::TryParseFloat(text);
    // NaN is turned into 0 as well, because Percent casts to int and that cast is undefined for
    // NaN.
    return value && !std::isnan(*value) ? *value : 0.0f;
}

// Cuts off the fraction instead of rounding: 87.6 becomes "87%".
std::string Percent(float value) { return std::to_string(static_cast<int>(value)) + "%"; }

} // namespace

void WordItem::Setup(const std::string& txt, int percent) {
    if (txtPhone) txtPhone->text(txt);
    if (dicScorePercent) dicScorePercent->AddPercent(static_cast<float>(percent), nullptr);
}

void SummaryPanel::Setup(const StudentAssignment& assignment, const std::string& student_id,
                         const ScoreData& scoreData) {
    // Runs before ProcessWord, which adds the new items to the same list. An entry may already be
    // empty if its object went away earlier.
    for (const auto& object : active)
        if (object) engine::Object::Destroy(object.get());
    active.clear();
    const float best = CalculateBestScore(student_id, scoreData);
    engine::Debug::Log("[Summary] score " + std::to_string(assignment.score) + ", best " + Percent(best) +
                       ", average " + Percent(Decimal(scoreData.averageScore)) + ", " +
                       std::to_string(assignment.phonicsRecords.size()) + " words");
    ProcessWord(assignment.phonicsRecords);
    UpdateScoreUI(static_cast<float>(assignment.score), best, scoreData);
}

float SummaryPanel::CalculateBestScore(const std::string& student_id, const ScoreData& scoreData) {
    for (const RankData& entry : scoreData.rank)
        if (entry.student_id == student_id) return Decimal(entry.score);
    return 0.0f;
}

void SummaryPanel::ProcessWord(const std::vector<PhonicsRecord>& phonicsRecords) {
    // Without a template or a parent the words are left out, while the scores still show.
    if (!wordItemPf || !wordList) return;
    for (const PhonicsRecord& record : phonicsRecords) {
        engine::GameObject* shown = engine::Object::Instantiate(wordItemPf, wordList.get());
        shown->SetActive(true);
        if (auto* item = shown->GetComponent<WordItem>()) item->Setup(record.text, record.score);
        active.emplace_back(shown);
    }
}

void SummaryPanel::UpdateScoreUI(float currentScore, float bestScore, const ScoreData& scoreData) {
    const float average = Decimal(scoreData.averageScore);
    // Puts the display at zero at once, so numbers from an earlier attempt are not seen before the
    // first step of the count.
    ShowScores(0.0f, currentScore, bestScore, average);
    auto count = [this, currentScore, bestScore, average](float p) { ShowScores(p, currentScore, bestScore, average); };
    Quor::Tween::Float(engine::BindTo(this, std::move(count)), 0.0f, 1.0f, duration, 0.0f, EasingType::Linear, nullptr);
}

void SummaryPanel::ShowScores(float p, float currentScore, float bestScore, float average) {
    if (piScoreText) piScoreText->text(Percent(currentScore * p));
    // Scores run from 0 to 100, fills and sliders from 0 to 1. With scores 80, 60 and 70 at p =
    // 0.5 the texts read 40%, 30% and 35%, and the bars stand at 0.4, 0.3 and 0.35.
    if (fillScoreImg) fillScoreImg->fillAmount(currentScore * p / 100.0f);
    if (scoreSlider) scoreSlider->value(bestScore * p / 100.0f);
    if (scoreText) scoreText->text(Percent(bestScore * p));
    if (averageSlider) averageSlider->value(average * p / 100.0f);
    if (averageText) averageText->text(Percent(average * p));
}

} // namespace WEXA
