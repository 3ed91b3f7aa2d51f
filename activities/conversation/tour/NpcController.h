#pragma once
#include "activities/conversation/tour/NavAgentController.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class NpcActionType { Idle = 0, MoveTo = 1, Animate = 2 };

// One step of a character's action script.
struct ScriptPath {
    std::string title;
    engine::Ref<engine::GameObject> obj; // the target to walk to, or the object to animate
    NpcActionType action = NpcActionType::Idle;
    // "bool:name=true|false" or "trigger:name".
    std::string command;
    float delay = 0.0f; // seconds before the step counts as done
    std::shared_ptr<engine::AudioClip> clip;
};

// A step to resume when the scene is entered again.
struct ScriptMemory {
    engine::Vector3 position{}; // where to put the step's object; zero leaves it
    std::string scriptName;
};

// The small action-script engine of a town character: it runs lists of
// named steps that walk the character or animate scene objects, one after
// another, and calls back when a list has ended.
class NpcController : public engine::MonoBehaviour {
public:
    struct ScriptAction {
        std::string title;
        std::vector<std::string> scripts;
    };

    std::vector<ScriptPath> _scripts;
    float _durationStart = 1.0f;
    std::vector<std::string> _startScript;
    std::vector<ScriptAction> _actions;
    std::vector<ScriptMemory> _memoryScripts;
    // Whether any controller has started in this run of the app.
    static inline bool _isInitial = false;

    bool IsRunningScript() const { return _isRunningScript; }
    // Ignored without steps or while a list runs.
    void ProcessScript(const std::vector<std::string>& names);
    void ProcessAction(const std::string& actionName) { ProcessAction(actionName, nullptr); }
    // The action titled actionName ("rand": one at random), calling back when
    // its list ends; at once when there is none to run.
    void ProcessAction(const std::string& actionName, std::function<void()> callback);
    void RunActionByIndex(int actionIndex);
    int GetScriptIndexByName(const std::string& name) const;

protected:
    void Start() override;
    void Update() override;

private:
    void StartCurrent();
    void ProcessScript(int index);
    void Advance();
    engine::IEnumerator AdvanceRoutine();

    engine::Ref<NavAgentController> _navAgent;
    engine::Ref<engine::Animator> _animator;
    std::function<void()> _callback;
    std::size_t _runningIndex = 0;
    std::vector<std::string> _runningScripts;
    const ScriptPath* _activeScript = nullptr;
    bool _isDelay = false;
    bool _isRunningScript = false;
    // A walk that found no way counts as arrived on the next frame.
    bool _arrivedAtOnce = false;
};
