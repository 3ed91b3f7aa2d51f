#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// An object template: a factory that builds an object tree (creating the
// objects, adding components and setting their fields) and returns its root.
// Object::Instantiate runs it; Awake and OnEnable come after the builder,
// once the copy is placed.
class ObjectTemplate {
public:
    using Builder = std::function<GameObject*()>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder builder);

    const std::string& name() const;
    explicit operator bool() const { return entry_ != nullptr; }

    // Registers a template of the current engine under a name (for lookups by
    // path such as "Effect2D/FingerPoint") and returns it.
    static ObjectTemplate Register(std::string name, Builder builder);
    // The registered template, or an empty one.
    static ObjectTemplate Find(std::string_view name);
    // The registered template of that name, registering `builder` under it
    // first when there is none (a template's first use makes it).
    static ObjectTemplate FindOrRegister(std::string name, Builder builder);

private:
    friend class Object;
    // Runs the builder in the staging area, where nothing wakes up.
    GameObject* Build() const;

    struct Entry {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Entry> entry_;
};

namespace internal {
struct TemplateState {
    std::vector<ObjectTemplate> registered;
};
} // namespace internal

} // namespace engine
