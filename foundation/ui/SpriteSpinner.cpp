/*
 * Both buttons and outside callers change the index through Value, and OnValidate then brings the
 * buttons, image and listeners into line with it.
 */
#include "foundation/ui/SpriteSpinner.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void SpriteSpinner::Start() {
    if (plusBtn) plusBtn->onClick().AddListener([this] { Value(m_index + 1); });
    if (minusBtn) minusBtn->onClick().AddListener([this] { Value(m_index - 1); });
    // This first pass also raises onValueChanged, so listeners hear the starting index.
    OnValidate();
}

void SpriteSpinner::Value(int32_t value) {
    m_index = value;
    OnValidate();
}

void SpriteSpinner::OnValidate() {
    if (list.empty()) return;
    if (m_index < 0) m_index = 0;
    const int32_t count = static_cast<int32_t>(list.size());
    // With three sprites, index 2 disables plus and leaves minus enabled.
    if (plusBtn) plusBtn->interactable(m_index < count - 1);
    if (minusBtn) minusBtn->interactable(m_index > 0);
    if (m_target) m_target->sprite(list.at(static_cast<size_t>(m_index)));
    onValueChanged.Invoke(m_index);
}
