#pragma once
#include "account/onboarding/PageBehaviour.h"
#include "account/onboarding/PageLanguage.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Selectable;
} // namespace engine

namespace Quor::Core::Component {
class ScrollRectSnap;
}

namespace Onboarding {

// The first page a signed-out parent sees: a snapping carousel of pictures
// of the interface language (English ones where the language has none) with
// its page indicators. Next moves the carousel on, and on the last picture
// goes to the pre-login page, as the login button does at once.
class WelcomePage : public PageBehaviour {
public:
    // Loads the carousel's pictures of the current language from the onboarding bundle.
    void GetBundleImage();

    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<Quor::Core::Component::ScrollRectSnap> scrollRectSnap;
    std::vector<engine::Ref<engine::Image>> list;
    std::vector<engine::Ref<engine::Selectable>> bulletList;

protected:
    void Start() override;

private:
    void OnNext();
    void UpdateBullets();

    PageLanguage::Listener languageListener_;
};

} // namespace Onboarding
