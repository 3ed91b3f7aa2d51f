#pragma once
#include "account/onboarding/PageBehaviour.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Onboarding {

// The first page a signed-out parent sees. Both of its buttons lead on to
// the pre-login page.
class WelcomePage : public PageBehaviour {
public:
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> loginBtn;

protected:
    void Start() override;
};

} // namespace Onboarding
