#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace e2e {
namespace {

// A screen point in pixels, origin bottom left. The match scene lays out 1280 x 720 units on the
// run's 1920 x 1080 screen, a world unit being 108 pixels.
struct Point {
    float x;
    float y;
};

std::string Step(const std::string& when, const std::string& what, const std::vector<Point>& points) {
    std::ostringstream line;
    line << when << ' ' << what;
    for (const Point& p : points) line << ' ' << p.x << ' ' << p.y;
    line << '\n';
    return line.str();
}

// Long enough for a found pair to fly to its slot (about 1.9 s), in which further taps are dropped.
const std::string kBetweenTries = "+2";

// The eight places of the memory-pair board: five cards on the upper row, three below. The
// colours are dealt to the cards at random and the cards to the places at random, so the script
// knows neither; it taps places, not card paths, as the cards are covered by the coin panel once
// the last pair is found (a path step would then wait for ever); the taps left over then land on
// the panel's cover, away from its button.
const std::vector<Point> kPairPlaces = {{345.6f, 799.2f},  {652.8f, 799.2f}, {960.0f, 799.2f}, {1267.2f, 799.2f},
                                        {1574.4f, 799.2f}, {345.6f, 453.6f}, {652.8f, 453.6f}, {960.0f, 453.6f}};

// Before the guide's finger shows on Card0 the faces are shown, shuffled and closed and every tap
// is dropped; then only Card0, the card under the finger, takes the first tap. After it, each
// place in turn is tapped before, between and after every later place. A tap on a found card or
// on the open card itself changes nothing, so whichever card is open when a round starts, the
// round's card meets each card still face down and is found by the round's end: after the
// seventh round every pair is found, some of them by wrong tries on the way, as a child's.
std::string PlayEveryPair() {
    std::string script = "0 tap GroupItem(Clone)/CellItem(Clone)\n"
                         "+0 wait MatchCanvas/MatchGame/CardBoard/MCBoard/Card0/Finger\n"
                         "+0 tap MatchCanvas/MatchGame/CardBoard/MCBoard/Card0\n";
    for (std::size_t round = 0; round + 1 < kPairPlaces.size(); ++round) {
        for (std::size_t later = round + 1; later < kPairPlaces.size(); ++later)
            script +=
                Step(kBetweenTries, "tap", {kPairPlaces[round]}) + Step(kBetweenTries, "tap", {kPairPlaces[later]});
        script += Step(kBetweenTries, "tap", {kPairPlaces[round]});
    }
    return script;
}

// The connect-node board: three pets down each half. A pet is joined when its picture is let go
// between 1.25 and 3 world units from its partner's, so each drag ends two units (216 pixels)
// short of the right-hand tile. Every left pet is dragged to every right one in turn: a wrong
// partner slides back, a joined pet no longer moves.
const std::vector<Point> kLeftNodes = {{480.0f, 936.0f}, {480.0f, 648.0f}, {480.0f, 360.0f}};
const std::vector<Point> kRightNodes = {{1440.0f, 936.0f}, {1440.0f, 648.0f}, {1440.0f, 360.0f}};
constexpr float kShortOfPartner = 216.0f;

// Drags start once the hint finger on the first tile has shown for its three seconds.
std::string ConnectEveryNode() {
    std::string script = "0 tap GroupItem(Clone)/CellItem(Clone)\n"
                         "+0 wait MatchCanvas/MatchGame/CardBoard/BoardLeft/MainCard-0:/Finger\n"
                         "+3.5 wait MatchCanvas/MatchGame\n";
    for (const Point& from : kLeftNodes)
        for (const Point& to : kRightNodes)
            script += Step(kBetweenTries, "drag", {from, {to.x - kShortOfPartner, to.y}});
    return script;
}

// The coins of the finished game are collected and the repeat popup goes on to the next cell.
constexpr const char* kCollectAndGoOn = "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n"
                                        "+0 tap CanvasCoin(Clone)/RepeatPopup(Clone)/HomeNext\n";

struct MatchCase {
    const char* type;
    const char* cell;
    const char* content;                                    // the content set's request
    std::string play;                                       // the script up to the game's end
    std::vector<std::pair<std::string, std::size_t>> lines; // a log line's text and how often it comes
};

// The memory-pair and connect-node cells of the sample home page open the match scene in the app
// process, which reads the stand-in's own content set into its board: the four colour pairs, and
// the three pets in each column. (The card record of these games shared its name with the
// playground's card, and the app ran one's code on the other's layout: the pairs were refused as
// an odd list, the connect-node board crashed.) The child plays the board to its end through
// taps and drags alone: the game ends once, its coins are collected, the cell is stored as
// played and the repeat popup opens the next cell, the video lesson "Watch: Colours".
TEST(MatchRun, TheMatchCellsOfTheHomePageArePlayedFromTheContentToTheNextCell) {
    const std::vector<MatchCase> cases = {
        {"MC",
         "cell-30",
         "/api/game?game_type=MC&game_id=colour-pairs",
         PlayEveryPair(),
         {{"info Cards :4", 1}, {"[TTS] Speak 'Find the pairs'", 1}}},
        {"CN",
         "cell-27",
         "/api/game?game_type=CN&game_id=pet-nodes",
         ConnectEveryNode(),
         {{"info CreateCard:MatchConnectNode:", 3},
          {"info CreateCard:", 6},
          {"[TTS] Speak 'Connect the pets'", 1},
          {"[TTS] Speak 'cat'", 1},
          {"[TTS] Speak 'dog'", 1},
          {"[TTS] Speak 'bird'", 1}}},
    };
    for (const MatchCase& c : cases) {
        AppRun run;
        run.Override("homepage_topic", HomeWithCellFirst(c.type));
        run.SignInDemoAccount();
        const std::string input = run.WriteFile("play.txt", c.play + kCollectAndGoOn).string();
        const auto result = run.Run({"--input", input, "--seconds", "200"});
        ASSERT_EQ(result.status, 0) << c.type << "\n" << result.log;
        EXPECT_EQ(LinesWith(result.log, "LoadScene:MatchGame").size(), 1u) << c.type << "\n" << result.log;
        EXPECT_NE(result.log.find(std::string("SendWebRequest 'GET' uri :") + run.Origin() + c.content),
                  std::string::npos)
            << c.type << "\n"
            << result.log;
        for (const auto& [text, count] : c.lines)
            EXPECT_EQ(LinesWith(result.log, text).size(), count) << c.type << ": " << text << "\n" << result.log;
        EXPECT_TRUE(LinesWith(result.log, "Odd or empty card list").empty()) << c.type << "\n" << result.log;

        // The end, then the coins, then the next cell.
        const std::size_t end = result.log.find("info Event End");
        ASSERT_NE(end, std::string::npos) << c.type << "\n" << result.log;
        EXPECT_EQ(LinesWith(result.log, "info Event End").size(), 1u) << c.type << "\n" << result.log;
        const std::string after = result.log.substr(end);
        const std::size_t coins = after.find("on NextButton");
        ASSERT_NE(coins, std::string::npos) << c.type << "\n" << result.log;
        EXPECT_NE(after.find("SendWebRequest 'POST' uri :" + run.Origin() + "/api/reward/child", coins),
                  std::string::npos)
            << c.type << "\n"
            << result.log;
        const std::size_t next = after.find("on HomeNext", coins);
        ASSERT_NE(next, std::string::npos) << c.type << "\n" << result.log;
        EXPECT_NE(after.find("LoadScene:MovieGame", next), std::string::npos) << c.type << "\n" << result.log;
        EXPECT_NE(result.log.find(std::string("\"played_home_cell_datas\":[\"") + c.cell + "\"]"), std::string::npos)
            << c.type << "\n"
            << result.log;
    }
}

} // namespace
} // namespace e2e
