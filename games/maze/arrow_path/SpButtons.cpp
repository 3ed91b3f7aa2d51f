/*
 * Turns button presses into a greyed, blocked look and back again. The small components on the
 * buttons forward each press to a shared SpButtonManager, which changes the widgets. The manager
 * remembers a single arrow, so ResetButtonArrow has to run before another arrow is pressed. Start
 * stays blocked until ResetStartButton is called, while Reset frees itself through a timer.
 */
#include "games/maze/arrow_path/SpButtons.h"

#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ArrowPath {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGrey{SpButtonManager::kPressedGrey, SpButtonManager::kPressedGrey,
                              SpButtonManager::kPressedGrey, 1.0f};

void Click() {
    if (auto* sounds = engine::Object::FindObjectOfType<RDSoundController>()) sounds->PlaySound("buttonclick");
}

void Pressed(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& text, bool pressed) {
    if (button) button->interactable(!pressed);
    if (text) text->color(pressed ? kGrey : kWhite);
}

} // namespace

void SpButtonManager::SetButtonArrow(engine::Button* btn, engine::Image* btnArrow,
                                     const engine::RectTransform& previousArrow,
                                     const engine::RectTransform& currentArrow) {
    button = btn;
    buttonArrow = btnArrow;
    // Both positions are stored at the press because ResetButtonArrow takes no arguments and
    // restores from these fields.
    previousPositionArrow = previousArrow.anchoredPosition();
    currentPositionArrow = currentArrow.anchoredPosition();
    // An arrow is blocked by taking its image out of touch detection; interactable, which Start
    // and Reset use, is left as it was.
    if (btn && btn->image()) btn->image()->raycastTarget(false);
    if (btnArrow) {
        btnArrow->color(kGrey);
        btnArrow->rectTransform()->anchoredPosition(currentPositionArrow);
    }
}

// Does nothing before the first press, when both references are empty. The references are kept
// afterwards, so a repeated call just sets the same state again.
void SpButtonManager::ResetButtonArrow() {
    if (button && button->image()) button->image()->raycastTarget(true);
    if (buttonArrow) {
        buttonArrow->color(kWhite);
        buttonArrow->rectTransform()->anchoredPosition(previousPositionArrow);
    }
}

void SpButtonManager::SetStartButton() { Pressed(startButton, startButtonText, true); }

void SpButtonManager::ResetStartButton() { Pressed(startButton, startButtonText, false); }

void SpButtonManager::SetResetButton() { Pressed(resetButton, resetButtonText, true); }

void SpButtonManager::ResetButton() {
    WaitExtention::Wait(this, kResetBack, [this] { Pressed(resetButton, resetButtonText, false); });
}

void ButtonClickAnim::SetBtn() {
    // Both rectangles are dereferenced here and so must exist; the button and picture may be
    // empty, as the manager checks them itself.
    if (btnM && beforeArrow && afterArrow) btnM->SetButtonArrow(btn.get(), btnArrow.get(), *beforeArrow, *afterArrow);
}

void ButtonStart::SetBtn() {
    Click();
    if (btnM) btnM->SetStartButton();
}

void ResetButton::SetBtn() {
    Click();
    if (btnM) {
        // Disables first, then starts the 0.3 s wait that enables the button again.
        btnM->SetResetButton();
        btnM->ResetButton();
    }
}

} // namespace ArrowPath
