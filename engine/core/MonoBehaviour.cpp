/*
 * Drives a behaviour through its life-cycle hooks and fronts the engine's routine and delayed-call
 * schedulers. SyncLifeState compares the wanted state with awoken_ and onEnabled_ and runs the
 * hooks for the difference, so repeated calls with nothing changed run none. Destruction takes a
 * separate path, DisableForDestroy and then RunDestroyHook. Routines hang on the object's
 * activation, while delayed calls last until cancelled or until the behaviour is destroyed.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/core/internal/InvokeScheduler.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/RoutineScheduler.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() {
    if (Engine* engine = Engine::Current()) {
        StopAllCoroutines();
        CancelInvoke();
        engine->lifecycle().Destroyed(this);
    }
}

void MonoBehaviour::SyncLifeState() {
    if (!IsAlive() || !gameObject()->IsAlive()) return;
    auto& life = Engine::Require().lifecycle();
    const GameObject* go = gameObject();
    if (go->activeInHierarchy() && !awoken_) {
        // Set before Awake runs, so a nested sync from inside the hook can't run it twice.
        awoken_ = true;
        life.Awoken(this);
        Awake();
        if (!IsAlive()) return;
    }
    // Read after Awake, which may have changed enabled() or the object's activation.
    const bool wanted = enabled() && go->activeInHierarchy();
    if (wanted && !onEnabled_) {
        onEnabled_ = true;
        life.Enabled(this);
        EnabledStateChanged(true);
        OnEnable();
    } else if (!wanted && onEnabled_) {
        onEnabled_ = false;
        life.Disabled(this);
        OnDisable();
        EnabledStateChanged(false);
    }
    // Routines end with the object's activation, not with the behaviour's.
    if (!go->activeInHierarchy()) StopAllCoroutines();
}

// SyncLifeState returns at once for a destroyed behaviour, so the closing OnDisable has to come
// from here; onEnabled_ keeps it from running twice.
void MonoBehaviour::DisableForDestroy() {
    if (onEnabled_) {
        onEnabled_ = false;
        Engine::Require().lifecycle().Disabled(this);
        OnDisable();
        EnabledStateChanged(false);
    }
    StopAllCoroutines();
    CancelInvoke();
}

void MonoBehaviour::RunDestroyHook() {
    Engine::Require().lifecycle().Destroyed(this);
    // A behaviour whose object was never active had no Awake, so it gets no OnDestroy either.
    if (awoken_) OnDestroy();
}

// Reaching this body means the hook isn't overridden, and the behaviour gives it up. An override
// must therefore not call the base version, or it drops itself; the same goes for the next two.
void MonoBehaviour::FixedUpdate() { Engine::Require().lifecycle().DropHook(this, internal::HookFixedUpdate); }
void MonoBehaviour::Update() { Engine::Require().lifecycle().DropHook(this, internal::HookUpdate); }
void MonoBehaviour::LateUpdate() { Engine::Require().lifecycle().DropHook(this, internal::HookLateUpdate); }

Coroutine MonoBehaviour::StartCoroutine(IEnumerator routine) {
    if (!IsAlive()) return {};
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object is inactive!");
        return {};
    }
    return Engine::Require().routines().Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    // An empty handle, or one whose routine runs on another behaviour, is ignored.
    if (routine.record_ && routine.record_->host == this) Engine::Require().routines().Stop(routine.record_.get());
}

void MonoBehaviour::StopAllCoroutines() {
    if (routines_.empty()) return;
    auto& scheduler = Engine::Require().routines();
    // Stopping detaches the routine here at once; taking the first each time
    // holds no record that tearing down an earlier routine may free.
    while (!routines_.empty()) scheduler.Stop(routines_.front());
}

void MonoBehaviour::RegisterInvoke(std::string name, std::function<void()> method) {
    for (auto& [n, m] : invokables_)
        if (n == name) {
            m = std::move(method);
            return;
        }
    invokables_.emplace_back(std::move(name), std::move(method));
}

// The pointer leads into invokables_, so a later RegisterInvoke that grows the list can invalidate
// it.
const std::function<void()>* MonoBehaviour::FindInvokable(std::string_view name) const {
    for (const auto& [n, m] : invokables_)
        if (n == name) return &m;
    return nullptr;
}

// A repeat rate of 0 stands for a single call.
void MonoBehaviour::Invoke(std::string_view name, float time) { InvokeRepeating(name, time, 0.0f); }

void MonoBehaviour::InvokeRepeating(std::string_view name, float time, float repeatRate) {
    if (!FindInvokable(name)) {
        Debug::LogError("Trying to Invoke method: " + FullTypeName(typeid(*this)) + "." + std::string(name) +
                        " couldn't be called.");
        return;
    }
    if (!IsAlive()) return;
    Engine& engine = Engine::Require();
    // The due time is absolute: at time 10 with a delay of 2.5, the call is due at 12.5.
    engine.invokes().Schedule(this, std::string(name), engine.time().time + time, repeatRate);
}

void MonoBehaviour::CancelInvoke() {
    if (Engine* engine = Engine::Current()) engine->invokes().Cancel(this);
}

void MonoBehaviour::CancelInvoke(std::string_view name) {
    if (!name.empty()) Engine::Require().invokes().Cancel(this, name);
}

bool MonoBehaviour::IsInvoking() const { return Engine::Require().invokes().Pending(this); }

bool MonoBehaviour::IsInvoking(std::string_view name) const {
    return !name.empty() && Engine::Require().invokes().Pending(this, name);
}

} // namespace engine
