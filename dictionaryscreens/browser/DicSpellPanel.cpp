/*
 * Switches between two buttons, with the active state of helpTxt as the only record of which side
 * is showing. Both buttons call SwitchPanel, which reads that state and runs the opposite touch
 * method; these set the text, the usable button and the scales together.
 */
#include "dictionaryscreens/browser/DicSpellPanel.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace DicLibrary {
namespace {

// Starts from the present scale, so a switch made in the middle of a tween does not jump.
void ScaleTo(engine::Button* button, engine::Vector3 to, float seconds) {
    if (!button) return;
    engine::Transform* target = button->transform();
    QuorTweenEctensions::TweenTranfrom(target, Quor::Ttype::Scale, EasingType::Linear, target->localScale(), to,
                                       seconds, 0.0f, nullptr);
}

} // namespace

void DicSpellPanel::Start() {
    for (engine::Button* button : {helpBtn.get(), spellBtn.get()})
        if (button) button->onClick().AddListener(this, [this] { SwitchPanel(); });
}

// Without a helpTxt there is no state to read, and each click runs TouchSpellBtn.
void DicSpellPanel::SwitchPanel() {
    if (helpTxt && helpTxt->gameObject()->activeSelf()) TouchHelpBtn();
    else TouchSpellBtn();
}

void DicSpellPanel::Buttons(bool helpUsable) {
    if (helpBtn) helpBtn->interactable(helpUsable);
    if (spellBtn) spellBtn->interactable(!helpUsable);
}

void DicSpellPanel::TouchSpellBtn() {
    if (helpTxt) helpTxt->gameObject()->SetActive(true);
    Buttons(true);
    ScaleTo(helpBtn.get(), engine::Vector3::one(), speedTime);
    ScaleTo(spellBtn.get(), engine::Vector3::zero(), speedTime);
}

void DicSpellPanel::TouchHelpBtn() {
    if (helpTxt) helpTxt->gameObject()->SetActive(false);
    Buttons(false);
    ScaleTo(helpBtn.get(), {kHelpAsideScale, kHelpAsideScale, 1.0f}, speedTime);
    ScaleTo(spellBtn.get(), engine::Vector3::one(), speedTime);
}

void DicSpellPanel::ResetPopup() {
    engine::Debug::Log("ResetPopup");
    if (helpTxt) helpTxt->gameObject()->SetActive(true);
    Buttons(true);
    ScaleTo(helpBtn.get(), engine::Vector3::one(), speedTime);
    // Set directly, without a tween, so the spelling button is not seen shrinking when the page
    // opens.
    if (spellBtn) spellBtn->transform()->localScale(engine::Vector3::zero());
}

} // namespace DicLibrary
