#include "tests/e2e/GameRows.h"
#include "tests/e2e/AppRun.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace e2e {
namespace {

// A screen point in pixels, origin bottom left, on the run's 1920 x 1080 screen.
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

// A drag through the centres of cells (column, row from 1) of the labyrinth's 4 x 4 maze, a
// fifth of a second a cell: the maze is centred on the screen, whose 1080 pixels hold 7.4 cells.
std::string MazeDrag(const std::vector<std::pair<int, int>>& cells) {
    constexpr float kCell = 1080.0f / 7.4f;
    std::vector<Point> points;
    for (const auto& [x, y] : cells)
        points.push_back(
            {960.0f + (static_cast<float>(x) - 2.5f) * kCell, 540.0f + (static_cast<float>(y) - 2.5f) * kCell});
    std::ostringstream seconds;
    seconds << ' ' << 0.2f * static_cast<float>(cells.size() - 1);
    std::string step = Step("", "drag", points);
    return step.substr(1, step.size() - 2) + seconds.str() + "\n";
}

// The steps so many times over.
std::string Repeat(const std::string& steps, int times) {
    std::string script;
    for (int time = 0; time < times; ++time) script += steps;
    return script;
}

// Each reel of the snap game pulled one piece to the left so many times, slowly enough that it
// keeps no speed to carry it past the next piece, and each pull once the reel has come to rest
// from the last (a reel is judged where it rests, some 2 s after it is let go).
std::string SnapPulls(int times) {
    std::string pulls;
    for (const int y : {750, 540, 330})
        pulls += Repeat("+3 drag 780 " + std::to_string(y) + " 180 " + std::to_string(y) + " 3\n", times);
    return pulls;
}

// The lucky wheel's spinner tapped once its hint shows: it takes taps from then until the spin.
const std::string kSpinWheel = "+0 wait LuckyWheelCanvas/Spinner/Finger\n+0 tap LuckyWheelCanvas/Spinner\n";

// Long enough for a found pair to fly to its slot (about 1.9 s), in which further taps are dropped.
const std::string kBetweenTries = "+2";

// The eight places of the memory-pair board: five cards on the upper row, three below (the
// match scene lays out 1280 x 720 units, a world unit being 108 pixels). The colours are dealt
// to the cards at random and the cards to the places at random, so the script knows neither;
// it taps places, not card paths, as the cards are covered by the coin panel once the last pair
// is found (a path step would then wait for ever); the taps left over then land on the panel's
// cover, away from its button.
const std::vector<Point> kPairPlaces = {{345.6f, 799.2f},  {652.8f, 799.2f}, {960.0f, 799.2f}, {1267.2f, 799.2f},
                                        {1574.4f, 799.2f}, {345.6f, 453.6f}, {652.8f, 453.6f}, {960.0f, 453.6f}};

// Before the guide's finger shows on Card0 the faces are shown, shuffled and closed and every tap
// is dropped; then only Card0, the card under the finger, takes the first tap. After it, each
// place in turn is tapped before, between and after every later place. A tap on a found card or
// on the open card itself changes nothing, so whichever card is open when a round starts, the
// round's card meets each card still face down and is found by the round's end: after the
// seventh round every pair is found, some of them by wrong tries on the way, as a child's.
std::string PlayEveryPair() {
    std::string script = "+0 wait MatchCanvas/MatchGame/CardBoard/MCBoard/Card0/Finger\n"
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
    std::string script = "+0 wait MatchCanvas/MatchGame/CardBoard/BoardLeft/MainCard-0:/Finger\n"
                         "+3.5 wait MatchCanvas/MatchGame\n";
    for (const Point& from : kLeftNodes)
        for (const Point& to : kRightNodes)
            script += Step(kBetweenTries, "drag", {from, {to.x - kShortOfPartner, to.y}});
    return script;
}

// Taps on the answer buttons in the order they are laid out, round after round: a tap while the
// question is still spoken, or while the next set loads, is dropped, a wrong answer only sounds
// wrong, and the taps after the end land on the coin screen's cover.
std::string TapAnswers(const std::vector<Point>& answers, int rounds) {
    std::string script = "+0 wait RectButton(Clone)\n";
    for (int round = 0; round < rounds; ++round)
        for (const Point& answer : answers) script += Step("+1.5", "tap", {answer});
    return script;
}

// The flying game's player swipes up two lanes and down two lanes, round after round, catching
// whatever flies in the lanes it passes, until every picture to catch is caught.
std::string SwipeAcrossLanes(int rounds) {
    return Repeat("+0.4 drag 960 300 960 700 0.1\n+0.4 drag 960 300 960 700 0.1\n"
                  "+0.4 drag 960 700 960 300 0.1\n+0.4 drag 960 700 960 300 0.1\n",
                  rounds);
}

// A tap at the point each second, so many times: the taps before the game takes them (while
// its guide still speaks) and after it has taken one are dropped.
std::string Retap(Point point, int times, const std::string& gap = "+1") {
    return Repeat(Step(gap, "tap", {point}), times);
}

// The swipe game's card dragged to the yes zone and to the no zone in turn, a try every two
// seconds: a card dragged to the wrong zone comes back for another try.
std::string SwipeToYesAndNo(int rounds) {
    return "+0 wait TrueZone\n" + Repeat("+2 drag 960 510 530 520 0.5\n+2 drag 960 510 1390 520 0.5\n", rounds);
}

// Each of the places along the row at `fromY` dragged to each place of the rows at `toY`, round
// after round, half a second apart.
std::string SweepDrags(const std::vector<float>& fromX, float fromY, const std::vector<float>& toX,
                       const std::vector<float>& toY, int rounds) {
    std::string script;
    for (int round = 0; round < rounds; ++round)
        for (float from : fromX)
            for (float y : toY)
                for (float to : toX) script += Step("+0.5", "drag", {{from, fromY}, {to, y}});
    return script;
}

// The easy spelling scene plays, as its draw of the seed's random sequence falls, one of two
// games, each with its letters to choose in a row below the word's slots: the runner, its letters
// at y 281 and the slots at y 770, or the letter match (its 1280 x 720 layout scaled to the
// screen), its four letter cards at 465 to 1455 along y 152 and the slots of 255 pixels about the
// middle at y 465 (the centres of a word of three letters and of four). Each place of the letter row of either game
// is dragged to each place of its slots' row, round after round: a letter let go over the wrong
// slot goes back, one over its own slot stays, and the next word follows once the word is spelt.
std::string SweepLetters(int rounds) {
    const std::vector<float> runner = {542, 959, 1377, 400, 700, 1100, 1500};
    const std::vector<float> cards = {465, 795, 1125, 1455};
    const std::vector<float> slots = {577.5f, 705, 832.5f, 960, 1087.5f, 1215, 1342.5f};
    std::string script;
    for (int round = 0; round < rounds; ++round)
        script += SweepDrags(runner, 281, runner, {770}, 1) + SweepDrags(cards, 152, slots, {465}, 1);
    return script;
}

// The drag combo's choices, laid out by the content's percentages of the screen, each dragged
// onto the bowl in the middle and onto the plate, round after round; a choice let go over the
// wrong dish goes back. The places are taken both from the bottom and from the top of the screen,
// as the choices' and the dishes' rectangles are.
std::string DragChoicesToDishes(int rounds) {
    const std::vector<std::pair<std::vector<Point>, std::vector<Point>>> drags = {
        {{{240, 216}, {240, 756}, {1584, 216}, {240, 972}}, {{960, 540}, {1296, 162}}},
        {{{240, 864}, {240, 324}, {1584, 864}, {240, 108}}, {{960, 540}, {1296, 918}}},
    };
    std::string script;
    for (int round = 0; round < rounds; ++round)
        for (const auto& [choices, dishes] : drags)
            for (const Point& choice : choices)
                for (const Point& dish : dishes) script += Step("+1", "drag", {choice, dish});
    return script;
}

// The drag-and-drop game's four cards in their row of slots, each dragged onto the red box and
// onto the blue box, round after round: a card let go over the other box goes back.
std::string SortCardsIntoBoxes(int rounds) {
    const std::vector<Point> cards = {{336, 324}, {758.4f, 324}, {1180.8f, 324}, {1603.2f, 324}};
    const std::vector<Point> boxes = {{432, 729}, {1488, 729}};
    std::string script = "+0 wait DADCard(Clone)\n";
    for (int round = 0; round < rounds; ++round)
        for (const Point& card : cards)
            for (const Point& box : boxes) script += Step("+1.5", "drag", {card, box});
    return script;
}

// A point of the tracing games' board, given in world units of 108 pixels about the screen's centre.
Point World(float x, float y) { return {960.0f + 108.0f * x, 540.0f + 108.0f * y}; }

// The cubic curve from `from` to `to` with its arms at `c1` and `c2` (world units), as screen
// points, its start left out so that curves follow one another.
std::vector<Point> Curve(Point from, Point c1, Point c2, Point to) {
    constexpr int kPoints = 12;
    std::vector<Point> points;
    for (int i = 1; i <= kPoints; ++i) {
        const float t = static_cast<float>(i) / kPoints;
        const float u = 1.0f - t;
        auto at = [&](float a, float b, float c, float d) {
            return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
        };
        points.push_back({at(from.x, c1.x, c2.x, to.x), at(from.y, c1.y, c2.y, to.y)});
    }
    return points;
}

// A finger along the points over six seconds, the judge taking one point of the letter's path a
// move at most; it goes on a little past the last one, as the judge ends a line on a move after
// its last point.
std::string Trace(std::vector<Point> points) {
    const Point last = points.back();
    const Point before = points[points.size() - 2];
    points.push_back({last.x + (last.x - before.x), last.y + (last.y - before.y)});
    std::string line = Step("+2", "drag", points);
    return line.insert(line.size() - 1, " 6");
}

// The curve tracing game's letters of "letters-cu", each one line: C, round from its upper end
// to its lower one, and U, down its left side, round its foot and up its right side. A stroke
// before the board is up is dropped, so each letter is traced three times (a stroke of C on U's
// board goes some way along U, which the next stroke goes on from).
std::string TraceCAndU() {
    std::vector<Point> c = {World(1.5f, 2.0f)};
    for (const Point& p : Curve(World(1.5f, 2.0f), World(-0.5f, 2.8f), World(-2.0f, 2.0f), World(-2.0f, 0.0f)))
        c.push_back(p);
    for (const Point& p : Curve(World(-2.0f, 0.0f), World(-2.0f, -2.0f), World(-0.5f, -2.8f), World(1.5f, -2.0f)))
        c.push_back(p);
    std::vector<Point> u = {World(-2.0f, 2.5f), World(-2.0f, -0.5f)};
    for (const Point& p : Curve(World(-2.0f, -0.5f), World(-2.0f, -3.0f), World(2.0f, -3.0f), World(2.0f, -0.5f)))
        u.push_back(p);
    u.push_back(World(2.0f, 2.5f));
    return "+0 wait OverlayCanvas(Clone)/UniversalBack\n" + Repeat(Trace(c), 3) + Repeat(Trace(u), 3);
}

// The repeat game's turns after the first: once the next button is up, the child says the
// coming word and the button is tapped. (The button is hidden once the speak button shows.)
std::string SayAtEachNext(const std::vector<std::string>& words) {
    std::string script;
    for (const std::string& word : words)
        script += "+0 wait UIPanel/NextButton\n+0 say " + word + "\n+0 tap UIPanel/NextButton\n";
    return script;
}

// The games that leave through their own back button: they show no pause menu.
constexpr const char* kBack = "OverlayCanvas(Clone)/UniversalBack";

// The arrow path game's arrows tapped in turn (each tap waits while the buttons are disabled: the
// ghost walks, or the last round's item is shown), then its Start button.
std::string Arrows(const std::vector<std::string>& arrows) {
    std::string steps;
    for (const std::string& arrow : arrows) steps += "+0 tap MoveButtons/" + arrow + "\n";
    return steps + "+0 tap MoveButtons/StartButton\n";
}

// The quiz-to-goal race's cards tapped in order, question after question: for each count, the
// first that many cards of the row, a second apart.
std::string QuizToGoalCards(const std::vector<int>& counts) {
    std::string steps;
    for (int count : counts)
        for (int card = 0; card < count; ++card)
            steps += "+1 tap QuizToGoalCanvas/AnswerRow/AnswerCard" + std::to_string(card) + "/Card\n";
    return steps;
}

} // namespace

const std::vector<GameRow>& GameRows() {
    static const std::vector<GameRow> rows = {
        // Played inside the video lesson.
        // The frame's test game plays its first set.
        {.type = "FRAME_TEST", .cell = "cell-28", .play = TapAnswers({{660, 450}, {960, 450}, {1260, 450}}, 6)},
        {.type = "DD", .cell = "cell-29", .play = SortCardsIntoBoxes(3)},
        // Two sets of three pictures, the second in the scene loaded afresh.
        {.type = "TTS", .cell = "cell-23", .play = TapAnswers({{384, 378}, {960, 378}, {1536, 378}}, 8)},
        // The colour quiz of "Playground: blue": its three choice questions answered by their right
        // buttons (named by their index; a tap waits while the question is spoken, as the choices'
        // blocker covers them), its spoken question heard, and its result's next button once it has
        // grown in (a tap while it grows is lost). A playground cell's quiz ends in the repeat popup
        // over the game, with no coins and no played cell, so the child can play it again.
        {.type = "QUIZ",
         .cell = "cell-3",
         .scrolls = 1,
         .says = "blue.",
         .play = "+0 tap ImageText(Clone)/0\n+0 tap ImageImage(Clone)/1\n+0 tap TextImage(Clone)/2\n"
                 "+0 wait ResultPanel/BtnBottom/NextButton\n+3 tap ResultPanel/BtnBottom/NextButton\n",
         .endsAtPopup = true,
         .lines = {{"Percent of same word", 1}},
         .rewards = 0},
        // The runner of "Run: Catch the pets": its Play button, a few jumps over the course, then
        // the run to the finish line, the guide's cheer and the coins.
        {.type = "RUNNINGGAME",
         .cell = "cell-runner",
         .begin = "+0 wait PlayPanel/Board/PlayButton\n+2 tap PlayPanel/Board/PlayButton\n",
         .play = "+2 tap 960 540\n+0.3 tap 960 540\n+3 tap 960 540\n",
         .lines = {{"[TTS] Speak 'Run and jump! Catch the words!'", 1}, {"Load Character Success", 1}}},
        // The talk activity asks for the colour of two pictures, red and blue.
        {.type = "TALK", .cell = "cell-31", .scrolls = 2, .says = "red. blue."},
        // The video spelling game shows its letters once the lesson's clip has played for a while (in
        // the clip's own time); its word's slots lie above them.
        {.type = "EASY_SPELLING_VIDEO",
         .activity = 2,
         .play = "+30 wait OverlayCanvas(Clone)\n" +
                 SweepDrags({578, 802, 1022, 1242}, 309, {580, 700, 800, 960, 1100, 1250, 1350}, {494, 560}, 3),
         .backScene = "MiniChatMenu",
         .backItem = "MCLessonItem(Clone)",
         .lines = {{"[TTS] Speak 'cat'", 1}, {"[TTS] Speak 'dog'", 1}, {"info gameover!!", 1}}},
        // The card games.
        {.type = "SWIPE", .cell = "cell-10", .play = SwipeToYesAndNo(12), .lines = {{"info Event End", 1}}},
        // The slide puzzle's 3 x 3 board (tiles of 382.5 pixels about (1365, 540)) is shuffled by a few
        // moves of its blank from the bottom right corner, drawn by the seed. With seed 1 the blank
        // went up the middle column and off to a top corner: the moves that undo it were found by
        // trying the taps that undo each shuffle of up to four moves. Each tap is repeated: one
        // before the board takes taps (once its guide has spoken) is dropped, and once a tile has
        // moved its place holds the blank, which a tap does not move.
        {.type = "SLIDE_PUZZLE",
         .cell = "cell-22",
         .play = Retap({1365, 922.5f}, 60) + Retap({1365, 540}, 2) + Retap({1365, 157.5f}, 2) +
                 Retap({1747.5f, 157.5f}, 2)},
        // The cat, then the bird, each tapped at its place on the page (its percentages of the screen).
        {.type = "TAP_STORY",
         .cell = "cell-15",
         .play = "+0 wait TapStoryContentItem(Clone)/click_obj\n" + Retap({384, 378}, 15) + Retap({1344, 594}, 6)},
        // The whack-a-mole game ends when its 60 s timer runs out, whichever moles were hit.
        {.type = "WHACK_A_MOLE", .cell = "cell-12", .scrolls = 2, .lines = {{"info Event End", 1}}},
        // The treasure hunt's pets at their places on the page (the content's percentages of it): the
        // cat and the dog (behind the star, which takes no taps) on the first page, then, with the
        // page swiped on, the bird and the apple.
        {.type = "TREASURE",
         .cell = "cell-13",
         .scrolls = 2,
         .play = "+0 wait Treasure(Clone)\n" + Retap({778.5f, 352.5f}, 5) + Retap({1455, 442.5f}, 3, "+1.5") +
                 "+2 drag 1620 540 570 540 0.5\n" + Retap({913.5f, 622.5f}, 3, "+1.5") +
                 Retap({1522.5f, 307.5f}, 3, "+1.5"),
         .lines = {{"info Event End", 1}}},
        {.type = "DRAG_COMBO",
         .cell = "cell-25",
         .scrolls = 2,
         .play = "+0 wait OverlayCanvas(Clone)/UniversalPause/PauseBtn\n" + DragChoicesToDishes(2),
         .lines = {{"info Event End", 1}}},
        // The match scene reads the stand-in's own content set into its board: the four colour
        // pairs, and the three pets in each column. (The card record of these games shared its
        // name with the playground's card, and the app ran one's code on the other's layout: the
        // pairs were refused as an odd list, the connect-node board crashed.)
        {.type = "MC",
         .cell = "cell-30",
         .scrolls = 2,
         .play = PlayEveryPair(),
         .lines = {{"LoadScene:MatchGame", 1},
                   {"info Cards :4", 1},
                   {"[TTS] Speak 'Find the pairs'", 1},
                   {"Odd or empty card list", 0},
                   {"info Event End", 1}}},
        {.type = "CN",
         .cell = "cell-27",
         .play = ConnectEveryNode(),
         .lines = {{"LoadScene:MatchGame", 1},
                   {"info CreateCard:MatchConnectNode:", 3},
                   {"info CreateCard:", 6},
                   {"[TTS] Speak 'Connect the pets'", 1},
                   {"[TTS] Speak 'cat'", 1},
                   {"[TTS] Speak 'dog'", 1},
                   {"[TTS] Speak 'bird'", 1},
                   {"info Event End", 1}}},
        // The conversation games.
        // Pira asks for "hello", then for "red": the child answers each once the microphone opens.
        {.type = "MINICHAT",
         .cell = "cell-7",
         .play = "+0 answer hello.\n+0 answer red.\n",
         .lines = {{"info hello : 1.000000", 1}, {"info red : 1.000000", 1}}},
        // The repeat game's five words of the tag "easy", each said by the mascots and then by the
        // child, who says the next word once the next button is up (it comes after a turn's score);
        // each word scored right pays its coins at once. From a home cell the last word's end loads
        // home.
        {.type = "REPEAT_GAME",
         .cell = "cell-50",
         .scrolls = 3,
         .says = "cat.",
         .begin = "+0 wait UIPanel/SpeakGroup\n",
         .play = SayAtEachNext({"dog.", "bird.", "apple.", "star."}),
         .exit = "BackButton",
         .endsAtHome = true,
         .lines = {{"[ResultStarReward] score", 5}},
         .paysRightWords = true},
        // The tour's town, its first quest "Meet Pira": Pira asks for the child's name and then
        // what the card shows (the bird, as the seed draws it), each answered once the microphone
        // opens, and says goodbye. Its end and its exit lead to the office's mission list, the
        // scene the tour names. (The stand-in hears "my name" but not the name: the answer is
        // taken by its likeness, and Pira keeps calling the child "Player".)
        {.type = "CHR",
         .activity = 1,
         .play = "+0 answer my name is Tom.\n+0 answer it is a bird.\n",
         .exit = "Exit",
         .backScene = "Office",
         .backItem = "OfficeCanvas/Menu",
         .endsInOffice = true,
         .lines = {{"[TTS] Speak 'Hello! I am Pira. What is your name?'", 1},
                   {"[TTS] Speak 'Hi Player!'", 1},
                   {"[TTS] Speak 'What is it?'", 1},
                   {"[TTS] Speak 'Yes, it is a bird!'", 1},
                   {"[TTS] Speak 'Nice to meet you, Player. Goodbye!'", 1}},
         .rewards = 0},
        // The tracing and spelling games.
        // The dot tracing game's letters, I and then L, traced from dot to dot in world units of
        // 108 pixels about the screen's centre; a stroke before the board is up is dropped, so each
        // letter is traced three times.
        {.type = "TRACING_DOT",
         .cell = "cell-34",
         .play = "+0 wait OverlayCanvas(Clone)/UniversalBack\n" + Repeat("+2 drag 960 864 960 216 1\n", 3) +
                 Repeat("+2 drag 744 864 744 216 1\n+1 drag 744 216 1284 216 1\n", 3),
         .exit = kBack},
        {.type = "TRACING_BEZIER", .cell = "cell-36", .play = TraceCAndU()},
        {.type = "FLYING",
         .cell = "cell-48",
         .scrolls = 2,
         .begin = "+0 wait TutorialPanel/Board/StartButton\n+3 tap TutorialPanel/Board/StartButton\n",
         .play = SwipeAcrossLanes(60)},
        // Either game speaks "bird", the word without a sound of its own, once it is spelt; the
        // letter match plays the sounds of "cat" and "dog" where the runner speaks them too.
        {.type = "EASY_SPELLING",
         .cell = "cell-43",
         .play = SweepLetters(4),
         .lines = {{"[TTS] Speak 'bird'", 1}, {"info gameover!!", 1}}},
        // The dictionary's and the speech lab's games.
        // Each word card records once its speak button is tapped; a tap while a card records or waits
        // for its score is dropped. The taps go to the button's lower part, below where the coin
        // screen's go-on button comes up at the end.
        {.type = "DIC_GAMIFY",
         .cell = "cell-46",
         .scrolls = 2,
         .says = "dog. bird. cat.",
         .play = "+0 wait SttButton\n" + Retap({960, 190}, 16, "+6"),
         .lines = {{"info mic requset (dog)", 1}, {"info mic requset (bird)", 1}, {"info mic requset (cat)", 1}}},
        // The dictionary cell's word page: the word said into its speak button earns its stars, the
        // page slides away under the coin screen, and its go-on button then ends the cell. The second
        // tap records; the third comes while the score is awaited and is dropped.
        {.type = "DG",
         .cell = "cell-18",
         .scrolls = 2,
         .says = "red.",
         .play = "+0 wait SpeakButton\n+6 tap SpeakButton\n+6 tap SpeakButton\n+6 tap SpeakButton\n+8 tap NextButton\n",
         .exit = "Close",
         .lines = {{"info Score 1.000000 : 3 stars", 1}}},
        // The speech-lab panel, as the playroom opens it: its five words of the tag "easy", each said
        // into its speak button and its result popup's go-on tapped (the popup covers the button
        // until it goes), then the summary's done button once the summary has slid in, which closes
        // the panel, pays for the words (every one has its result, whatever its score) and ends
        // the cell, whose coin screen pays the cell's coins: two reward requests. (The closing
        // slide's blocker outlived the panel and covered the coin screen.) Its back button, shown
        // while the microphone is down, closes the panel before the set's end and leaves for home.
        {.type = "SL",
         .cell = "cell-52",
         .says = "cat. dog. bird. apple. star.",
         .play = Repeat("+1 tap Round/Mic\n+0 tap ResultPopup/ContinueButton\n", 5) + "+3 tap ResultPopup/DoneButton\n",
         .exit = kBack,
         .rewards = 2},
        // The labyrinth draws three of its four rounds and carves each maze at random: with seed 1
        // the routes below were read from a run. Each maze's head is dragged from its start cell
        // through the route's cells to the goal, and the next maze comes some seconds after.
        {.type = "LABYRINTH",
         .cell = "cell-54",
         .begin = "+0 tap LabyrinthCanvas/PanelShowItem/CloseButton\n",
         .play = "+1 " +
                 MazeDrag(
                     {{4, 2}, {3, 2}, {3, 3}, {3, 4}, {2, 4}, {1, 4}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {1, 1}, {1, 2}}) +
                 "+6 " +
                 MazeDrag({{4, 1},
                           {3, 1},
                           {3, 2},
                           {3, 3},
                           {3, 4},
                           {2, 4},
                           {1, 4},
                           {1, 3},
                           {2, 3},
                           {2, 2},
                           {2, 1},
                           {1, 1},
                           {1, 2}}) +
                 "+6 " + MazeDrag({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}}) +
                 "+3 wait LabyrinthCanvas\n",
         .lines = {{"Maze generation finished.", 3}, {"[TTS] Speak 'bird'", 1}}},
        // The arrow path game of "Path: Find the pets": queued arrows on a normal board of the forest,
        // each round's way to its item read off the boards that seed 1 draws (the log's
        // "[SequenceGame] board" lines), then Start; the third item's cheer ends the game.
        {.type = "SEQUENCEGAME",
         .cell = "cell-55",
         .play = "+0 tap PopUpCollectItem/PlayButton\n" + Arrows({"Right", "Down", "Down", "Down", "Right", "Right"}) +
                 Arrows({"Left", "Left", "Left"}) + Arrows({"Left", "Left", "Up", "Up"}),
         .lines = {{"[SequenceGame] board 5x4", 3}, {"[TTS] Speak 'I see a", 3}}},
        // The rocket drive of "Drive: Find the pets": the introduction's OK, then the joystick
        // (lower left, centred at (315, 285)) held straight ahead for 40 s, through the ring of word
        // pictures, until the third pickup ends the game; each word picked up is spoken. Which
        // words the ring brings first is not counted: its draws share the generator with the
        // characters' idle pauses, timed from the scene's start, so they move with how long the
        // downloads take.
        {.type = "DRIVINGGAME",
         .cell = "cell-7200",
         .begin = "+0 wait PanelDia/Board/OkButton\n+3 tap PanelDia/Board/OkButton\n",
         .play = "+0 hold 315 285 315 500 40\n",
         .lines = {{"[TTS] Speak 'Drive into the pictures of the words!'", 1}, {"[TTS] Speak '", 4}}},
        // The shooting gallery of "Shoot: Breakfast": Play, then a tap at the top of the screen's
        // middle every 0.4 s, each arrow flying straight up through the line every target crosses.
        // With seed 1 the last word falls at the 19th tap; the taps after the end land on the
        // game's cover.
        {.type = "SHOOTING_ARROW",
         .cell = "cell-7300",
         .begin = "+0 tap ShootingCanvas/TutorialPanel/TapToPlay\n",
         .play = Repeat("+0.4 tap 960 1000\n", 60),
         .lines = {{"Win without enemy", 1}}},
        // The snap game of "Snap: Pets": Play, then each reel (the layout's 1280 x 720 units are 1.5
        // pixels each: the reels' slots at (780, 750), (780, 540) and (780, 330), a piece 630 pixels
        // wide) pulled slowly one piece to the left, again and again: a reel resting on its right
        // third locks and takes no more pulls, so as many pulls as a reel has pieces finish a round
        // whatever the draw (pulls after the last lock land on the block panel). The cat's round is
        // followed by its sentence and the next-round button, the dog's round ends the game.
        {.type = "SNAP",
         .cell = "cell-8200",
         .begin = "+0 tap SnapCanvas/HeadExImage/PlayButton\n",
         .play = "+3 wait SnapCanvas/SnapBot\n" + SnapPulls(3) + "+1 tap SnapCanvas/NextRoundPopup/NextRoundButton\n" +
                 "+1 tap SnapCanvas/HeadExImage/PlayButton\n+3 wait SnapCanvas/SnapBot\n" + SnapPulls(4),
         .lines = {{"[TTS] Speak 'It is a cat.'", 1}}},
        // The race of "Race: Colours and animals": Dovo chosen and the play button, then each
        // question's right cards once its question is read (the cards' blocker takes taps until
        // then): one right card, two animals, two pairs, one then two, and two pairs of colours.
        {.type = "WWA",
         .cell = "cell-8300",
         .begin = "+0 wait QuizToGoalCanvas/SelectCharacterPopUp/PlayButton\n"
                  "+1 tap QuizToGoalCanvas/SelectCharacterPopUp/Character1\n"
                  "+0.5 tap QuizToGoalCanvas/SelectCharacterPopUp/PlayButton\n",
         .play = "+0 tap QuizToGoalCanvas/AnswerRow/AnswerCard0/Card\n" + QuizToGoalCards({2, 4, 2, 4}),
         .lines = {{"//// Type[one]/state+[True]", 1},
                   {"//// Type[two]/state+[True]", 1},
                   {"//// Type[three]/state+[True]", 1},
                   {"//// Type[order]/state+[True]", 1},
                   {"//// Type[match]/state+[True]", 1}}},
        // The shop of "Shop: Bread and apples": one bread, then three apples dragged from their shelf
        // boxes into the basket once each order is spoken (the layout's 1280 x 720 units are 1.5
        // pixels each: the boxes at (180, 735) and (450, 735), the basket at (1110, 240)), then
        // Pira's money note from beside her to the register at (1650, 240).
        {.type = "DD2",
         .cell = "cell-7400",
         .begin = "+0 wait ShopCanvas/RepeatButton\n",
         .play = "+0 drag 450 735 1110 240 1111 240 0.6\n+1 wait ShopCanvas/RepeatButton\n" +
                 Repeat("+0 drag 180 735 1110 240 1111 240 0.6\n+1.5 wait ShopCanvas/RepeatButton\n", 2) +
                 "+0 drag 180 735 1110 240 1111 240 0.6\n+0 wait Money\n+0.5 drag 1455 630 1650 240 1651 240 0.6\n",
         .lines = {{"[TTS] Speak ' Pira wants to buy", 2}, {"[TTS] Speak 'Thank you so much'", 1}}},
        // The kitchen of "Cook: Breakfast": bread and egg dragged from the table into the microwave,
        // cooked and the sandwich fed to the mascot once the microwave is back; then apple, milk
        // and egg for the pie, whose eating ends the game.
        {.type = "COOKING_GAME",
         .cell = "cell-7310",
         .play = "+10 drag 240 165 510 630 0.5\n+1 drag 720 165 510 630 0.5\n+1 tap 510 382\n"
                 "+11 drag 510 630 1335 570 0.5\n+2 drag 1200 165 510 630 0.5\n+1 drag 1680 165 510 630 0.5\n"
                 "+1 drag 720 165 510 630 0.5\n+1 tap 510 382\n+11 drag 510 630 1335 570 0.5\n",
         .lines = {{"End Game", 1}}},
        // The storybook of the lesson activity "Read: Lunch box": each of its three pages turned by
        // the next button once it has arrived (the loading cover takes taps until then); the next
        // button on the last page finishes the book and the activity.
        {.type = "ESL",
         .cell = "cell-7710",
         .play = "+0 wait BookCanvas/OpenBookPanel/BookButtons/NextButton\n" +
                 Repeat("+3 tap BookCanvas/OpenBookPanel/BookButtons/NextButton\n", 3),
         .lines = {{"[Book] page 2 arrived", 1}, {"[BookController] finished lunch-box", 1}}},
        // The lucky wheel of "Spin: Lucky wheel": its introduction clip, then the spinner tapped
        // once its hint shows, three rounds as the seed draws them: "bird" asked and said, "cat"
        // asked and "dog" said (wrong), then after two spoken questions a yes/no one, "This is a
        // dog" on dog's segment, answered Yes. Two right answers pay; the end loads home.
        {.type = "LUCKY_WHEEL",
         .cell = "cell-8500",
         .play = kSpinWheel + "+0 answer bird.\n" + kSpinWheel + "+0 answer dog.\n" + kSpinWheel +
                 "+0 wait LuckyWheelCanvas/YesNoPanel/YesButton\n+0 tap LuckyWheelCanvas/YesNoPanel/YesButton\n",
         .endsAtHome = true,
         .lines = {{"DownLoad Finish", 1},
                   {"[TTS] Speak 'Yes, The Answer is bird'", 1},
                   {"[TTS] Speak 'No, The Answer is cat'", 1},
                   {"[TTS] Speak 'This is a dog'", 1},
                   {"[TTS] Speak 'Yes, The Answer is dog'", 1},
                   {"EndGame", 1}},
         .rewards = 2},
        // The flash cards of "Playground: cat": their introduction clip, then the first card tapped
        // every 3 s through the minute of play (a tap counts once the cards of a round have been
        // dealt for 1.35 s; a round takes 2.8 s from its tap), right as the seed deals; once the
        // time is up the coin screen's next button leads home.
        {.type = "FLASH_CARD",
         .cell = "cell-8700",
         .begin = "+0 wait FlashCardCanvas(Clone)/Cards/Card0/Finger\n",
         .play = Repeat("+3 tap FlashCardCanvas(Clone)/Cards/Card0\n", 21) +
                 "+0 wait CanvasCoin(Clone)/PanelCoin/NextButton\n+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n",
         .exit = "FlashCardCanvas(Clone)/BackButton",
         .endsAtHome = true,
         .lines = {{"DownLoad Finish", 1}}},
        // The claw machine of "Claw: Catch the words": its tutorial button, then its drop button
        // (at (1710, 165), tapped by its point, as the end's veil covers it) every 1.2 s through the
        // minute of play: the claw, at rest over the middle prize, catches it whenever it is up.
        // Once the time is up the coin screen's next button leads to the playroom.
        {.type = "CLAW_MACHINE",
         .cell = "cell-7800",
         .begin = "+0 wait ClawMachineCanvas/TutorialButton\n+1 tap ClawMachineCanvas/TutorialButton\n",
         .play = Repeat("+1.2 tap 1710 165\n", 55) + "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n",
         .exit = "ClawMachineCanvas/BackButton",
         .backScene = "ZereZore3V",
         .backItem = "GameController",
         .endsAtHome = true,
         .lines = {{"DownLoad Finish", 1}, {"[TTS] Speak 'Move the claw and catch the pictures!'", 1}}},
        // The basketball game of "Shoot: Basketball", at the child's first game: its introduction
        // clip, then its tutorial: two flicks of the ball straight up (the first scores and the
        // board jumps aside), the freeze skill bought with the 2 jewels the tutorial gives, 18 s of
        // throwing at the frozen board, then the real game's minute of flicks every 5 s (the ball
        // boy's walk back takes about 4.5 s). Its end pays its points and goes to the playroom.
        {.type = "BASKETBALL",
         .cell = "cell-8850",
         .begin = "+0 wait BasketballCanvas/Tutorial/Step-1\n",
         .play = "+1 drag 960 280 960 600 0.1\n+5 drag 960 280 960 600 0.1\n"
                 "+0 wait BasketballCanvas/Tutorial/FingerStep3\n"
                 "+1 tap BasketballCanvas/SkillPanel/Skills/FreezeBoard/Use\n" +
                 Repeat("+5 drag 960 280 960 600 0.1\n", 18) + "+0 wait CanvasCoin(Clone)/PanelCoin/NextButton\n" +
                 "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n",
         .backScene = "ZereZore3V",
         .backItem = "GameController",
         .exitSkip = "opened from a home cell it offers no pause exit: the child leaves it through its end",
         .endsAtHome = true,
         .lines = {{"Tutorial has finish", 1}, {"CoolDownFinish", 1}, {"End", 1}},
         .rewards = 3},
    };
    return rows;
}

int GroupOf(const std::string& cell) {
    const auto topics =
        nlohmann::json::parse(ReadText(std::filesystem::path(STANDIN_CONTENT) / "documents" / "homepage_topic.json"));
    int index = 0;
    for (const auto& topic : topics)
        for (const auto& group : topic["group_datas"]) {
            for (const auto& item : group["cell_datas"])
                if (item.value("_id", "") == cell) return index;
            ++index;
        }
    return -1;
}

std::string OpenFromHome(const GameRow& row) {
    std::string script = "0 wait GroupItem(Clone)/CellItem(Clone)\n";
    if (row.cell.empty()) {
        const std::string activity = "ChatRoomItem(Clone)#" + std::to_string(row.activity);
        return script + "+0 tap CanvasNewUI/TabMenu/MiniChatTab\n" +
               "+2 tap CanvasNewUI/MiniChatPanel/LessonGrid/Viewport/Content/MCLessonItem(Clone)#3\n" + "+1 tap " +
               activity + "\n";
    }
    for (int scroll = 0; scroll < row.scrolls; ++scroll) script += "+1 drag 1600 300 200 300 1\n";
    return script + "+2 tap CellItem(Clone)[" + row.cell + "]\n";
}

} // namespace e2e
