#pragma once
#include <memory>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Object;
} // namespace engine

namespace engine::internal {

// Objects waiting for their teardown at the end of the frame.
struct Destruction {
    struct Timed {
        std::shared_ptr<const bool> life;
        Object* object;
        double due;
    };
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    std::vector<Timed> timed;
};

} // namespace engine::internal
