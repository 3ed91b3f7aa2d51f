#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace DicLibrary {

// The word page's two-button toggle between the help text and the spelling:
// the button in use shrinks away and the other one grows in its place.
class DicSpellPanel : public engine::MonoBehaviour {
public:
    static constexpr float kHelpAsideScale = 0.3f;

    engine::Ref<engine::Button> helpBtn;
    engine::Ref<engine::Button> spellBtn;
    engine::Ref<engine::Text> helpTxt;
    float speedTime = 0.2f;

    // Turns to the spelling while the help text shows, else to the help text.
    void SwitchPanel();
    void TouchSpellBtn();
    void TouchHelpBtn();
    // Back to the help text at once.
    void ResetPopup();

protected:
    void Start() override;

private:
    void Buttons(bool helpUsable);
};

} // namespace DicLibrary
