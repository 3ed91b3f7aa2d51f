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
// home page first; in a playground run a set drawn from the quiz categories;
// else the games' content-id rule), reads the one set the server answers,
// refuses what cannot be played, and hands the set to the manager, whose
// result screen ends the game.
class QuizGameActivity : public ActivityFrame::GameActivity<QuestionFrom> {
public:
    engine::Ref<QuizGameManager> manager; // set in the scene

    // What in `set` cannot be played, none when it plays.
    static std::optional<std::string> Unplayable(const QuestionFrom& set);
    // The id of a set drawn from `categories`: a random category, then a random set of it;
    // none when the drawn category lists no set or there is no category.
    static std::optional<std::string> DrawSet(const std::vector<QuizGameCategory>& categories);

protected:
    // The quiz has one entry: a second start of the scene's activity asks for nothing.
    bool Opens() const override { return !opened_; }
    void Prepare() override;
    // A playground run asks for its set only once the categories' draw is done.
    bool AsksContent() const override { return !Draws() || drawn_; }
    std::optional<GameData> PlayedGame() const override;
    std::optional<std::vector<QuestionFrom>> ReadSets(const std::string& reply) const override;
    std::optional<std::string> Faulty(const std::vector<QuestionFrom>& sets) const override;
    void Play(std::vector<QuestionFrom> sets) override;
    bool CelebratesEnd() const override { return false; }
    float EndDelay() const override { return 0.0f; }
    void Leave() override;

private:
    static bool IsTopicQuiz();
    // The run plays a set drawn from the quiz categories: a playground run not opened from the home page.
    static bool Draws();
    void Drawn(const std::string& reply);

    bool opened_ = false;
    bool asked_ = false; // the categories were asked for
    bool drawn_ = false; // and their reply has been drawn from
    std::optional<std::string> drawnId_;
};

} // namespace Quiz
