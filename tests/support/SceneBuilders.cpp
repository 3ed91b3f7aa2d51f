/*
 * Keeps one ordered list of journal entries for the whole process and builds scenes whose objects
 * write into it. Entries outlive the scenes that made them and stay until Clear is called.
 */
#include "tests/support/SceneBuilders.h"

namespace testing_support {
namespace {

std::vector<std::string>& Store() {
    static std::vector<std::string> entries;
    return entries;
}

} // namespace

void Journal::Add(std::string entry) { Store().push_back(std::move(entry)); }
const std::vector<std::string>& Journal::Entries() { return Store(); }
void Journal::Clear() { Store().clear(); }

// Plain substring search: "Door.On" finds "Door.OnEnable" and also "BigDoor.OnEnable". The result
// is a copy, so a later Clear leaves it intact.
std::vector<std::string> Journal::Matching(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& e : Store())
        if (e.find(text) != std::string::npos) out.push_back(e);
    return out;
}

engine::GameObject* MakeObject(const std::string& name, engine::Transform* parent, bool active) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(active);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

void RegisterRecordedScene(const std::string& sceneName, const std::vector<std::string>& objectNames) {
    // The names are captured by value, since the builder can run after the caller's vector is
    // gone.
    engine::SceneManager::RegisterScene(sceneName, [objectNames](engine::Scene) {
        for (const auto& name : objectNames) MakeObject(name)->AddComponent<LifeRecorder>();
    });
}

} // namespace testing_support
