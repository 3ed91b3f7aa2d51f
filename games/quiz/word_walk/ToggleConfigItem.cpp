/*
 * Sets up one settings choice: finds its toggle and text, shows the value, wires the change
 * listener and joins the toggle group on its parent, so that sibling items share one group.
 */
#include "games/quiz/word_walk/ToggleConfigItem.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace WordWalk {

void ToggleConfigItem::SetUp(const std::string& kind, std::int32_t value, std::function<void(bool)> callback) {
    Toggle = GetComponent<engine::Toggle>();
    m_Text = GetComponentInChildren<engine::Text>(true);
    if (m_Text) {
        // 3000 becomes the symbol only for the kind "Time"; any other kind shows the number
        // itself.
        const bool symbol = kind == "Time" && value == kNoLimit;
        m_Text->text(symbol ? "\xE2\x88\x9E" : std::to_string(value));
        m_Text->fontSize(symbol ? kSymbolSize : kValueSize);
        m_Text->color(color);
    }
    if (!Toggle) return;
    Toggle->onValueChanged.AddListener(this, [this, callback = std::move(callback)](bool isOn) {
        if (m_Text) m_Text->color(isOn ? engine::Color::white() : color);
        QuorSafetyAction::SafeInvoke(callback, isOn);
    });
    // Switched off without notifying, so the callback isn't run during set-up.
    Toggle->SetIsOnWithoutNotify(false);
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    auto* group = parent->GetComponent<engine::ToggleGroup>();
    // The first item under a parent adds the group and later ones find it.
    if (!group) group = parent->gameObject()->AddComponent<engine::ToggleGroup>();
    Toggle->group(group);
}

} // namespace WordWalk
