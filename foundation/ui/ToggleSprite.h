#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

#include <memory>

namespace engine {
class Image;
}

// Shows one of two sprites on the own object's image for an on/off state.
class ToggleSprite : public engine::MonoBehaviour {
public:
    bool isOn = false;
    std::shared_ptr<engine::Sprite> sprOn;
    std::shared_ptr<engine::Sprite> SprOff;
    engine::Ref<engine::Image> img;

    bool IsOn() const { return isOn; }
    void IsOn(bool value);

protected:
    void Start() override;
};
