#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// One game of the game table as a child reaches it from the home scene with the sample
// curriculum: where it opens, the input that plays it to its end and that leaves it, and
// what its play shows in the log.
struct GameRow {
    std::string type{}; // its game type in the remote configuration
    // The home cell that opens it; empty for a game that the mini-chat tab's story lesson
    // "Pira's town" opens as its activity (`activity`, from 1).
    std::string cell{};
    std::size_t activity = 0;
    // The drags along the home page that bring the cell into view; the first one comes while the
    // page's cells play in, when the home's canvas takes no touches, and moves nothing.
    int scrolls = 0;
    // The words the child says in turn, over and over, from the start (espeak-ng's voice into the
    // microphone); a recording of a few seconds then holds each of them. A step of the scripts
    // below, "<when> say <words>", has the child say other words from then on, and
    // "<when> answer <words>" has the child say them once into the next recording that begins.
    std::string says{};
    std::string begin{}; // the steps that start the opened game's play, before its end or its exit
    std::string play{};  // the steps from there to its end (each line ends in "\n")
    // The path that leaves the game for home: the pause menu's exit, or the game's own back
    // button where it has no pause menu (then the pause button is not tapped).
    std::string exit = "OverlayCanvas(Clone)/UniversalPause/MenuPanel/ExitBtn";
    // Where the exit leads, and an object of it that takes taps once it is shown: the home
    // scene, or the mini-chat's lesson menu for a story lesson's game.
    std::string backScene = "newLearningPath";
    std::string backItem = "GroupItem(Clone)/CellItem(Clone)";
    std::string exitSkip{}; // why the game cannot be left but through its end; empty when it can
    // Its end loads the home scene at once: no coin screen, no repeat popup and no played cell.
    bool endsAtHome = false;
    // Its end loads the office at once, as its exit does: the tour of a story lesson plays free,
    // keeping its quest's progress on the device, with no coins and no story progress.
    bool endsInOffice = false;
    // Its end shows the repeat popup over the game without a coin screen, keeping no played cell
    // (a playground cell's quiz, which the child may play again).
    bool endsAtPopup = false;
    std::vector<std::pair<std::string, std::size_t>> lines{}; // a log text of the play and how often it comes
    // The reward requests of its play: its coins, and what the game pays of its own.
    std::size_t rewards = 1;
    // It pays a reward request for each word the recogniser scores above half (the log's
    // "[ResultStarReward] score <percent>"), in place of `rewards`: some words are heard better
    // than others.
    bool paysRightWords = false;
    std::string skip{}; // why the play cannot be scripted to its end yet; empty when it is
};

// A row in a test's name and its messages: its game type.
inline void PrintTo(const GameRow& row, std::ostream* out) { *out << row.type; }

// The rows, one a game type that a cell or a lesson opens (examples/content/README.md).
const std::vector<GameRow>& GameRows();

// The place of the cell's group among all groups of the home page's topics, which the child's
// game state keeps as its current group; -1 for a cell of no group.
int GroupOf(const std::string& cell);
// The steps that open the row's game from the home scene on its 1920 x 1080 screen: its home cell,
// brought into view along the home page, or the activity of the mini-chat tab's story lesson
// "Pira's town".
std::string OpenFromHome(const GameRow& row);

} // namespace e2e
