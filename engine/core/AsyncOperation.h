#pragma once
#include "engine/core/Event.h"

#include <memory>

namespace engine {

// Base of every asynchronous operation of the engine (scene loads, web
// requests, ...). It is held by std::shared_ptr; routines and tasks can await
// it. Completion always happens on the main thread, and `completed` is raised
// exactly once, right after isDone turns true.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    int priority() const { return priority_; }
    void priority(int value) { priority_ = value; }
    // Scene loads hold at progress 0.9 while this is false.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void allowSceneActivation(bool value) { allowSceneActivation_ = value; }

    Event<AsyncOperation&> completed;

protected:
    void SetProgress(float value) { progress_ = value; }
    // Marks the operation done (progress 1) and raises `completed`.
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto keepAlive = shared_from_this();
        completed.Invoke(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    int priority_ = 0;
    bool allowSceneActivation_ = true;
};

} // namespace engine
