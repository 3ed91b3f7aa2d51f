#pragma once
#include "account/onboarding/TweenAlphaPage.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Onboarding {

// The page that closes the sign-up. Leaving it in any way (skip, or a
// switch to another page) continues the flow.
class VideoPage : public TweenAlphaPage {
public:
    void Show() override;
    void Hide() override;

    engine::Ref<engine::Button> skipBtn;

protected:
    void Start() override;
};

} // namespace Onboarding
