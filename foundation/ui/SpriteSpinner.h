#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/EventSystemUnityEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

// Steps through a list of sprites with plus and minus buttons and shows the
// chosen one on the target image.
class SpriteSpinner : public engine::MonoBehaviour {
public:
    class SpinnerEvent : public engine::UnityEvent<int32_t> {};

    int32_t m_index = 0;
    engine::Ref<engine::Image> m_target;
    engine::Ref<engine::Button> plusBtn;
    engine::Ref<engine::Button> minusBtn;
    std::vector<std::shared_ptr<engine::Sprite>> list;
    SpinnerEvent onValueChanged;

    int32_t Value() const { return m_index; }
    // Must be below the number of sprites; a value below 0 becomes 0.
    void Value(int32_t value);
    // Raises a negative index to 0, sets which buttons can be pressed, shows
    // the sprite and raises onValueChanged; nothing while the list is empty.
    void OnValidate();

protected:
    void Start() override;
};
