/*
 * Keeps named object builders in a list held by the current engine and runs one when an object
 * tree is wanted. A template is a shared pointer to a constant entry, so copies share the builder
 * and still work after the list has dropped theirs. A template without an entry tests false and
 * builds nothing.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/internal/SceneState.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, Builder builder)
    : entry_(std::make_shared<const Entry>(Entry{std::move(name), std::move(builder)})) {}

const std::string& ObjectTemplate::name() const {
    static const std::string empty;
    return entry_ ? entry_->name : empty;
}

ObjectTemplate ObjectTemplate::Register(std::string name, Builder builder) {
    ObjectTemplate made(std::move(name), std::move(builder));
    auto& list = Engine::Require().templates().registered;
    // Registering a name again replaces the earlier template, so Find meets at most one per name.
    std::erase_if(list, [&](const ObjectTemplate& t) { return t.name() == made.name(); });
    list.push_back(made);
    return made;
}

ObjectTemplate ObjectTemplate::Find(std::string_view name) {
    for (const auto& t : Engine::Require().templates().registered)
        if (t.name() == name) return t;
    return {};
}

ObjectTemplate ObjectTemplate::FindOrRegister(std::string name, Builder builder) {
    ObjectTemplate found = Find(name);
    return found ? found : Register(std::move(name), std::move(builder));
}

GameObject* ObjectTemplate::Build() const {
    if (!entry_ || !entry_->builder) return nullptr;
    auto& scenes = Engine::Require().scenes();
    GameObject* root = nullptr;
    {
        // The scope ends as soon as the builder returns or throws.
        internal::BuildTargetScope scope(scenes, scenes.staging.handle);
        root = entry_->builder();
    }
    if (!root) Debug::LogError("The template \"" + entry_->name + "\" built no object.");
    return root;
}

} // namespace engine
