#pragma once
#include "games/quiz/competitive/QuizGameCompetitiveData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace QuizGameCompetitive2 {

class TimerCompetitive;
class UIManager;

// The race of the competitive quiz, placed into the menu's scene once the opponents are drawn:
// it names the quiz set (the menu's competition's, or the topic quiz's, the home cell's or a
// one-click run's), keeps its spoken questions, sets up the players, counts down 3-2-1 and
// starts the clock, then shows the questions one by one, each once its picture is in. A
// question without a picture is skipped; a picture that fails leaves the race to the clock.
class QuizGameCompetitiveManager : public ActivityFrame::GameActivity<QuizGameCompetitiveData::QuestionFrom> {
public:
    static constexpr const char* kGameKey = "QUIZ";

    // Set on the panel.
    engine::Ref<TimerCompetitive> timer;
    engine::Ref<UIManager> quizUI;

    QuizGameCompetitiveData::QuestionFrom gameData;
    std::string gameID;
    std::shared_ptr<engine::Sprite> QuestionImage;
    std::int32_t round = 0;
    std::int32_t current_type = -1;
    bool IsLoadQuestionFailed = false;
    bool IsLoadChoiceFailed = false;

    // The spoken questions of `set`, in order.
    static void CutQuestionType(QuizGameCompetitiveData::QuestionFrom& set);

    void DownLoad();
    void DownLoadSuccess();
    void PrePareData();
    void NextQuestion();
    void PrepareToNextQuestion();

protected:
    void Start() override;
    // The race has one entry: a second start of the activity asks for nothing.
    bool Opens() const override { return !opened_; }
    void Prepare() override { opened_ = true; }
    std::optional<GameData> PlayedGame() const override;
    std::optional<std::vector<QuizGameCompetitiveData::QuestionFrom>> ReadSets(const std::string& reply) const override;
    std::optional<std::string> Faulty(const std::vector<QuizGameCompetitiveData::QuestionFrom>& sets) const override;
    void Play(std::vector<QuizGameCompetitiveData::QuestionFrom> sets) override;
    // The race ends on its result table, whose button reloads the menu.
    bool CelebratesEnd() const override { return false; }
    float EndDelay() const override { return 0.0f; }
    void Leave() override {}

private:
    void Begin();
    bool opened_ = false;
    void ReleasePrevious();
};

} // namespace QuizGameCompetitive2
