#pragma once
#include "account/onboarding/TweenAlphaPage.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Onboarding {

// The fade page that shows the terms and conditions as the server holds
// them. The close button and the page's own button (the background) hide it.
class TermsPage : public TweenAlphaPage {
public:
    void Show() override;
    // Asks the server for the terms and shows them.
    void LoadContent();

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> text;

protected:
    void Start() override;
};

} // namespace Onboarding
