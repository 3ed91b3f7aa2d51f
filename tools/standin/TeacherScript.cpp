/*
 * Plays timed steps into the database tree from a single worker thread. Start and Answered run on
 * their callers' threads and, under the mutex, put steps into the timed list or keep them waiting
 * for an answer. The worker takes the earliest timed step, sleeps until it is due and writes it
 * with the mutex released. Any change to the timed list has to go through Schedule, whose counter
 * ends the worker's sleep.
 */
#include "tools/standin/TeacherScript.h"

#include "tools/standin/DatabaseTree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace standin {
namespace {

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The thread starts running here, so worker_ must stay the last member: the mutex, the lists and
// the counter are then ready before Run uses them, and the join in the jthread's destructor comes
// before they are destroyed. Steps not yet due at that point are dropped.
TeacherScript::TeacherScript(DatabaseTree& tree) : tree_(tree), worker_([this](std::stop_token stop) { Run(stop); }) {}

TeacherScript::~TeacherScript() {
    worker_.request_stop();
    wake_.notify_all();
}

void TeacherScript::Start(const Json& room) {
    const Json script = room.value("teacher_script", Json::array());
    // A missing script counts as an empty one and still clears the endpoint's waiting steps below;
    // a value of another type leaves them untouched.
    if (!script.is_array()) return;
    const std::string endpoint = room.value("action_feedback_endpoint", "");
    const std::int64_t now = SteadyMs();
    {
        std::lock_guard lock(mutex_);
        // A new join starts the class's answer steps afresh.
        std::erase_if(waiting_, [&endpoint](const Waiting& waiting) { return waiting.endpoint == endpoint; });
        for (const Json& step : script) {
            if (!step.is_object()) continue;
            if (step.contains("after_answer")) waiting_.push_back({endpoint, step.value("after_answer", ""), step});
            else Schedule(now, step);
        }
    }
    wake_.notify_all();
}

void TeacherScript::Answered(const std::string& endpoint, const std::string& actionType) {
    const std::int64_t now = SteadyMs();
    {
        std::lock_guard lock(mutex_);
        // The predicate both schedules and removes, so one answer releases all the steps waiting
        // for its type and a second answer finds none. Schedule copies the step into the other
        // list before this entry goes.
        std::erase_if(waiting_, [&](const Waiting& waiting) {
            if (waiting.endpoint != endpoint || waiting.actionType != actionType) return false;
            Schedule(now, waiting.step);
            return true;
        });
    }
    wake_.notify_all();
}

// An after_s of 1.5 is due 1500 ms after nowMs; a missing or negative one is due at once. Steps
// are appended unsorted, as Run searches for the earliest itself.
void TeacherScript::Schedule(std::int64_t nowMs, const Json& step) {
    const double after = step.value("after_s", 0.0);
    steps_.push_back({nowMs + static_cast<std::int64_t>(std::max(0.0, after) * 1000.0), step});
    ++scheduled_;
}

void TeacherScript::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (steps_.empty()) {
            wake_.wait(lock, stop, [this] { return !steps_.empty(); });
            continue;
        }
        // Searched anew on each pass, since a push during a wait may have moved the elements. Of
        // steps due in the same millisecond the first one scheduled wins, so a script's order
        // holds.
        const auto next = std::min_element(steps_.begin(), steps_.end(),
                                           [](const Step& a, const Step& b) { return a.dueMs < b.dueMs; });
        const std::int64_t wait = next->dueMs - SteadyMs();
        if (wait > 0) {
            // A step scheduled meanwhile may be due sooner: it ends the wait.
            const std::uint64_t seen = scheduled_;
            wake_.wait_for(lock, stop, std::chrono::milliseconds(wait), [this, seen] { return scheduled_ != seen; });
            continue;
        }
        const Json step = next->step;
        steps_.erase(next);
        // Start and Answered can go on scheduling while the database is being written.
        lock.unlock();
        Write(step);
        lock.lock();
    }
}

void TeacherScript::Write(const Json& step) {
    const std::string op = step.value("op", "");
    const std::string path = step.value("path", "");
    Json value = step.value("value", Json());
    // A chat-channel action is stamped as sent now: the class drops actions older than a few seconds.
    if (value.is_object() && value.contains("message_time"))
        value["message_time"] =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
    std::string error;
    bool written = false;
    if (path.empty()) error = "no path";
    else if (op == "set") written = tree_.Set(path, value, error);
    else if (op == "push") written = tree_.Push(path, value, error).has_value();
    else error = "op is set or push";
    if (!written) std::fprintf(stderr, "teacher script: %s %s skipped: %s\n", op.c_str(), path.c_str(), error.c_str());
}

} // namespace standin
