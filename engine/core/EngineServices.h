#pragma once
#include <functional>

namespace engine {

// The one registry of the state of an engine run: a service of the engine's
// other parts (input, the web transport, audio, physics, the canvases'
// updates …) as it joins every engine's life, and every static, singleton or
// cache above the engine that must start afresh with each engine
// (engine/core/PerEngine.h registers those). Each one registers from its own
// source file, so the frame loop names none of them and a part that is not
// linked costs nothing. Hooks of one moment run in ascending `order`; a null
// hook is skipped.
struct EngineService {
    const char* name = "";
    int order = 0;
    // A new engine starts: the service returns to its launch state.
    std::function<void()> reset;
    // Every frame, right after the time update (before the main-thread queue).
    void (*beginFrame)(float unscaledDeltaTime) = nullptr;
    // Every fixed step, after FixedUpdate and before the routines waiting for the step.
    void (*fixedStep)(float fixedDeltaTime) = nullptr;
    // Every frame, after LateUpdate and before the end of the frame.
    void (*afterLateUpdate)() = nullptr;
    // Once OnApplicationQuit has reached every behaviour of a quitting application.
    void (*afterQuit)() = nullptr;
    // The engine is destroyed, after its objects, routines and tasks.
    void (*shutdown)() = nullptr;
    // Every frame, after Update and the routines resumed in it, before
    // LateUpdate (navigation agents move here), with the scaled frame time.
    void (*afterUpdate)(float deltaTime) = nullptr;
};

class EngineServices {
public:
    // Adds a service for every engine made from now on; returns true, so a
    // source file can register from the initialiser of a static constant.
    // Registrations come from static initialisers, before any engine runs.
    static bool Register(const EngineService& service);

    static void Reset();
    // The resets of the services whose order lies in [firstOrder, lastOrder].
    static void Reset(int firstOrder, int lastOrder);
    static void BeginFrame(float unscaledDeltaTime);
    static void FixedStep(float fixedDeltaTime);
    static void AfterUpdate(float deltaTime);
    static void AfterLateUpdate();
    static void AfterQuit();
    static void Shutdown();
};

} // namespace engine
