/*
 * Keeps a numbered toggle's label and colour in step with its state, and can build a hidden row of
 * ten. Start finds the toggle and listens to it; Colour does the painting for every path.
 */
#include "account/NumberItem.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Verify::UI {

void NumberItem::Number(std::int32_t value) {
    number = value;
    if (text) text->text(std::to_string(value));
}

void NumberItem::BuildRow(engine::Transform* parent) {
    constexpr float kSize = 60.0f;
    engine::RectTransform* row = QuorUI::MakeRect("NumberRow", parent, {kSize * 10.0f, kSize});
    row->anchoredPosition({0.0f, -200.0f});
    for (std::int32_t i = 0; i < 10; ++i) {
        auto* box = QuorUI::MakeWith<engine::Image>("Number" + std::to_string(i), row, {kSize, kSize});
        // Subtracting 4.5 centres the ten boxes on the row: box 0 sits at -270, box 9 at 270, each
        // 60 from the next.
        box->rectTransform()->anchoredPosition({kSize * (static_cast<float>(i) - 4.5f), 0.0f});
        auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        auto* item = box->gameObject()->AddComponent<NumberItem>();
        item->target = box;
        item->text = QuorUI::MakeWith<engine::Text>("Label", box->transform(), {kSize, kSize});
        item->Number(i);
    }
    row->gameObject()->SetActive(false);
}

void NumberItem::Reset() {
    if (m_toggle) m_toggle->isOn(false);
}

void NumberItem::Start() {
    m_toggle = GetComponent<engine::Toggle>();
    if (m_toggle) {
        m_toggle->onValueChanged.AddListener(this, [this](bool) { Colour(); });
    }
    Colour();
}

// If this runs before Start has found the toggle, Colour does nothing, and Start's own call paints
// the first state.
void NumberItem::OnEnable() { Colour(); }

void NumberItem::Colour() {
    if (target && m_toggle) target->color(m_toggle->isOn() ? activeColor : inactiveColor);
}

} // namespace Verify::UI
