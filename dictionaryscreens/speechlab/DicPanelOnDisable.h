#pragma once
#include "engine/core/MonoBehaviour.h"

namespace DicSpeaking {

// Parks its panel off the screen to the right whenever the panel is disabled, so the next
// slide-in starts from outside.
class DicPanelOnDisable : public engine::MonoBehaviour {
protected:
    void OnDisable() override;
};

} // namespace DicSpeaking
