/*
 * Keeps the category rows and the chips of the chosen ones in step, both keyed by category name.
 * Setup builds the rows, whose clicks reach OnSelected; a click on a chip goes to Unselected,
 * which also switches the row off. Show wires the confirm button to hand over the data stored with
 * the chips.
 */
#include "games/quiz/word_walk/CategorySelectPanel.h"
#include "games/quiz/word_walk/CategorySelectItem.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace WordWalk {

void CategorySelectPanel::Start() {
    engine::Debug::Log("Start");
    if (closeBtn) closeBtn->onClick().AddListener(this, [this] { Hide(); });
}

void CategorySelectPanel::AddCloseBtnMethod(std::function<void()> action) {
    // Adds to the listeners already there, so the Hide added in Start stays in place.
    if (closeBtn)
        closeBtn->onClick().AddListener(this, [action = std::move(action)] { QuorSafetyAction::SafeInvoke(action); });
}

void CategorySelectPanel::CloseButtonEnable(bool enable) {
    if (closeBtn) closeBtn->gameObject()->SetActive(enable);
}

// The objects are destroyed first because the maps hold the references used to reach them;
// clearing first would leave rows and chips in the scene.
void CategorySelectPanel::ClearItem() {
    for (auto& [name, row] : categories)
        if (row) engine::Object::Destroy(row->gameObject());
    for (auto& [name, selected] : selectedDict)
        if (selected.chip) engine::Object::Destroy(selected.chip.get());
    categories.clear();
    selectedDict.clear();
}

void CategorySelectPanel::Setup(const std::vector<GameCategory::Data>& list) {
    ClearItem();
    if (!tempSelectItem || !selectHolder) return;
    for (const GameCategory::Data& data : list) {
        auto* row = engine::Object::Instantiate(tempSelectItem, selectHolder.get())->GetComponent<CategorySelectItem>();
        if (!row) continue;
        categories.insert_or_assign(data.category, row);
        row->Setup(data,
                   [this](CategorySelectItem& item, const GameCategory::Data& chosen) { OnSelected(item, chosen); });
    }
}

// The item has already flipped when this runs, so off means the user just took the choice back.
// With three chosen, a fourth row has turned on and is switched off again with no chip made.
void CategorySelectPanel::OnSelected(CategorySelectItem& item, const GameCategory::Data& data) {
    if (!item.IsOn()) {
        Unselected(data.category);
    } else if (selectedDict.size() >= kMaxSelected) {
        item.IsOn(false);
    } else if (tempSelectedItem && selectedHolder) {
        engine::GameObject* chip = engine::Object::Instantiate(tempSelectedItem, selectedHolder.get());
        if (auto* text = chip->GetComponentInChildren<engine::Text>(true)) text->text(data.category);
        if (auto* button = chip->GetComponent<engine::Button>())
            button->onClick().AddListener(this, [this, name = data.category] { Unselected(name); });
        selectedDict.insert_or_assign(data.category, SelectedItem{chip, data});
    }
    DisplayText();
}

// Serves the chip's click as well as the row's. Setting the row off here does not fire its
// callback, so nothing loops back to OnSelected.
void CategorySelectPanel::Unselected(const std::string& name) {
    if (auto found = selectedDict.find(name); found != selectedDict.end()) {
        if (found->second.chip) engine::Object::Destroy(found->second.chip.get());
        selectedDict.erase(name);
    }
    if (auto row = categories.find(name); row != categories.end() && row->second) row->second->IsOn(false);
    DisplayText();
}

void CategorySelectPanel::DisplayText() {
    if (numberText) numberText->text(std::to_string(selectedDict.size()) + "/" + std::to_string(kMaxSelected));
}

void CategorySelectPanel::Show(ConfirmCallback callback) {
    gameObject()->SetActive(true);
    if (confirmBtn) {
        // Drops the callback of an earlier Show, which would otherwise run on confirm as well.
        confirmBtn->onClick().RemoveAllListeners();
        confirmBtn->onClick().AddListener(this, [this, callback = std::move(callback)] {
            if (selectedDict.empty()) return;
            std::vector<GameCategory::Data> chosen;
            for (const auto& [name, selected] : selectedDict) chosen.push_back(selected.data);
            QuorSafetyAction::SafeInvoke(callback, chosen);
            Hide();
        });
    }
    DisplayText();
}

void CategorySelectPanel::Hide() { gameObject()->SetActive(false); }

} // namespace WordWalk
