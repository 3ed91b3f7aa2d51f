/*
 * Opens and closes a two-option list and swaps which of two bar buttons is shown. Start wires the
 * clicks; isDropDown records whether the list is open, and the arrow makes a half turn with each
 * change of it, so flag and rotation must change together.
 */
#include "foundation/ui/FreeFlowDropDown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/PerEngine.h"

void FreeFlowDropDown::Start() {
    dropDownButton->onClick().AddListener([this] {
        TurnArrow();
        isDropDown = !isDropDown;
        ShowOptions(isDropDown);
    });
    callButtonTemp->onClick().AddListener(
        [this] { Choose(callButtonTemp.get(), callButton.get(), freeFlowButton.get()); });
    freeFlowButtonTemp->onClick().AddListener(
        [this] { Choose(freeFlowButtonTemp.get(), freeFlowButton.get(), callButton.get()); });
    if (isClientEdition && isClientEdition()) {
        if (auto* arrow = dropDownObj->GetComponent<engine::Image>()) arrow->enabled(false);
    }
}

// A half turn is its own inverse, so the same call serves opening and closing.
void FreeFlowDropDown::TurnArrow() { dropDownObj->transform()->Rotate(0.0f, 0.0f, 180.0f); }

void FreeFlowDropDown::ShowOptions(bool show) {
    callButtonTemp->gameObject()->SetActive(show);
    freeFlowButtonTemp->gameObject()->SetActive(show);
}

void FreeFlowDropDown::Choose(engine::Button* option, engine::GameObject* chosen, engine::GameObject* other) {
    // Turns the arrow without testing isDropDown, so it counts on the list being open when an
    // option is clicked.
    TurnArrow();
    isDropDown = false;
    chosen->SetActive(true);
    other->SetActive(false);
    ShowOptions(false);
    option->transform()->SetAsFirstSibling();
}

void FreeFlowDropDown::ResetButton() {
    // On a closed list the turn is skipped; otherwise the arrow would end up pointing the wrong
    // way.
    if (isDropDown) TurnArrow();
    isDropDown = false;
    ShowOptions(false);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics freeFlowDropDownStatics(FreeFlowDropDown::isClientEdition);

} // namespace
