#pragma once
#include "tools/standin/Store.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace standin {

class DatabaseTree;

// A class's teacher side, played into the realtime database once a member joins: each step of a
// class's "teacher_script" ({"after_s", "op": "set" or "push", "path", "value"}) is written that
// many seconds after the join — chat-channel actions, members arriving and leaving, another
// student's answers. Steps of every running script go on one worker thread, stopped with the object.
class TeacherScript {
public:
    explicit TeacherScript(DatabaseTree& tree);
    ~TeacherScript();
    TeacherScript(const TeacherScript&) = delete;
    TeacherScript& operator=(const TeacherScript&) = delete;

    // Schedules the class's script from now; a step without a path or with another op is skipped.
    void Start(const Json& room);

private:
    struct Step {
        std::int64_t dueMs = 0;
        Json step;
    };
    void Run(std::stop_token stop);
    void Write(const Json& step);

    DatabaseTree& tree_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<Step> steps_;
    std::jthread worker_;
};

} // namespace standin
