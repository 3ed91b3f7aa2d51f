#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <string>
#include <vector>

namespace testing_support {

// What the recording behaviours saw, in order: "<object>.<Hook>".
class Journal {
public:
    static void Add(std::string entry);
    static const std::vector<std::string>& Entries();
    // The entries that contain the text, in order.
    static std::vector<std::string> Matching(const std::string& text);
    static void Clear();
};

// Records the hooks that run once or at (de)activation in the Journal, so
// journals stay short.
class LifeRecorder : public engine::MonoBehaviour {
protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& hook) { Journal::Add(name() + "." + hook); }
};

// Records every life-cycle and application hook.
class Recorder : public LifeRecorder {
protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// An object under parent (or at the root of the scene being built).
engine::GameObject* MakeObject(const std::string& name, engine::Transform* parent = nullptr, bool active = true);

// Registers a scene whose root objects carry a LifeRecorder each.
void RegisterRecordedScene(const std::string& sceneName, const std::vector<std::string>& objectNames);

} // namespace testing_support
