#pragma once
#include "tools/standin/Store.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace standin {

class DatabaseTree;

// A class's teacher side, played into the realtime database once a member joins: each step of a
// class's "teacher_script" ({"after_s", "op": "set" or "push", "path", "value"}) is written that
// many seconds after the join — chat-channel actions, members arriving and leaving, another
// student's answers. A step with "after_answer" (an action type) waits instead for a member's
// answer of that type to reach the class, once a join, and is written "after_s" seconds after it:
// the teacher reacting to the child. Steps of every running script go on one worker thread,
// stopped with the object.
class TeacherScript {
public:
    explicit TeacherScript(DatabaseTree& tree);
    ~TeacherScript();
    TeacherScript(const TeacherScript&) = delete;
    TeacherScript& operator=(const TeacherScript&) = delete;

    // Schedules the class's script from now; a step without a path or with another op is skipped.
    void Start(const Json& room);
    // A member's answer of `actionType` has reached the class of the feedback `endpoint`: the steps
    // of its last join waiting for such an answer are scheduled from now.
    void Answered(const std::string& endpoint, const std::string& actionType);

private:
    struct Step {
        std::int64_t dueMs = 0;
        Json step;
    };
    struct Waiting {
        std::string endpoint;
        std::string actionType;
        Json step;
    };
    // Due `step`'s "after_s" (never below 0) after `nowMs`; called with the mutex held.
    void Schedule(std::int64_t nowMs, const Json& step);
    void Run(std::stop_token stop);
    void Write(const Json& step);

    DatabaseTree& tree_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<Step> steps_;
    std::vector<Waiting> waiting_;
    std::uint64_t scheduled_ = 0; // steps scheduled so far: a new one wakes the worker's wait
    std::jthread worker_;
};

} // namespace standin
