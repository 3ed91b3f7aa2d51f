#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/TileMap.h"
#include "games/maze/arrow_path/Unit.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2Int.h"

#include <string>
#include <vector>

namespace maze_testing {

// The arrow path game played from a lesson of the learning path against the
// loopback server: the lesson's one game is the set "s1" of `games`, its
// pictures are made on request, and the arrows are pressed by taps through
// the engine's input with the clock stepped.
class SequenceFixture : public cards_testing::FrameFixture {
public:
    static ArrowPath::SPGameManager& Manager();
    static ArrowPath::SPUIGameManager& Screen();
    static ArrowPath::TileMap& Map();
    static ArrowPath::Unit& Unit();
    static engine::GameObject& Named(const std::string& path);
    // The vehicle's tile, and the round's item's.
    static engine::Vector2Int VehicleTile();
    static engine::Vector2Int ItemTile();
    static bool FreeTile(engine::Vector2Int tile);

protected:
    SequenceFixture();

    // One item as the content writes it: its word, its sentence and its scale text.
    std::string Item(const std::string& word, const std::string& sentence = "", const std::string& scale = "") const;
    // The set s1 of the items (a JSON list without brackets) with the control, theme and difficulty.
    void PlaySet(const std::string& items, const std::string& control, int theme, int difficulty,
                 const std::string& extra = "");
    // Four items: cat, dog, bird and apple.
    std::string FourItems() const;

    // Opens the lesson and waits until the set-up is done and the introduction is over.
    void AwaitStartPopup();
    // Presses the start popup's button and waits for the first board.
    void StartRounds();
    // Both.
    void StartSequence();

    // The arrow names ("Up", "Down", "Left", "Right") of the steps from `from` along the tiles.
    static std::vector<std::string> Arrows(engine::Vector2Int from, const std::vector<engine::Vector2Int>& tiles);
    // The arrows of the round's shortest way to its item.
    static std::vector<std::string> ArrowsToItem();
    // The name of the arrow from one tile to its neighbour.
    static std::string ArrowBetween(engine::Vector2Int from, engine::Vector2Int to);

    // Taps an arrow button and waits until the buttons take touches again (STACK: the ghost
    // has arrived; DIRECTION: the move has answered) or, with `settle` false, not at all.
    void Press(const std::string& arrow, bool settle = true);
    void PressStart();
    void PressReset();
    // Queues the arrows and runs them (STACK), or presses them one by one (DIRECTION).
    void Drive(const std::vector<std::string>& arrows);
    // Plays the round on screen to its item and waits for the next round's board (or the end).
    void PlayRound();

    // The texts of the counter and of the shown direction pictures.
    static std::string Counter();
    static std::size_t DirectionPictures();
    static std::size_t Markers();
};

} // namespace maze_testing
