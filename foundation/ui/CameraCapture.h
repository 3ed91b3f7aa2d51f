#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
}

// Takes a snapshot of its camera's view into a texture, with one object
// hidden during the shot.
class CameraCapture : public engine::MonoBehaviour {
public:
    int32_t captureWidth = 1920;
    int32_t captureHeight = 1080;
    engine::Ref<engine::GameObject> hideGameObject;

    // A captureWidth × captureHeight RGB texture of one frame.
    std::shared_ptr<engine::Texture2D> TakeScreenShot();
};
