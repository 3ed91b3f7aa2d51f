#include "engine/render/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Job {
    FunctionRef<void(std::size_t)> work;
    std::size_t count;
    std::atomic<std::size_t> next{0};

    // Takes the job's calls one by one until none is left.
    void Drain() {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) work(i);
    }
};

// The threads wait for a job, each takes calls from it until none is left, and the last to
// finish tells the thread that asked. Started at the first job, ended with the process.
class Workers {
public:
    Workers() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 1; i < cores; ++i) threads_.emplace_back([this] { Serve(); });
    }

    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        threads_.clear();
    }

    void Run(std::size_t count, FunctionRef<void(std::size_t)> work) {
        std::lock_guard one(running_);
        Job job{work, count};
        if (count > 1 && !threads_.empty()) {
            {
                std::lock_guard lock(mutex_);
                job_ = &job;
                ++generation_;
            }
            wake_.notify_all();
        }
        job.Drain();
        std::unique_lock lock(mutex_);
        job_ = nullptr;
        done_.wait(lock, [this] { return busy_ == 0; });
    }

private:
    void Serve() {
        std::unique_lock lock(mutex_);
        std::uint64_t seen = 0;
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || (job_ && generation_ != seen); });
            if (stopping_) return;
            seen = generation_;
            Job* job = job_;
            ++busy_;
            lock.unlock();
            job->Drain();
            lock.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }

    std::mutex running_; // held for a whole job
    std::mutex mutex_;   // guards what follows
    std::condition_variable wake_, done_;
    Job* job_ = nullptr;
    std::uint64_t generation_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace

void ParallelFor(std::size_t count, FunctionRef<void(std::size_t)> work) {
    static Workers workers;
    workers.Run(count, work);
}

} // namespace engine
