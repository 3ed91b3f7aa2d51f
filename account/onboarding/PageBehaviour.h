#pragma once
#include "engine/core/MonoBehaviour.h"

#include <functional>

namespace engine {
class Button;
}

namespace Onboarding {

// Base of every onboarding page and of panels elsewhere that show and hide
// the same way: showing activates the page's object, hiding deactivates it.
class PageBehaviour : public engine::MonoBehaviour {
public:
    virtual void Show();
    virtual void Hide();
    // Pages add it as a second listener to their buttons.
    void SoundClick();

protected:
    // Wires a button of the page: its action (when given), then the click
    // sound. A missing button is skipped.
    void OnClick(engine::Button* button, std::function<void()> action);
};

} // namespace Onboarding
