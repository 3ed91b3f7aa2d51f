#pragma once
#include "tests/activities/cards/CardGameFixture.h"

#include "games/quiz/word_walk/GameReady.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/SetupRoom.h"
#include "games/quiz/word_walk/WordWalkManager.h"

#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace word_walk_testing {

// The word walk against the loopback server: a lesson's game "ww" over the
// questions of `games["ww"]`, or free play drawing from the categories the
// server lists (each category's questions are `games[<category_id>]`).
// Results the race saves are recorded by the server.
class WordWalkFixture : public cards_testing::CardGameFixture {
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

    // Free play over `questions` (a JSON list) with the picker's character, to the first board.
    void RaceTo(const std::string& questions);
    // Steps until the current question's board is open and takes input.
    void AwaitBoard();
    // The screen point of card `index` of the board.
    static engine::Vector2 CardPoint(std::int32_t index);
    // A finger on the screen: down at a point, held `seconds`, up.
    void TapAt(engine::Vector2 point, float seconds = 0.0f);
    void TapCard(std::int32_t index, float seconds = 0.0f) { TapAt(CardPoint(index), seconds); }
    // A finger down on card `from`, moved over the board to card `to`'s place, up.
    void DragCard(std::int32_t from, std::int32_t to);

    static WordWalk::WordWalkManager& Manager();
    static WordWalk::MovementController& Track();
    // The "result" field of every game/result form the server received.
    std::vector<std::string> SavedResults() const;

    std::string categories = R"([{"category_id":"colours","category":"Colours","category_img":""}])";
};

} // namespace word_walk_testing
