#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct PollerSlot {
    MainThread::PollerId id;
    std::function<void()> poll;
};

struct State {
    std::mutex mutex;
    std::deque<std::function<void()>> posted;
    std::vector<PollerSlot> pollers;
    MainThread::PollerId nextPoller = 0;
    std::thread::id mainThread = std::this_thread::get_id();
};

State& S() {
    static State state;
    return state;
}

} // namespace

void MainThread::Post(std::function<void()> action) {
    std::lock_guard lock(S().mutex);
    S().posted.push_back(std::move(action));
}

MainThread::PollerId MainThread::AddPoller(std::function<void()> poller) {
    PollerId id = ++S().nextPoller;
    S().pollers.push_back({id, std::move(poller)});
    return id;
}

void MainThread::RemovePoller(PollerId id) {
    std::erase_if(S().pollers, [id](const PollerSlot& p) { return p.id == id; });
}

void MainThread::RunPending() {
    auto pollers = S().pollers;
    for (auto& p : pollers) p.poll();
    // Only what was posted before this call runs now; actions posted while
    // running wait for the next frame, so a self-reposting action cannot spin.
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(S().mutex);
        if (S().posted.empty()) return; // an empty deque still allocates: most frames make none
        batch.swap(S().posted);
    }
    for (auto& action : batch) action();
}

void MainThread::Reset() {
    std::lock_guard lock(S().mutex);
    S().posted.clear();
    S().pollers.clear();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == S().mainThread; }

void MainThread::BindToCurrentThread() {
    std::lock_guard lock(S().mutex);
    S().mainThread = std::this_thread::get_id();
}

} // namespace engine
