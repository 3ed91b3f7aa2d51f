/*
 * On disable, passes its own object to the shared slide panel, when there is one.
 */
#include "dictionaryscreens/speechlab/DicPanelOnDisable.h"

#include "foundation/ui/ControlAnimationPanel.h"

namespace DicSpeaking {

void DicPanelOnDisable::OnDisable() {
    if (ControlAnimationPanel* slides = ControlAnimationPanel::Instance()) slides->SetDisableObj(gameObject());
}

} // namespace DicSpeaking
