#pragma once
#include "engine/core/Time.h"

#include <memory>

namespace engine {

namespace internal {
class Lifecycle;
class RoutineScheduler;
class InvokeScheduler;
class Destruction;
class TaskRuntime;
struct SceneState;
struct TemplateState;
} // namespace internal

// The headless engine: owns every scene object and drives them frame by
// frame. Exactly one exists at a time; Time, SceneManager and the Find
// functions reach the current one. A new engine starts clean; destroying it
// destroys every object (OnDisable, OnDestroy) and every pending routine or task.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // The current engine; aborts with a message when there is none.
    static Engine& Require();

    // One frame: time; main-thread queue and task timers; fixed steps
    // (FixedUpdate, fixed-step waits); Start of new behaviours, Update,
    // delayed calls and routines due this frame, LateUpdate; end of frame
    // (end-of-frame waits, deferred destruction, pending scene loads).
    void Tick(float dt);

    // Application events, sent to every live behaviour.
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    void ApplicationQuit();

    internal::TimeState& time() { return time_; }
    internal::Lifecycle& lifecycle() { return *lifecycle_; }
    internal::RoutineScheduler& routines() { return *routines_; }
    internal::InvokeScheduler& invokes() { return *invokes_; }
    internal::Destruction& destruction() { return *destruction_; }
    internal::TaskRuntime& tasks() { return *tasks_; }
    internal::SceneState& scenes() { return *scenes_; }
    internal::TemplateState& templates() { return *templates_; }

private:
    // Returns the registered engine services to their launch state.
    void ResetServices();
    // The registered services' start of a frame, after the time update.
    void BeginFrameServices();
    // Turns an application quit request into ApplicationQuit.
    void ProcessQuitRequest();
    // Raises the application's quitting notification.
    void NotifyQuitting();
    void RunFixedSteps();
    void EndOfFrame();

    internal::TimeState time_;
    std::unique_ptr<internal::Lifecycle> lifecycle_;
    std::unique_ptr<internal::RoutineScheduler> routines_;
    std::unique_ptr<internal::InvokeScheduler> invokes_;
    std::unique_ptr<internal::Destruction> destruction_;
    std::unique_ptr<internal::TaskRuntime> tasks_;
    std::unique_ptr<internal::SceneState> scenes_;
    std::unique_ptr<internal::TemplateState> templates_;
};

} // namespace engine
