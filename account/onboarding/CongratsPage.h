#pragma once
#include "account/onboarding/PageBehaviour.h"
#include "account/onboarding/PageLanguage.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class AssetBundle;
class Button;
class Image;
} // namespace engine

namespace Onboarding {

// A cheer for the parent: a cover picture of the interface language (the
// English one where the language has none) and confetti each time the page
// shows. Next goes on to the onboarding video.
class CongratsPage : public PageBehaviour {
public:
    // Activates the page and starts the confetti.
    void Show() override;
    // Loads the cover picture of the current language from the onboarding bundle.
    void GetBundleImage();
    // Confetti under the page with the music lowered; once it has played the
    // music comes back and the confetti is removed.
    void CreateEffect();
    void OnClickNextPage();

    engine::Ref<engine::Image> coverImg;
    engine::Ref<engine::Button> nextBtn;

protected:
    void Start() override;

private:
    engine::IEnumerator ShowPicture(std::shared_ptr<engine::AssetBundle> bundle);

    PageLanguage::Listener languageListener_;
};

} // namespace Onboarding
