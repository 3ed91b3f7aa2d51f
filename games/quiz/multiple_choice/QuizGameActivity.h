#pragma once
#include "games/quiz/multiple_choice/QuizData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Quiz {

class QuizGameManager;

// The quiz scene's activity: it names the set to play (a topic quiz of the
// home page first, else the games' content-id rule), reads the one set the
// server answers, refuses what cannot be played, and hands the set to the
// manager, whose result screen ends the game.
class QuizGameActivity : public ActivityFrame::GameActivity<QuestionFrom> {
public:
    engine::Ref<QuizGameManager> manager; // set in the scene

    // What in `set` cannot be played, none when it plays.
    static std::optional<std::string> Unplayable(const QuestionFrom& set);

protected:
    // The quiz has one entry: a second start of the scene's activity asks for nothing.
    bool Opens() const override { return !opened_; }
    void Prepare() override { opened_ = true; }
    std::optional<GameData> PlayedGame() const override;
    std::optional<std::vector<QuestionFrom>> ReadSets(const std::string& reply) const override;
    std::optional<std::string> Faulty(const std::vector<QuestionFrom>& sets) const override;
    void Play(std::vector<QuestionFrom> sets) override;
    bool CelebratesEnd() const override { return false; }
    float EndDelay() const override { return 0.0f; }
    void Leave() override;

private:
    static bool IsTopicQuiz();

    bool opened_ = false;
};

} // namespace Quiz
