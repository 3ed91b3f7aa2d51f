#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Toggle;
} // namespace engine

// One item of the picture pickers: a picture with a caption on a background
// that takes the selection colour, and a pointer shown while the item's
// toggle is on.
class ToggleImageItem : public engine::MonoBehaviour {
public:
    static constexpr float kColorTime = 0.1f;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> pointer;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;
    // The item's toggle; the one on the same object when not set.
    engine::Ref<engine::Toggle> targer;
    engine::Color actColor;

    ToggleImageItem();

    engine::Image* Image() const { return img.get(); }
    // Sets the picture and the caption, each where that part exists.
    void Setup(std::shared_ptr<engine::Sprite> sprite, const std::string& caption);
    // Shows the pointer and fades the background to the selection colour
    // when on, hides it and fades to white when off.
    void OnValueChanged(bool isOn);
    void AnimateColor(engine::Color color);
    void Debug();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<engine::ListenerId> listener_;
};

// A marker component without behaviour.
class ToggleChild : public engine::MonoBehaviour {};
