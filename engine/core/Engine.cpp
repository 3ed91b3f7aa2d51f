/*
 * Runs the frame loop and keeps to one engine at a time through a file-level pointer. Tick drives
 * the lifecycle, delayed calls, routines, tasks and registered services in a fixed order and
 * finishes in EndOfFrame, which handles destruction, scene loads and quit requests. Construction
 * resets the services; destruction tears the parts down in stages while the pointer still names
 * this engine.
 */
#include "engine/core/Engine.h"

#include "engine/app/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"
#include "engine/core/FrameEnd.h"
#include "engine/core/MainThread.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/internal/Destruction.h"
#include "engine/core/internal/InvokeScheduler.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/core/internal/SceneState.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine()
    : lifecycle_(std::make_unique<internal::Lifecycle>()),
      routines_(std::make_unique<internal::RoutineScheduler>()),
      invokes_(std::make_unique<internal::InvokeScheduler>()),
      destruction_(std::make_unique<internal::Destruction>()),
      tasks_(std::make_unique<internal::TaskRuntime>()),
      scenes_(std::make_unique<internal::SceneState>()),
      templates_(std::make_unique<internal::TemplateState>()) {
    if (current) {
        std::fprintf(stderr, "engine: a second Engine was created while one exists\n");
        std::abort();
    }
    // Set before ResetServices, so a reset hook that asks for the current engine gets this one.
    current = this;
    MainThread::Reset();
    MainThread::BindToCurrentThread();
    ResetServices();
}

Engine::~Engine() {
    // Objects go first, while the schedulers and services that their destroy hooks may use still
    // exist; frame-end work queued by those hooks runs in the next call.
    Object::DestroyEverything();
    FrameEnd::RunPending();
    tasks_->Shutdown();
    routines_.reset();
    EngineServices::Shutdown();
    MainThread::Reset();
    current = nullptr;
}

Engine* Engine::Current() { return current; }

Engine& Engine::Require() {
    if (!current) {
        std::fprintf(stderr, "engine: no Engine exists\n");
        std::abort();
    }
    return *current;
}

void Engine::ResetServices() { EngineServices::Reset(); }

void Engine::BeginFrameServices() { EngineServices::BeginFrame(time_.unscaledDeltaTime); }

void Engine::ProcessQuitRequest() {
    if (!Application::quitRequested() || Application::isQuitting()) return;
    ApplicationQuit();
    // ApplicationQuit does not run the afterQuit hooks itself; they follow here, once the
    // behaviours have been told.
    EngineServices::AfterQuit();
}

void Engine::NotifyQuitting() { Application::MarkQuitting(); }

void Engine::Tick(float dt) {
    time_.BeginFrame(dt);
    BeginFrameServices();
    MainThread::RunPending();
    tasks_->RunDueTimers(time_.realtime);
    // Behaviours made before the fixed steps start before their first FixedUpdate.
    lifecycle_->RunStarts();
    RunFixedSteps();
    // A second pass for behaviours created during the fixed steps, so that they start before the
    // Update below.
    lifecycle_->RunStarts();
    lifecycle_->RunUpdate();
    invokes_->RunDue(time_.time);
    routines_->ResumeFrameWaits();
    EngineServices::AfterUpdate(time_.deltaTime);
    lifecycle_->RunLateUpdate();
    EngineServices::AfterLateUpdate();
    EndOfFrame();
}

// Pays whole steps out of an accumulator and carries the rest over: with a step of 0.02, a frame
// of 0.05 runs two steps and leaves 0.01, so the next 0.05 makes 0.06 and runs three.
void Engine::RunFixedSteps() {
    if (time_.deltaTime <= 0.0f) return;
    // Tolerates the rounding of summed float frame times, so that frames of
    // exactly one fixed step run exactly one step each.
    constexpr double kTolerance = 1e-7;
    time_.fixedAccumulator += time_.deltaTime;
    while (time_.fixedAccumulator + kTolerance >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        lifecycle_->RunFixedUpdate();
        EngineServices::FixedStep(time_.fixedDeltaTime);  // physics, after FixedUpdate and with its messages
        routines_->ResumeFixedWaits();
        time_.inFixedStep = false;
    }
}

void Engine::EndOfFrame() {
    routines_->ResumeEndOfFrameWaits();
    Object::ProcessDestruction();
    SceneManager::ProcessPending();
    ProcessQuitRequest();
    // Last, so that work queued by destruction, scene loads or quit handlers still runs in this
    // frame.
    FrameEnd::RunPending();
}

void Engine::ApplicationPause(bool paused) {
    lifecycle_->ForEachAwake([&](MonoBehaviour* b) {
        // Asked right before each call, since an earlier callback may have destroyed this
        // behaviour.
        if (b->IsAlive()) b->OnApplicationPause(paused);
    });
}

void Engine::ApplicationFocus(bool focused) {
    lifecycle_->ForEachAwake([&](MonoBehaviour* b) {
        if (b->IsAlive()) b->OnApplicationFocus(focused);
    });
}

void Engine::ApplicationQuit() {
    // Comes before the callbacks, so OnApplicationQuit runs with quitting already announced.
    NotifyQuitting();
    lifecycle_->ForEachAwake([](MonoBehaviour* b) {
        if (b->IsAlive()) b->OnApplicationQuit();
    });
}

} // namespace engine
