#include "tests/e2e/AppRun.h"

#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace e2e {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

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

class ScreenLook : public testing::Test {
protected:
    // Runs the demo child's app through the input for the seconds of run time, with a
    // screenshot of the last frame; the picture and the log are kept in the build tree.
    void Shoot(const std::string& name, const std::string& input, const std::string& seconds,
               std::vector<std::string> options = {}) {
        run.SignInDemoAccount();
        const auto script = run.WriteFile(name + ".txt", input);
        const auto picture = std::filesystem::path(VORLEX_BUILD_DIR) / "screen-look" / (name + ".png");
        std::filesystem::create_directories(picture.parent_path());
        std::filesystem::remove(picture);
        for (std::string option : std::vector<std::string>{"--input", script.string(), "--seconds", seconds, "--screen",
                                                           std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                                           "--screenshot", picture.string()})
            options.push_back(option);
        result = run.Run(options);
        std::ofstream(picture.parent_path() / (name + ".log")) << result.log;
        ASSERT_EQ(result.status, 0) << result.log;
        std::ifstream in(picture, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(image.LoadImage(bytes)) << picture;
        ASSERT_EQ(image.width(), kWidth);
        pixels = image.GetPixels32();
    }

    unsigned At(int x, int y) const {
        const auto& p = pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
        return static_cast<unsigned>(p.r) << 16 | static_cast<unsigned>(p.g) << 8 | p.b;
    }

    // The screen's look: more than one colour, every named picture found, and each label
    // of a button a finger can reach drawn inside the button, at a contrast of at least
    // 3:1 to what is drawn under it (the commonest colour of the pixels its glyphs cover).
    void ExpectLooksRight() {
        std::set<unsigned> colours;
        for (int y = 0; y < kHeight; y += 2)
            for (int x = 0; x < kWidth; x += 2) colours.insert(At(x, y));
        EXPECT_GT(colours.size(), 10u) << "a frame of one colour";
        EXPECT_EQ(LinesWith(result.log, "[Sprite]"), std::vector<std::string>{});
        const auto labels = DrawnLabels(result.log);
        for (const DrawnLabel& label : labels) {
            const std::string what = label.button + " \"" + label.text + "\"";
            EXPECT_GE(label.ink[0], std::floor(label.area[0]) - 1) << what;
            EXPECT_GE(label.ink[1], std::floor(label.area[1]) - 1) << what;
            EXPECT_LE(label.ink[2], std::ceil(label.area[2]) + 1) << what;
            EXPECT_LE(label.ink[3], std::ceil(label.area[3]) + 1) << what;
            std::map<unsigned, int> counts;
            for (int y = std::max(label.ink[1], 0); y < std::min(label.ink[3], kHeight); ++y)
                for (int x = std::max(label.ink[0], 0); x < std::min(label.ink[2], kWidth); ++x) ++counts[At(x, y)];
            if (counts.empty()) continue; // off the screen
            const auto under = std::max_element(counts.begin(), counts.end(),
                                                [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_GE(Contrast(label.rgba >> 8, under->first), 3.0) << what << std::hex << " on #" << under->first;
        }
    }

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
    Shoot("speech-lab", "0 tap CanvasNewUI/TabMenu/PronunciationBtn\n", "25");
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
    Shoot("playroom", "0 wait PlayroomCanvas/RepeatGameQuest\n", "10", {"--scene", "ZereZore3V"});
    ExpectLooksRight();
    std::set<std::string> texts;
    for (const DrawnLabel& label : DrawnLabels(result.log)) texts.insert(label.text);
    for (const char* text : {"Repeat After Me", "Whack-a-Mole"}) EXPECT_TRUE(texts.contains(text)) << text;
}

} // namespace
} // namespace e2e
