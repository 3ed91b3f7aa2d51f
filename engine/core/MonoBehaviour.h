#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace internal {
class HookList;
class Lifecycle;
class InvokeScheduler;
} // namespace internal

// The base of scripted components. Override the hooks you need:
//     class Spinner : public engine::MonoBehaviour {
//         void Update() override { transform()->Rotate(0, 90 * Time::deltaTime(), 0); }
//     };
// Order: Awake (when the object is first active), OnEnable (at every
// activation), Start (once, before the first Update, never inside the call
// that created the behaviour), then FixedUpdate/Update/LateUpdate each frame;
// OnDisable at every deactivation and OnDestroy at the end.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Runs the routine up to its first suspension; the routine ends when the
    // object is deactivated or destroyed. Fails with a logged error (and an
    // empty handle) while the object is inactive.
    Coroutine StartCoroutine(IEnumerator routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Makes a task of this behaviour's (a coroutine of its own, already
    // running up to its first suspension) the behaviour's own: once the
    // behaviour is destroyed, the task ends at its next resumption without
    // running more of its code and completes as cancelled (Task::IsCancelled;
    // an awaiter gets T{}). Returns the task, to await or to drop.
    //     StartTask(LoadActivityData());
    //     const bool loaded = co_await StartTask(Fetch());   // from another task
    template <typename T>
    Task<T> StartTask(Task<T> task) {
        return internal::HostTask(std::move(task), lifeFlag());
    }

    // Delayed calls by name on scaled time. Methods are registered once
    // (usually in the constructor or Awake) under the name callers use.
    void RegisterInvoke(std::string name, std::function<void()> method);
    void Invoke(std::string_view name, float time);
    void InvokeRepeating(std::string_view name, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks are called only on behaviours that override them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class internal::HookList;
    friend class internal::Lifecycle;
    friend class internal::InvokeScheduler;
    friend class internal::RoutineScheduler;
    friend class Engine;

    // For the engine's own registries: true right before OnEnable, false right
    // after OnDisable, whatever a subclass's hooks do.
    virtual void EnabledStateChanged(bool enabled) { (void)enabled; }
    void SyncLifeState() override;
    void DisableForDestroy() override;
    void RunDestroyHook() override;
    const std::function<void()>* FindInvokable(std::string_view name) const;

    bool awoken_ = false;
    bool onEnabled_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    unsigned char unusedHooks_ = 0;  // per-frame hooks found not overridden
    int hookSlots_[5] = {-1, -1, -1, -1, -1};
    std::vector<internal::RoutineRecord*> routines_;
    std::vector<std::pair<std::string, std::function<void()>>> invokables_;
};

} // namespace engine
