/*
 * Plays lists of named steps. Advance starts the step at _runningIndex, and AdvanceRoutine then
 * waits out its delay and moves the index on. The next Advance comes from the nav agent's arrival
 * event after a walk, and from Update after other steps, until the index has passed the end of the
 * list and the stored callback is called. A start script or remembered steps set this going from
 * Start, and ProcessAction does so for a titled action.
 */
#include "activities/conversation/tour/NpcController.h"

#include "activities/conversation/tour/TourSound.h"

#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/text/Strings.h"

namespace {
[[maybe_unused]] const engine::PerEngineStatics npcControllerStatics(NpcController::_isInitial);
} // namespace

void NpcController::Start() {
    _navAgent = GetComponent<NavAgentController>();
    if (_navAgent) {
        _navAgent->OnReachTarget.Add(this, [this](engine::GameObject*) { Advance(); });
    }
    // The flag is shared by all controllers, so the first one to start plays its start script and
    // later ones resume their remembered steps.
    if (!_isInitial) {
        _isInitial = true;
        StartCoroutine([](NpcController* controller) -> engine::IEnumerator {
            co_await engine::WaitForSeconds(controller->_durationStart);
            if (!controller->_startScript.empty()) controller->ProcessScript(controller->_startScript);
        }(this));
        return;
    }
    for (const ScriptMemory& memory : _memoryScripts) {
        const int index = GetScriptIndexByName(memory.scriptName);
        if (index < 0) continue;
        const ScriptPath& step = _scripts[static_cast<std::size_t>(index)];
        if (memory.position != engine::Vector3{} && step.obj) step.obj->transform()->position(memory.position);
        ProcessScript(index);
    }
}

void NpcController::Update() {
    if (_arrivedAtOnce) {
        // Cleared before Advance, which may start another walk that sets it again.
        _arrivedAtOnce = false;
        Advance();
        return;
    }
    // Animations and pauses chain once their delay has run; a walk chains on arrival.
    if (_activeScript && _activeScript->action != NpcActionType::MoveTo && !_isDelay) Advance();
}

void NpcController::ProcessScript(const std::vector<std::string>& names) {
    // The list, its index and the flag exist once per controller, so a second list cannot run
    // beside the first.
    if (_scripts.empty() || _isRunningScript) return;
    _runningScripts = names;
    _runningIndex = 0;
    _isRunningScript = true;
    Advance();
}

void NpcController::Advance() {
    // Must come first: AdvanceRoutine reads its delay from the _activeScript set here.
    StartCurrent();
    StartCoroutine(AdvanceRoutine());
}

void NpcController::StartCurrent() {
    // Names without a step are skipped by moving the index past them.
    for (; _runningIndex < _runningScripts.size(); ++_runningIndex) {
        const int index = GetScriptIndexByName(_runningScripts[_runningIndex]);
        if (index >= 0) {
            ProcessScript(index);
            return;
        }
    }
}

void NpcController::ProcessScript(int index) {
    if (index < 0 || index >= static_cast<int>(_scripts.size())) return;
    const ScriptPath& step = _scripts[static_cast<std::size_t>(index)];
    // Points into _scripts, which must not be resized while a step is active.
    _activeScript = &step;
    TourSound::Play(step.clip);
    switch (step.action) {
    case NpcActionType::Animate: {
        _animator = step.obj ? step.obj->GetComponent<engine::Animator>() : nullptr;
        if (!_animator) return;
        const std::vector<std::string> parts = engine::Split(step.command, ':');
        if (parts.size() < 2) return;
        if (parts[0] == "bool") {
            // "bool:open=true" arrives here as "open=true"; a value other than "true" sets false.
            const std::vector<std::string> setting = engine::Split(parts[1], '=');
            if (setting.size() == 2) _animator->SetBool(setting[0], setting[1] == "true");
        } else if (parts[0] == "trigger") {
            _animator->SetTrigger(parts[1]);
        }
        return;
    }
    case NpcActionType::MoveTo:
        if (!_navAgent || !step.obj || !_navAgent->SetDestination(step.obj->transform()->position())) {
            if (_navAgent) _navAgent->IsStartWalking(false);
            // Calling Advance here would start the same step again, since the index has not moved
            // yet.
            _arrivedAtOnce = true;
        }
        return;
    case NpcActionType::Idle: return;
    }
}

engine::IEnumerator NpcController::AdvanceRoutine() {
    _isDelay = true;
    const float delay = _activeScript ? _activeScript->delay : 0.0f;
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    _isDelay = false;
    ++_runningIndex;
    // With two steps, 1 and 2 keep the list running and 3 ends it; the extra pass lets a final
    // walk arrive first.
    _isRunningScript = _runningIndex <= _runningScripts.size();
    if (_isRunningScript) co_return;
    _activeScript = nullptr;
    // Emptied before the call, so the callback can start another action with its own callback.
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void NpcController::ProcessAction(const std::string& actionName, std::function<void()> callback) {
    if (_scripts.empty() || actionName.empty()) {
        if (callback) callback();
        return;
    }
    int index = -1;
    if (actionName == "rand") {
        if (!_actions.empty()) index = engine::Random::Range(0, static_cast<int>(_actions.size()));
    } else {
        for (std::size_t i = 0; i < _actions.size() && index < 0; ++i)
            if (_actions[i].title == actionName) index = static_cast<int>(i);
    }
    if (index < 0) {
        if (callback) callback();
        return;
    }
    _callback = std::move(callback);
    RunActionByIndex(index);
}

void NpcController::RunActionByIndex(int actionIndex) {
    if (actionIndex >= 0 && actionIndex < static_cast<int>(_actions.size()))
        ProcessScript(_actions[static_cast<std::size_t>(actionIndex)].scripts);
}

int NpcController::GetScriptIndexByName(const std::string& name) const {
    for (std::size_t i = 0; i < _scripts.size(); ++i)
        if (_scripts[i].title == name) return static_cast<int>(i);
    return -1;
}
