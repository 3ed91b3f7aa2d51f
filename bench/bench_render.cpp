// One full-screen frame of a home-like scene (bench/HomeScene.h: 1,000 images and
// labels over a full-screen background, 1920 × 1080) drawn by the software renderer,
// against clearing a frame buffer of that size and copying it out, as showing a frame
// in a window does.
#include "bench/RatioTable.h"

#include "bench/HomeScene.h"
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <memory>

namespace {

using namespace engine;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void BM_RenderHomeFrame(benchmark::State& state) {
    auto scene = std::make_unique<bench::HomeScene>(true, kWidth, kHeight);
    Transform* home = GameObject::Find("Home")->transform();
    auto* background = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Background")->transform());
    background->SetParent(home, false);
    background->SetAsFirstSibling();
    background->anchorMin({0, 0});
    background->anchorMax({1, 1});
    background->sizeDelta({0, 0});
    background->gameObject()->AddComponent<Image>()->color({0.3f, 0.6f, 0.9f, 1.0f});
    scene->engine.Tick(0.02f);
    FrameRenderer renderer;
    // Drawn whole every time: a frame where nothing changed stands as drawn and costs nothing.
    for (auto _ : state) {
        renderer.RedrawAll();
        benchmark::DoNotOptimize(renderer.Render().pixels().data());
    }
}
BENCHMARK(BM_RenderHomeFrame);

void BM_ClearAndCopyFrame(benchmark::State& state) {
    FrameBuffer frame(kWidth, kHeight);
    std::vector<Color32> shown(frame.pixels().size());
    for (auto _ : state) {
        frame.Clear(Color32(0, 0, 0, 255));
        std::copy(frame.pixels().begin(), frame.pixels().end(), shown.begin());
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_ClearAndCopyFrame);

} // namespace

int main(int argc, char** argv) {
    return bench::RunAndReport(argc, argv, 9, [](const bench::RepetitionTimes& t) {
        bench::PrintResult("home frame drawn / clear and copy (1920x1080)",
                           t.Paired("BM_RenderHomeFrame", "BM_ClearAndCopyFrame", bench::Ratio), "x", "< 15 x");
        bench::PrintResult(
            "home frame drawn (1920x1080)",
            t.Paired("BM_RenderHomeFrame", "BM_ClearAndCopyFrame", [](double a, double) { return a * 1e3; }), "ms",
            "-");
    });
}
