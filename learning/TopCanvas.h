#pragma once
#include <functional>
#include <string>

namespace engine {
class Camera;
class GameObject;
}

namespace TopCanvas {

// A new canvas object on the layer "UI", drawn by `camera` above every other
// canvas of the app (sorting order 10000), scaled from 1366 x 768 with the
// smaller axis scale so the whole reference area stays visible.
engine::GameObject* Make(const std::string& name, engine::Camera* camera);

// The end of a show on such a canvas: destroys the canvas (when it is still
// there) with everything on it, runs `callback` (may be empty), then lets the
// engine unload the assets nothing holds any more.
std::function<void()> Closer(engine::GameObject* canvas, std::function<void()> callback);

} // namespace TopCanvas
