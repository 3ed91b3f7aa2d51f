// The UI's share of an idle frame: a home-like scene (a screen-space canvas
// with its scaler and raycaster, an event system, a scrolling list of 25 rows
// laid out by layout groups, each row 20 buttons of an image and a label: 1,000
// graphics), with the pointer resting over it, against the same tree of
// objects and behaviours without any UI component.
#include "bench/RatioTable.h"

#include "bench/HomeScene.h"

#include <memory>

namespace {

void Tick(benchmark::State& state, bool ui) {
    auto scene = std::make_unique<bench::HomeScene>(ui, 1280, 720);
    for (auto _ : state) scene->engine.Tick(0.02f);
}

void BM_IdleHomeTick(benchmark::State& state) { Tick(state, true); }
BENCHMARK(BM_IdleHomeTick);

void BM_IdleHomeTickWithoutUI(benchmark::State& state) { Tick(state, false); }
BENCHMARK(BM_IdleHomeTickWithoutUI);

} // namespace

int main(int argc, char** argv) {
    return bench::RunAndReport(argc, argv, 9, [](const bench::RepetitionTimes& t) {
        bench::PrintResult(
            "idle home frame, UI cost (1,000 graphics)",
            t.Paired("BM_IdleHomeTick", "BM_IdleHomeTickWithoutUI", [](double a, double b) { return (a - b) * 1e3; }),
            "ms", "< 1.67 ms");
        bench::PrintResult("idle home frame / same without UI",
                           t.Paired("BM_IdleHomeTick", "BM_IdleHomeTickWithoutUI", bench::Ratio), "x", "-");
    });
}
