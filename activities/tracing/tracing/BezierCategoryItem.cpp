/*
 * Fills one category of the list, stacking an entry per pair below the title and passing presses
 * on through onSelect.
 */
#include "activities/tracing/tracing/BezierCategoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void BezierCategoryItem::Init(const std::string& title, const std::vector<std::pair<std::string, std::string>>& items) {
    if (_title) _title->text(title);
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    for (const auto& [id, text] : items) {
        engine::GameObject* entry = engine::Object::Instantiate(_blueprintItemTemp, transform());
        if (!entry) return;
        entry->SetActive(true);
        // The id becomes the object's name, by which BezierDataPanel::SelectData finds the entry
        // again.
        entry->name(id);
        if (auto* label = entry->GetComponentInChildren<engine::Text>()) label->text(text);
        if (auto* button = entry->GetComponent<engine::Button>())
            button->onClick().AddListener([this, entry] {
                if (onSelect) onSelect(entry);
            });
        if (!rect) continue;
        // Each entry sits below the ones before it; the item grows by its height.
        const engine::Vector2 size = rect->sizeDelta();
        // With a height of 40 and an entryHeight of 30, the first entry goes to y = -40 and the
        // item grows to 70, so the second goes to y = -70.
        if (auto* at = dynamic_cast<engine::RectTransform*>(entry->transform())) at->anchoredPosition({0.0f, -size.y});
        rect->sizeDelta({size.x, size.y + entryHeight});
    }
}
