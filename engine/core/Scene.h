#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a scene of the current engine. A handle whose scene was
// unloaded stays comparable but is no longer valid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    // Name and build index given at registration ("DontDestroyOnLoad", -1 for
    // the persistent scene; "" and -1 for the untitled start scene).
    std::string name() const;
    int buildIndex() const;
    // True once the scene's objects were built and activated, until it is unloaded.
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    int handle_ = 0;
};

} // namespace engine
