#pragma once
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

#include <string>

namespace LiveClass {

// The base of the live-class panels: Show plays the "Select" sound and activates the panel's
// object, Hide deactivates it.
class PanelBehaviour : public engine::MonoBehaviour {
public:
    virtual void Show() {
        SoundClick("Select");
        gameObject()->SetActive(true);
    }
    virtual void Hide() { gameObject()->SetActive(false); }
    void SoundClick(const std::string& name) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(name);
    }
};

} // namespace LiveClass
