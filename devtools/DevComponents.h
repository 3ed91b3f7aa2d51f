#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

// Small components of developer builds that try one platform service alone.

// Kept across scene changes; the first instance is the shared one and any
// later one removes its own object.
class TrackEndPlay : public engine::MonoBehaviour {
public:
    static TrackEndPlay* Instance() { return instance.get(); }

protected:
    void Awake() override;
    void OnApplicationQuit() override {}

private:
    static inline engine::Ref<TrackEndPlay> instance;
};

// Switches on every behaviour of its own object before the first frame.
class DevCheck : public engine::MonoBehaviour {
protected:
    void Start() override;
};

// Opens `url` with the system's handler when its button is clicked.
class TestDeepLink : public engine::MonoBehaviour {
public:
    std::string url;                   // set in the scene
    engine::Ref<engine::Button> button;  // set in the scene

protected:
    void Start() override;
};
