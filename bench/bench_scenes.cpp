// The app's real scenes drawn by the software renderer at 1920 × 1080, as the app's own
// scene builders make them from the sample content: the demo child's home scene, a card
// game's first round (the match game, opened from its home cell) and the playroom. A stand-in
// in this process serves the content; the app runs with a fixed step until the scene is up
// and its pictures are in, then each frame is drawn again and again. A drawn frame is set
// against a std::fill of a buffer of its size (each pair measured side by side), drawn in
// whole, drawn again unchanged and, in the card game, with one card moved (its first moves, and
// the moves after them); and a picture's
// encoding (uncompressed, as --screenshot-every writes it, and compressed fast, as
// --screenshot does, on threads beside the drawing's) against its drawing, both on
// the wall clock, with the frame drawn just after an encoding set against a fill.
#include "bench/RatioTable.h"

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tools/standin/AppSettings.h"
#include "tools/standin/Content.h"
#include "tools/standin/Crypto.h"
#include "tools/standin/DemoAccount.h"
#include "tools/standin/Options.h"
#include "tools/standin/Server.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::PngCompression;

constexpr int kRepetitions = 15;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds per call of f, over n calls, on the given clock: by default the calling thread's
// processor time, which the machine's load disturbs least.
template <typename F>
double PerCall(int n, F&& f, double (*clock)() = CpuSeconds) {
    const double start = clock();
    for (int i = 0; i < n; ++i) f();
    return (clock() - start) / n;
}

// Draws the scene as it stands, repetition by repetition, beside a fill of a buffer its size:
// the whole frame, the frame again with nothing changed, and, given a card, the frame with
// the card moved (redrawn where it was and is).
void MeasureScene(const std::string& scene, engine::RectTransform* card) {
    engine::FrameRenderer renderer;
    renderer.Render();
    std::vector<Color32> buffer(renderer.frame().pixels().size());
    std::vector<double> drawn, filled, overFill, idle, moved, moving, none, fast, afterPicture;
    const auto redraw = [&] {
        renderer.RedrawAll();
        renderer.Render();
    };
    const auto fillBuffer = [&] {
        std::fill(buffer.begin(), buffer.end(), Color32(0, 0, 0, 255));
        asm volatile("" : : "r"(buffer.data()) : "memory");
    };
    for (int r = 0; r < kRepetitions; ++r) {
        const double draw = PerCall(3, redraw);
        const double fill = PerCall(10, fillBuffer);
        drawn.push_back(draw * 1e3);
        filled.push_back(fill * 1e3);
        overFill.push_back(bench::Ratio(draw, fill));
        idle.push_back(bench::Ratio(PerCall(3, [&] { renderer.Render(); }), fill));
        if (card) {
            float step = 40.0f;
            const auto move = [&] {
                card->anchoredPosition(card->anchoredPosition() + engine::Vector2{step, 0});
                step = -step;
                renderer.Render();
            };
            // The first moves come just after the fills, which leave the caches empty of the
            // frame and its kept rows; the moves after them are a card in motion.
            moved.push_back(bench::Ratio(PerCall(4, move), fill));
            moving.push_back(bench::Ratio(PerCall(6, move), fill));
        }
    }
    // The pictures are written on threads beside the calling one, so the encodings are set
    // against the drawing on the wall clock, which counts them whole. Those threads read the
    // frame, which leaves its pixels in their caches: the frame drawn next has to take each of
    // them back before writing it, so that frame is measured on its own.
    for (int r = 0; r < kRepetitions; ++r) {
        const double fill = PerCall(10, fillBuffer);
        const double drawWall = PerCall(3, redraw, WallSeconds);
        none.push_back(bench::Ratio(PerCall(
                                        1, [&] { renderer.frame().EncodeToPNG(PngCompression::None); }, WallSeconds),
                                    drawWall));
        fast.push_back(bench::Ratio(PerCall(
                                        1, [&] { renderer.frame().EncodeToPNG(PngCompression::Fast); }, WallSeconds),
                                    drawWall));
        afterPicture.push_back(bench::Ratio(PerCall(1, redraw), fill));
    }
    const std::string target = scene == "home" ? "< 5 x" : "-";
    bench::PrintResult(scene + " scene, frame drawn / std::fill of the frame (1920x1080)", overFill, "x", target);
    bench::PrintResult(scene + " scene, frame drawn (1920x1080)", drawn, "ms", "-");
    bench::PrintResult(scene + " scene, std::fill of the frame", filled, "ms", "-");
    bench::PrintResult(scene + " scene, frame unchanged, drawn again / std::fill", idle, "x", "-");
    if (card) {
        bench::PrintResult(scene + " scene: one card moved, redrawn / std::fill", moved, "x", "< 0.5 x");
        bench::PrintResult(scene + " scene: one card moving, its frames after the first four / std::fill", moving, "x",
                           "< 0.5 x");
    }
    bench::PrintResult(scene + " scene, frame's uncompressed picture / its drawing", none, "x", "< 2 x");
    bench::PrintResult(scene + " scene, frame's picture compressed fast / its drawing", fast, "x", "< 2 x");
    bench::PrintResult(scene + " scene, frame drawn just after its picture was encoded / std::fill", afterPicture, "x",
                       "-");
}

// Steps the engine until the object of the path is active (at most 60 s of run time).
void StepUntilShown(engine::Engine& engine, const std::string& path) {
    for (int frame = 0; frame < 3000; ++frame) {
        const engine::GameObject* shown = engine::GameObject::Find(path);
        if (shown && shown->activeInHierarchy()) break;
        engine.Tick(0.02f);
    }
    // A second more, for the pictures still on their way and the openings' tweens.
    for (int frame = 0; frame < 50; ++frame) engine.Tick(0.02f);
}

struct Scene {
    std::string name;
    std::vector<std::string> options;
    std::string input;
    // What shows once the scene is ready to be looked at.
    std::string shown;
    // A card of the scene that the benchmark moves, if any.
    std::string card;
};

} // namespace

int main() {
    const fs::path build = BENCH_BUILD_DIR;
    const fs::path work = fs::temp_directory_path() / ("bench_scenes-" + standin::Crypto::RandomHex(6));
    fs::create_directories(work / "standin");

    standin::Options options;
    options.content = build / "tools/standin/content";
    options.data = work / "standin";
    options.log = work / "requests.log";
    standin::Server server(options);
    const int port = server.Bind(0);
    std::string error;
    standin::Content content(options.content, options.data);
    content.Origin(server.Origin());
    if (port < 0 || server.StartDatabase(0) < 0 ||
        !standin::WriteAppSettings(content, server.DatabaseAddress(), build / "app/config/settings.json",
                                   work / "settings.json", error)) {
        std::fprintf(stderr, "bench_scenes: the stand-in did not start %s\n", error.c_str());
        return 1;
    }
    std::thread serving([&] { server.Run(); });
    const auto session = standin::SignInDemoAccount(port, standin::Crypto::RandomHex(16), error);
    int status = 0;
    if (!session) {
        std::fprintf(stderr, "bench_scenes: the demo account did not sign in: %s\n", error.c_str());
        status = 1;
    }
    if (session) {
        std::ofstream(work / "session.json") << session->dump();
        // The home page's first cell opens the match game, which the card game's run taps.
        std::ifstream topics(options.content / "documents/homepage_topic.json");
        nlohmann::json home = nlohmann::json::parse(topics);
        auto opensMatchGame = [](const nlohmann::json& cell) {
            const nlohmann::json& game = cell["data"]["game_data"];
            return game.is_object() && game.value("game_type", "") == "MC";
        };
        nlohmann::json* match = nullptr;
        for (auto& topic : home)
            for (auto& group : topic["group_datas"])
                for (auto& cell : group["cell_datas"])
                    if (!match && opensMatchGame(cell)) match = &cell;
        if (match) std::swap(*match, home[0]["group_datas"][0]["cell_datas"][0]);
        std::ofstream(work / "standin/homepage_topic.json") << home.dump();
    }

    const std::vector<Scene> scenes = {
        {"home", {"--until-scene", "newLearningPath"}, "", "GroupItem(Clone)/CellItem(Clone)", ""},
        {"match game",
         {"--until-scene", "MatchGame"},
         "0 tap GroupItem(Clone)/CellItem(Clone)\n",
         "MatchCanvas/MatchGame/CardBoard/MCBoard/Card0/Finger",
         "MatchCanvas/MatchGame/CardBoard/MCBoard/Card1"},
        {"playroom",
         {"--scene", "ZereZore3V", "--until-scene", "ZereZore3V"},
         "",
         "PlayroomCanvas/RepeatGameQuest",
         ""},
    };
    for (const Scene& scene : scenes) {
        if (!session) break;
        std::vector<std::string> args = {"--settings", (work / "settings.json").string(),
                                         "--data",     (work / "app").string(),
                                         "--session",  (work / "session.json").string(),
                                         "--fixed-dt", "0.02",
                                         "--seconds",  "120",
                                         "--seed",     "1",
                                         "--screen",   "1920x1080"};
        args.insert(args.end(), scene.options.begin(), scene.options.end());
        if (!scene.input.empty()) {
            std::ofstream(work / "input.txt") << scene.input;
            args.insert(args.end(), {"--input", (work / "input.txt").string()});
        }
        const auto parsed = vorlex::ParseAppOptions(args);
        std::ofstream log(work / (scene.name + ".log"));
        std::ostringstream problems;
        bool measured = false;
        const int ran = vorlex::RunApp(
            std::get<vorlex::AppOptions>(parsed), (build / "app").string(), log, problems, [&](engine::Engine& engine) {
                StepUntilShown(engine, scene.shown);
                engine::GameObject* card = scene.card.empty() ? nullptr : engine::GameObject::Find(scene.card);
                MeasureScene(scene.name, card ? dynamic_cast<engine::RectTransform*>(card->transform()) : nullptr);
                measured = true;
            });
        if (ran != 0 || !measured) {
            std::fprintf(stderr, "bench_scenes: the %s scene was not reached (%s; log: %s)\n", scene.name.c_str(),
                         problems.str().c_str(), (work / (scene.name + ".log")).c_str());
            status = 1;
        }
    }
    server.Stop();
    serving.join();
    if (status == 0) fs::remove_all(work);
    return status;
}
