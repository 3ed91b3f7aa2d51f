/*
 * Builds, clears and highlights the list of categories; AddData records each item in dataList, and
 * the other two methods work from that list.
 */
#include "activities/tracing/tracing/BezierDataPanel.h"
#include "activities/tracing/tracing/BezierCategoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

void BezierDataPanel::AddData(const std::string& title, const std::vector<std::pair<std::string, std::string>>& items) {
    engine::GameObject* created = engine::Object::Instantiate(_categoriesTemp, _content ? _content.get() : transform());
    if (!created) return;
    auto* item = created->GetComponent<BezierCategoryItem>();
    if (!item) return;
    dataList.emplace_back(item);
    created->SetActive(true);
    // The item gets its own copy, so changing the panel's onSelect later does not reach items
    // already made.
    item->onSelect = onSelect;
    item->Init(title, items);
}

void BezierDataPanel::ClearData(const std::function<void()>& callback) {
    for (const auto& item : dataList)
        if (item) engine::Object::Destroy(item->gameObject());
    // Emptied before the callback runs, so the callback can add new data at once.
    dataList.clear();
    if (callback) callback();
}

void BezierDataPanel::SelectData(const std::string& id) {
    for (const auto& item : dataList) {
        if (!item) continue;
        for (engine::Transform* child : item->transform()->children()) {
            if (child->gameObject()->name() != id) continue;
            if (auto* button = child->gameObject()->GetComponent<engine::Button>()) button->Select();
            // Ends the search in this item only; an entry with the same id in another category is
            // selected too.
            break;
        }
    }
}
