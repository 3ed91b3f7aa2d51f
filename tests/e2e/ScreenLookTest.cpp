#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"
#include "tests/e2e/GameRows.h"

#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace e2e {
namespace {

// The screen of the runs that open a scene directly; the game rows' steps are given on the
// default 1920 x 1080 screen.
constexpr int kSmallWidth = 1280, kSmallHeight = 720;

// The screens that still show white boxes, by their picture's name, and what the boxes are:
// the check for them is left out until their builders name pictures for those images.
const std::map<std::string, std::string> kWhiteBoxesLeft = {};

// The screens of the card games' scenes, which lay out 1280 x 720 scaled to the screen, by the
// picture's name: their home skip button is drawn along the screen's top, two buttons in from its
// right (clear of the pause button in the corner), at the exact point the log of the screenshot
// names (unscaled it sat at (1360, 820)).
const std::set<std::string> kCardCanvasShots = {
    "game-SWIPE",          "game-SLIDE_PUZZLE", "game-TREASURE",       "game-FLYING",        "game-TRACING_DOT",
    "game-TRACING_BEZIER", "game-DIC_GAMIFY",   "later-SWIPE",         "later-SLIDE_PUZZLE", "later-TREASURE",
    "later-FLYING",        "later-TRACING_DOT", "later-TRACING_BEZIER"};
constexpr const char* kHomeSkipAlongTheTop = "[Screenshot] button Button at (1560, 960) drawn";

// A label as a run with --screenshot reports it: its button, its text, the pixels its glyphs
// cover and the button's rectangle on the screen (x1, y1 excluded / far sides), its colour.
struct DrawnLabel {
    std::string button;
    std::string text;
    int ink[4] = {};
    float area[4] = {};
    unsigned rgba = 0;
};

std::vector<DrawnLabel> DrawnLabels(const std::string& log) {
    static const std::regex line(
        R"re(\[Screenshot\] label (.+) "(.*)" ink \((-?\d+), (-?\d+), (-?\d+), (-?\d+)\) in \(([-0-9.e]+), ([-0-9.e]+), ([-0-9.e]+), ([-0-9.e]+)\) drawn #([0-9A-F]{8}))re");
    std::vector<DrawnLabel> labels;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        DrawnLabel label{m[1], m[2]};
        for (int i = 0; i < 4; ++i) {
            label.ink[i] = std::stoi(m[3 + i]);
            label.area[i] = std::stof(m[7 + i]);
        }
        label.rgba = static_cast<unsigned>(std::stoul(m[11], nullptr, 16));
        labels.push_back(label);
    }
    return labels;
}

// The relative luminance of an sRGB colour (0xRRGGBB).
double Luminance(unsigned rgb) {
    auto channel = [](unsigned v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double Contrast(unsigned a, unsigned b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of a pixel (from the bottom left) of a picture the build made into the app's resources.
unsigned BuiltPixel(const std::string& picture, int x, int y) {
    std::ifstream in(std::filesystem::path(VORLEX_BUILD_DIR) / "app" / "assets" / (picture + ".png"), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Texture2D texture{1, 1};
    EXPECT_TRUE(texture.LoadImage(bytes)) << picture;
    const engine::Color32 p = texture.GetPixels32()[static_cast<std::size_t>(y * texture.width() + x)];
    return static_cast<unsigned>(p.r) << 16 | static_cast<unsigned>(p.g) << 8 | p.b;
}

class ScreenLook : public testing::Test {
protected:
    // Runs the demo child's app through the input for the seconds of run time, with a
    // screenshot of the last frame; the picture and the log are kept in the build tree.
    void Shoot(const std::string& name, const std::string& input, const std::string& seconds,
               std::vector<std::string> options = {}, int width = kSmallWidth, int height = kSmallHeight) {
        shotName = name;
        screenWidth = width;
        screenHeight = height;
        run.SignInDemoAccount();
        const auto script = run.WriteFile(name + ".txt", input);
        const auto picture = std::filesystem::path(VORLEX_BUILD_DIR) / "screen-look" / (name + ".png");
        std::filesystem::create_directories(picture.parent_path());
        std::filesystem::remove(picture);
        for (std::string option : std::vector<std::string>{"--input", script.string(), "--seconds", seconds, "--screen",
                                                           std::to_string(width) + "x" + std::to_string(height),
                                                           "--screenshot", picture.string()})
            options.push_back(option);
        result = run.Run(options);
        std::ofstream(picture.parent_path() / (name + ".log")) << result.log;
        ASSERT_EQ(result.status, 0) << result.log;
        std::ifstream in(picture, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(image.LoadImage(bytes)) << picture;
        ASSERT_EQ(image.width(), width);
        ASSERT_EQ(image.height(), height);
        pixels = image.GetPixels32();
    }

    unsigned At(int x, int y) const {
        const auto& p =
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(screenWidth) + static_cast<std::size_t>(x)];
        return static_cast<unsigned>(p.r) << 16 | static_cast<unsigned>(p.g) << 8 | p.b;
    }

    // The screen's look: more than one colour, no white box (but where some are known to be
    // left), and its pictures and labels (below).
    void ExpectLooksRight() {
        ExpectColours();
        if (!kWhiteBoxesLeft.contains(shotName)) ExpectNoWhiteBox();
        ExpectPicturesAndLabels();
        if (kCardCanvasShots.contains(shotName)) {
            EXPECT_NE(result.log.find(kHomeSkipAlongTheTop), std::string::npos) << kHomeSkipAlongTheTop;
        }
    }

    void ExpectColours() {
        std::set<unsigned> colours;
        for (int y = 0; y < screenHeight; y += 2)
            for (int x = 0; x < screenWidth; x += 2) colours.insert(At(x, y));
        EXPECT_GT(colours.size(), 10u) << "a frame of one colour";
    }

    // An image that names no picture draws a white rectangle: a patch of pure white whose
    // bounding box's four corners are white too, at least kBoxSide pixels a side. The pictures of
    // ours are rounded at their corners and outlined, so none of them makes one.
    void ExpectNoWhiteBox() {
        constexpr unsigned kWhite = 0xFFFFFF;
        constexpr int kBoxSide = 40;
        std::vector<bool> seen(pixels.size());
        const auto index = [this](int x, int y) {
            return static_cast<std::size_t>(y) * static_cast<std::size_t>(screenWidth) + static_cast<std::size_t>(x);
        };
        for (int y0 = 0; y0 < screenHeight; ++y0)
            for (int x0 = 0; x0 < screenWidth; ++x0) {
                if (seen[index(x0, y0)] || At(x0, y0) != kWhite) continue;
                int box[4] = {x0, y0, x0, y0};
                std::vector<std::pair<int, int>> todo{{x0, y0}};
                seen[index(x0, y0)] = true;
                while (!todo.empty()) {
                    const auto [x, y] = todo.back();
                    todo.pop_back();
                    box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
                    box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
                    for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
                        if (nx >= 0 && ny >= 0 && nx < screenWidth && ny < screenHeight && !seen[index(nx, ny)] &&
                            At(nx, ny) == kWhite) {
                            seen[index(nx, ny)] = true;
                            todo.emplace_back(nx, ny);
                        }
                }
                if (box[2] - box[0] + 1 < kBoxSide || box[3] - box[1] + 1 < kBoxSide) continue;
                const bool square = At(box[0], box[1]) == kWhite && At(box[2], box[1]) == kWhite &&
                                    At(box[0], box[3]) == kWhite && At(box[2], box[3]) == kWhite;
                EXPECT_FALSE(square) << "a white box from (" << box[0] << ", " << box[1] << ") to (" << box[2] << ", "
                                     << box[3] << ") of the picture, from its bottom left";
            }
    }

    // Every named picture found, and each label of a button a finger can reach drawn inside
    // the button, at a contrast of at least 3:1 to what is drawn under it (the commonest
    // colour of the pixels its glyphs cover).
    void ExpectPicturesAndLabels() {
        EXPECT_EQ(LinesWith(result.log, "[Sprite]"), std::vector<std::string>{});
        const auto labels = DrawnLabels(result.log);
        for (const DrawnLabel& label : labels) {
            const std::string what = label.button + " \"" + label.text + "\"";
            EXPECT_GE(label.ink[0], std::floor(label.area[0]) - 1) << what;
            EXPECT_GE(label.ink[1], std::floor(label.area[1]) - 1) << what;
            EXPECT_LE(label.ink[2], std::ceil(label.area[2]) + 1) << what;
            EXPECT_LE(label.ink[3], std::ceil(label.area[3]) + 1) << what;
            std::map<unsigned, int> counts;
            for (int y = std::max(label.ink[1], 0); y < std::min(label.ink[3], screenHeight); ++y)
                for (int x = std::max(label.ink[0], 0); x < std::min(label.ink[2], screenWidth); ++x)
                    ++counts[At(x, y)];
            if (counts.empty()) continue; // off the screen
            const auto under = std::max_element(counts.begin(), counts.end(),
                                                [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_GE(Contrast(label.rgba >> 8, under->first), 3.0) << what << std::hex << " on #" << under->first;
        }
    }

    // The runner's course on a 1920 x 1080 screen: the track spans the screen along its bottom (the
    // row 60 pixels up, below the runner's feet, is all the colour of a theme's track), and Pira
    // runs in her column, 420 pixels from the left, a face of her picture's colours (a runner drawn
    // as a dot covers no more than a few pixels of it).
    void ExpectTrackAndPira() {
        std::set<unsigned> row;
        for (int x = 0; x < screenWidth; ++x) row.insert(At(x, 60));
        ASSERT_EQ(row.size(), 1u) << "a row of " << row.size() << " colours";
        const std::set<unsigned> tracks = {BuiltPixel("Scenes/Games/Runner/CityGround", 0, 0),
                                           BuiltPixel("Scenes/Games/Runner/JungleGround", 0, 0),
                                           BuiltPixel("Scenes/Games/Runner/SpaceGround", 0, 0)};
        EXPECT_TRUE(tracks.contains(*row.begin())) << std::hex << *row.begin();
        const unsigned skin = BuiltPixel("Scenes/Games/Runner/Pira", 64, 64);
        int face = 0;
        for (int y = 0; y < screenHeight; ++y) face += At(420, y) == skin ? 1 : 0;
        EXPECT_GE(face, 40) << "pixels of Pira's face in her column";
    }

    std::string shotName;
    int screenWidth = kSmallWidth, screenHeight = kSmallHeight;
    AppRun run;
    AppResult result;
    engine::Texture2D image{1, 1};
    std::vector<engine::Color32> pixels;
};

// The home scene as the demo child first sees it: the topics' cells and the tab bar.
TEST_F(ScreenLook, TheHomeScene) {
    Shoot("home", "0 wait GroupItem(Clone)/CellItem(Clone)\n", "20");
    ExpectLooksRight();
}

// The first cell's video lesson, its first clip under way.
TEST_F(ScreenLook, TheFirstVideoLessonFromHome) {
    Shoot("video-lesson", "0 tap GroupItem(Clone)/CellItem(Clone)\n", "25");
    ExpectLooksRight();
}

// The tab bar's pronunciation button: the speaking game's tag picker in the speech lab.
TEST_F(ScreenLook, TheSpeechLabFromTheTabBar) {
    Shoot("speech-lab", "0 tap CanvasNewUI/TabMenu/PronunciationBtn\n", "120", {"--until-scene", "SpeechLab"});
    ExpectLooksRight();
}

// A card game's first round, opened from its home cell: the match game's cards under the guide's finger.
TEST_F(ScreenLook, TheMatchGamesFirstRoundFromItsHomeCell) {
    run.Override("homepage_topic", HomeWithCellFirst("MC"));
    Shoot("match-game",
          "0 tap GroupItem(Clone)/CellItem(Clone)\n+0 wait MatchCanvas/MatchGame/CardBoard/MCBoard/Card0/Finger\n",
          "30");
    ExpectLooksRight();
}

// The playroom with its walk arrows and its two quest entries, labelled with the games' names.
TEST_F(ScreenLook, ThePlayroom) {
    Shoot("playroom", std::string("0 wait PlayroomCanvas/RepeatGameQuest\n") + kCloseLoginCalendar, "10",
          {"--scene", "ZereZore3V"});
    ExpectLooksRight();
    std::set<std::string> texts;
    for (const DrawnLabel& label : DrawnLabels(result.log)) texts.insert(label.text);
    for (const char* text : {"Repeat After Me", "Whack-a-Mole"}) EXPECT_TRUE(texts.contains(text)) << text;
}

// The scene the remote configuration opens for the game type.
std::string SceneOf(const std::string& type) {
    const auto configs = nlohmann::json::parse(
        ReadText(std::filesystem::path(STANDIN_CONTENT) / "documents" / "config_onboarding.json"));
    for (const auto& config : configs)
        if (config.contains("sceneConfig") && config["sceneConfig"].contains(type)) {
            const std::string scene = config["sceneConfig"][type]["loadScenes"][0];
            // The scene switch opens the word walk's configured scene as the quiz-to-goal race.
            if (scene == "WordWalkAbout3D") return "QuizToGoal";
            return scene;
        }
    return {};
}

class GameFirstScreen : public ScreenLook, public testing::WithParamInterface<GameRow> {};

// Each game of the game table opened from home as a child opens it, its first screen drawn once
// its scene has taken the loading screen away and its start-up requests have been answered: no
// picture it names is missing (a button or panel of a missing picture is a white box), more than
// one colour, and its buttons' labels inside them at a contrast of 3:1. A dictionary cell's word
// page opens over the home page, which never loads again: it is drawn a second after its speak
// button is up.
TEST_P(GameFirstScreen, LooksRight) {
    const GameRow& row = GetParam();
    run.KeepChildGameData(nlohmann::json{{"home_group_index", row.cell.empty() ? 0 : GroupOf(row.cell)}}.dump());
    std::vector<std::string> options = {"--seed", "1"};
    std::string firstScreen;
    if (row.type == "DG") firstScreen = "+0 wait SpeakButton\n+1 quit\n";
    else options.insert(options.end(), {"--until-scene", SceneOf(row.type)});
    Shoot("game-" + row.type, OpenFromHome(row) + firstScreen, "300", options, 1920, 1080);
    ExpectLooksRight();
}

INSTANTIATE_TEST_SUITE_P(Games, GameFirstScreen, testing::ValuesIn(GameRows()),
                         [](const testing::TestParamInfo<GameRow>& info) { return info.param.type; });

// The first steps of a script (its comment lines left out).
std::string FirstSteps(const std::string& script, int steps) {
    std::istringstream in(script);
    std::string cut;
    for (std::string line; steps > 0 && std::getline(in, line);)
        if (!line.empty() && line[0] != '#') cut += line + "\n", --steps;
    return cut;
}

// The games a child plays by touch alone (no words said), as its table row plays them.
std::vector<GameRow> TouchedRows() {
    std::vector<GameRow> rows;
    for (const GameRow& row : GameRows())
        if (row.says.empty() && row.skip.empty() && row.play.find(" answer ") == std::string::npos &&
            row.play.find(" say ") == std::string::npos)
            rows.push_back(row);
    return rows;
}

// The curve tracing game a second after its first letter's path is drawn, with no stroke (one
// could come before the board or after it, depending on how fast the machine draws, and trace the
// path in its own colour): the letter's guide picture in the middle in front of the game's
// background, and the white path of C drawn over both, 0.6 world units (65 pixels) wide through its points
// (world units of 108 pixels about the screen's centre): on its left side at (-2, 0) and half way
// along its lower curve at (-1, -2.05), and not 0.6 units left of the side.
TEST_F(ScreenLook, TheCurveTracingGamesPathOverItsGuidePicture) {
    const GameRow& row = *std::find_if(GameRows().begin(), GameRows().end(),
                                       [](const GameRow& game) { return game.type == "TRACING_BEZIER"; });
    run.KeepChildGameData(nlohmann::json{{"home_group_index", GroupOf(row.cell)}}.dump());
    Shoot("curve-path", OpenFromHome(row) + FirstSteps(row.play, 1) + "+0 wait TracingLine\n+1 quit\n", "300",
          {"--seed", "1"}, 1920, 1080);
    ExpectLooksRight();
    constexpr unsigned kWhite = 0xFFFFFF;
    EXPECT_EQ(At(744, 540), kWhite);
    EXPECT_EQ(At(852, 319), kWhite);
    EXPECT_NE(At(679, 540), kWhite);
}

class GameLaterScreen : public ScreenLook, public testing::WithParamInterface<GameRow> {};

// Each game played by touch, a few steps into its row's play: its screen a second after the third
// step looks right as its first one does.
TEST_P(GameLaterScreen, LooksRight) {
    const GameRow& row = GetParam();
    run.KeepChildGameData(nlohmann::json{{"home_group_index", row.cell.empty() ? 0 : GroupOf(row.cell)}}.dump());
    Shoot("later-" + row.type, OpenFromHome(row) + row.begin + FirstSteps(row.play, 3) + "+1 quit\n", "300",
          {"--seed", "1"}, 1920, 1080);
    ExpectLooksRight();
    if (row.type == "RUNNINGGAME") ExpectTrackAndPira();
}

INSTANTIATE_TEST_SUITE_P(Games, GameLaterScreen, testing::ValuesIn(TouchedRows()),
                         [](const testing::TestParamInfo<GameRow>& info) { return info.param.type; });

} // namespace
} // namespace e2e
