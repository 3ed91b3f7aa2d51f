// Costs of the engine core's frame loop, routines, lookups and instantiation,
// each beside the plain C++ it is measured against; the program prints the
// ratios at the end.
#include "bench/RatioTable.h"

#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"

#include <coroutine>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Outside an unnamed namespace, so that the compiler cannot prove the
// baseline's calls final and turn them into direct ones.
class Counter : public engine::MonoBehaviour {
public:
    // The same work through a plain virtual call, for the baseline loop.
    virtual void Step() { ++count; }
    int count = 0;

protected:
    void Update() override { ++count; }
};

} // namespace bench

namespace {

using namespace engine;
using bench::Counter;

constexpr int kBehaviours = 10000;
constexpr int kRoutines = 1000;

class Idle : public MonoBehaviour {};
class Needle : public MonoBehaviour {};

// The 10,000 behaviours that both dispatch benchmarks walk, so that they
// touch the same objects in the same memory.
struct DispatchWorld {
    Engine engine;
    std::vector<Counter*> counters;
    DispatchWorld() {
        for (int i = 0; i < kBehaviours; ++i) counters.push_back(GameObject::Create("B")->AddComponent<Counter>());
        engine.Tick(0.02f);  // Start, and the unused hooks drop out
    }
};

std::unique_ptr<DispatchWorld>& SharedWorld() {
    static std::unique_ptr<DispatchWorld> world;
    return world;
}

DispatchWorld& Dispatch() {
    if (!SharedWorld()) SharedWorld() = std::make_unique<DispatchWorld>();
    return *SharedWorld();
}

// Only one engine exists at a time: benchmarks with their own engine drop the shared one.
void NeedOwnEngine() { SharedWorld().reset(); }

void BM_BehaviourUpdate(benchmark::State& state) {
    DispatchWorld& world = Dispatch();
    for (auto _ : state) world.engine.Tick(0.02f);
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_BehaviourUpdate);

void BM_PlainVirtualLoop(benchmark::State& state) {
    DispatchWorld& world = Dispatch();
    for (auto _ : state) {
        for (Counter* c : world.counters) c->Step();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop);

IEnumerator EveryFrame(int* resumed) {
    while (true) {
        co_yield nullptr;
        ++*resumed;
    }
}

void BM_RoutineResume(benchmark::State& state) {
    NeedOwnEngine();
    Engine engine;
    int resumed = 0;
    std::vector<Idle*> hosts;
    for (int i = 0; i < 10; ++i) hosts.push_back(GameObject::Create("Host")->AddComponent<Idle>());
    for (int i = 0; i < kRoutines; ++i) hosts[static_cast<std::size_t>(i % 10)]->StartCoroutine(EveryFrame(&resumed));
    engine.Tick(0.02f);
    for (auto _ : state) engine.Tick(0.02f);
    benchmark::DoNotOptimize(resumed);
    state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_RoutineResume);

// The smallest coroutine type: resumed by hand, suspended at every step.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t) noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareEveryFrame(int* resumed) {
    while (true) {
        co_yield nullptr;
        ++*resumed;
    }
}

void BM_BareCoroutineResume(benchmark::State& state) {
    int resumed = 0;
    std::vector<std::coroutine_handle<Bare::promise_type>> handles;
    for (int i = 0; i < kRoutines; ++i) handles.push_back(BareEveryFrame(&resumed).handle);
    for (auto h : handles) h.resume();
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : handles) h.destroy();
    benchmark::DoNotOptimize(resumed);
    state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_BareCoroutineResume);

void BM_FindObjectOfType(benchmark::State& state) {
    NeedOwnEngine();
    Engine engine;
    for (int i = 0; i < kBehaviours; ++i) GameObject::Create("O")->AddComponent<Idle>();
    GameObject::Create("Last")->AddComponent<Needle>();
    for (auto _ : state) benchmark::DoNotOptimize(Object::FindObjectOfType<Needle>());
}
BENCHMARK(BM_FindObjectOfType);

void BM_Instantiate100(benchmark::State& state) {
    NeedOwnEngine();
    Engine engine;
    ObjectTemplate tree("Tree", [] {
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<Counter>();
        for (int i = 0; i < 99; ++i) {
            GameObject* child = GameObject::Create("Child");
            child->transform()->SetParent(root->transform(), false);
            child->AddComponent<Counter>();
        }
        return root;
    });
    for (auto _ : state) {
        GameObject* copy = Object::Instantiate(tree);
        state.PauseTiming();
        Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate100);

} // namespace

int main(int argc, char** argv) {
    const int status = bench::RunAndReport(argc, argv, 9, [](const bench::RepetitionTimes& t) {
        bench::PrintResult("tick over 10,000 behaviours / plain virtual loop",
                           t.Paired("BM_BehaviourUpdate", "BM_PlainVirtualLoop", bench::Ratio), "x", "<= 1.5x");
        bench::PrintResult("routine resumption / bare coroutine resume (1,000)",
                           t.Paired("BM_RoutineResume", "BM_BareCoroutineResume", bench::Ratio), "x", "<= 1.5x");
    });
    NeedOwnEngine();
    return status;
}
