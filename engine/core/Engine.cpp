#include "engine/core/Engine.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/bundles/AssetServices.h"
#include "engine/math/Random.h"
#include "engine/media/Microphone.h"
#include "engine/media/components/AudioListener.h"
#include "engine/net/WebTransport.h"
#include "engine/platform/KeyStore.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventSystem.h"

#include "engine/core/Debug.h"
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
    current = this;
    MainThread::Reset();
    MainThread::BindToCurrentThread();
    ResetServices();
}

Engine::~Engine() {
    Object::DestroyEverything();
    FrameEnd::RunPending();
    tasks_->Shutdown();
    routines_.reset();
    WebTransport::Reset();
    Microphone::Reset();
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

void Engine::ResetServices() {
    Random::Reset();
    Application::Reset();
    Screen::Reset();
    Input::Reset();
    PlayerPrefs::Reset();
    KeyStore::Reset();
    WebTransport::Reset();
    Microphone::Reset();
    AudioListener::Reset();
    AssetServices::Reset();
    CanvasUpdateRegistry::Reset();
    EventSystem::ResetStatics();
    Physics2D::Reset();
    Physics::Reset();
}

void Engine::BeginFrameServices() {
    Input::BeginFrame();
    Microphone::Advance(time_.unscaledDeltaTime);
}

void Engine::ProcessQuitRequest() {
    if (!Application::quitRequested() || Application::isQuitting()) return;
    ApplicationQuit();
    // Stored preferences are written when the application quits.
    PlayerPrefs::Save();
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
    lifecycle_->RunStarts();
    lifecycle_->RunUpdate();
    invokes_->RunDue(time_.time);
    routines_->ResumeFrameWaits();
    lifecycle_->RunLateUpdate();
    CanvasUpdateRegistry::PerformUpdate();
    EndOfFrame();
}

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
        Physics2D::Simulate(time_.fixedDeltaTime);  // after FixedUpdate, with its messages
        Physics::Simulate(time_.fixedDeltaTime);  // the same for the 3D world
        routines_->ResumeFixedWaits();
        time_.inFixedStep = false;
    }
}

void Engine::EndOfFrame() {
    routines_->ResumeEndOfFrameWaits();
    Object::ProcessDestruction();
    SceneManager::ProcessPending();
    ProcessQuitRequest();
    FrameEnd::RunPending();
}

void Engine::ApplicationPause(bool paused) {
    lifecycle_->ForEachAwake([&](MonoBehaviour* b) {
        if (b->IsAlive()) b->OnApplicationPause(paused);
    });
}

void Engine::ApplicationFocus(bool focused) {
    lifecycle_->ForEachAwake([&](MonoBehaviour* b) {
        if (b->IsAlive()) b->OnApplicationFocus(focused);
    });
}

void Engine::ApplicationQuit() {
    NotifyQuitting();
    lifecycle_->ForEachAwake([](MonoBehaviour* b) {
        if (b->IsAlive()) b->OnApplicationQuit();
    });
}

} // namespace engine
