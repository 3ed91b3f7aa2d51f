/*
 * Builds a list of buttons and keeps track of the selected one. CreateItem refills the list
 * through BuildItem, and both a tap and a selection by position end in Set. Set keeps currentItem,
 * value and the buttons' interactable state in step, so a selection should change only through it.
 */
#include "account/onboarding/ItemListPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Onboarding {

void ItemListPanel::Start() {
    auto* own = gameObject()->GetComponent<engine::Button>();
    if (!own) own = gameObject()->AddComponent<engine::Button>();
    own->onClick().AddListener(this, [this] { Hide(); });
}

engine::GameObject* ItemListPanel::BuildItem(const std::string& name, const std::string& label) {
    if (!itemPf) return nullptr;
    engine::GameObject* item = engine::Object::Instantiate(itemPf, itemParent.get());
    item->SetActive(true);
    item->name(name);
    if (auto* text = item->GetComponentInChildren<engine::Text>(true)) text->text(label);
    if (auto* button = item->GetComponent<engine::Button>()) {
        engine::Ref<engine::GameObject> chosen(item);
        button->onClick().AddListener(this, [this, chosen] {
            // The item is an object of its own, destroyed when the list is made again.
            if (!chosen) return;
            SoundClick();
            // Set is virtual, so a derived list's own selection step runs for taps too.
            Set(chosen.get(), true);
            Hide();
        });
    }
    items.emplace_back(item);
    return item;
}

void ItemListPanel::CreateItem(const std::vector<std::string>& list) {
    for (auto& item : items)
        if (item) engine::Object::Destroy(item.get());
    items.clear();
    // Dropped along with the old items, so the next Set does not reach for a button of the
    // previous list.
    currentItem = engine::Ref<engine::GameObject>();
    for (const std::string& text : list) BuildItem(text, text);
    if (defaultValue && !items.empty()) Set(items.front().get(), true);
}

void ItemListPanel::Set(engine::GameObject* item, bool sendCallback) {
    if (!item) return;
    // The previous button is released before the new one is blocked, so choosing the same item
    // again still leaves it blocked.
    if (currentItem)
        if (auto* button = currentItem->GetComponent<engine::Button>()) button->interactable(true);
    currentItem = engine::Ref<engine::GameObject>(item);
    const auto found = std::find_if(items.begin(), items.end(), [item](const auto& ref) { return ref.get() == item; });
    // The position counts from zero, so the third item gives 2. An item that is not in the list
    // gives the list's size.
    value = static_cast<std::int32_t>(found - items.begin());
    if (auto* button = item->GetComponent<engine::Button>()) button->interactable(false);
    if (!sendCallback) return;
    OnSelectItem.Invoke(item->name());
    OnSelectedIndex.Invoke(value);
}

void ItemListPanel::SetAt(std::int32_t index, bool sendCallback) {
    // With three items, 0 to 2 are accepted; -1 and 3 leave the selection unchanged and raise no
    // event.
    if (index < 0 || index >= static_cast<std::int32_t>(items.size())) return;
    Set(items[index].get(), sendCallback);
}

} // namespace Onboarding
