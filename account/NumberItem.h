#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstdint>

namespace Verify::UI {

// A number toggle of the parent gate's kit: its target image takes the active
// colour while the toggle is on and the inactive one while it is off.
class NumberItem : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> target;
    engine::Ref<engine::Text> text;
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::gray();

    engine::Ref<engine::Toggle> m_toggle;

    std::int32_t Number() const { return number; }
    // Also writes the number as the label's text.
    void Number(std::int32_t value);
    // Turns the toggle off.
    void Reset();

    // A hidden row of the toggles 0 to 9 under parent, part of the gate's kit
    // (no question kind uses it).
    static void BuildRow(engine::Transform* parent);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Colour();

    std::int32_t number = 0;
};

} // namespace Verify::UI
