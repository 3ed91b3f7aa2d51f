#pragma once
#include "account/onboarding/PageBehaviour.h"

namespace engine {
class CanvasGroup;
}

namespace Onboarding {

// A page that fades in and out through the canvas group of its object
// (added when missing).
class TweenAlphaPage : public PageBehaviour {
public:
    void Show() override { Show(0.0f); }
    void Hide() override { Hide(0.0f); }
    // Called with true once the fade-in has ended and with false as the
    // fade-out begins; plays "SFX_ClickSelect" on true.
    virtual void OnShowStay(bool isShow);

    // Activates the page, then fades the alpha from 0 to 1 after `delay`.
    void Show(float delay);
    // Fades the alpha from 1 to 0 after `delay`, then deactivates the page.
    void Hide(float delay);

    // Seconds of each fade.
    float duration = 0.3f;

protected:
    engine::CanvasGroup* Group();
};

} // namespace Onboarding
