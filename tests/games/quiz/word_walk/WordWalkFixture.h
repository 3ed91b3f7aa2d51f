#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/quiz/word_walk/GameReady.h"
#include "games/quiz/word_walk/SetupRoom.h"
#include "games/quiz/word_walk/WordWalkManager.h"

#include <optional>
#include <string>
#include <vector>

namespace word_walk_testing {

// The word walk against the loopback server: a lesson's game "ww" over the
// questions of `games["ww"]`, or free play drawing from the categories the
// server lists (each category's questions are `games[<category_id>]`).
// Results the race saves are recorded by the server.
class WordWalkFixture : public cards_testing::FrameFixture {
protected:
    WordWalkFixture();

    // A question as the content writes it: id, answer type, cards (a JSON list without
    // brackets) and further fields.
    std::string Question(const std::string& id, int answerType, const std::string& cards,
                         const std::string& extra = "") const;
    // A tap question of four picture cards, the first correct, worth 10.
    std::string TapQuestion(const std::string& id, const std::string& extra = "") const;
    // A card: its word, whether it is correct, its order and match key.
    std::string Card(const std::string& word, bool correct, int order = 0, int matchKey = 0) const;
    // A JSON list of `count` tap questions "q1", "q2", ...
    std::string TapQuestions(int count) const;

    // The lesson's game "ww" over the listed ids (a JSON list without brackets), loaded as the switch would.
    void OpenLesson(const std::string& subIds);
    // Free play: the home page's playground opens the scene; the picker shows.
    void OpenFreePlay();
    // Steps through the countdown until the race is on.
    void AwaitRace();
    // Answers the current question right (its correct cards in their order).
    void AnswerRight();

    static WordWalk::WordWalkManager& Manager();
    // The "result" field of every game/result form the server received.
    std::vector<std::string> SavedResults() const;

    std::string categories = R"([{"category_id":"colours","category":"Colours","category_img":""}])";
};

} // namespace word_walk_testing
