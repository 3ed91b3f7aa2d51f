/*
 * Shows a celebration page whose picture arrives later than the page itself. Start requests the
 * bundle, its callback starts ShowPicture, and that coroutine puts the sprite into the cover. A
 * language change runs the same path again, while the confetti depends only on Show.
 */
#include "account/onboarding/CongratsPage.h"

#include "account/BoardingManager.h"
#include "backend/startup/BundleManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "learning/PaperShootCelebrate.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Onboarding {

void CongratsPage::Start() {
    // Transparent until a picture is there, so no blank image shows in the meantime. ShowPicture
    // later sets opaque white, which leaves the sprite's own colors untinted.
    if (coverImg) coverImg->color(engine::Color(0, 0, 0, 0));
    if (nextBtn) {
        QuorEngineEventExtensions::onClick_SetListener(nextBtn.get(), [this] { OnClickNextPage(); });
        OnClick(nextBtn.get(), nullptr);
    }
    GetBundleImage();
    languageListener_.Subscribe(this, [this] { GetBundleImage(); });
}

void CongratsPage::OnClickNextPage() { BoardingManager::Instance()->SwitchPage(Page::VideoPage); }

void CongratsPage::Show() {
    PageBehaviour::Show();
    CreateEffect();
}

void CongratsPage::GetBundleImage() {
    BundleManager::Instance()->GetBundle(BundleName::onboarding,
                                         engine::BindTo(this, [this](std::shared_ptr<engine::AssetBundle> bundle) {
                                             // A coroutine needs an active object to run on, so a
                                             // picture that arrives while the page is hidden is
                                             // not started, and the cover stays as it was.
                                             if (!bundle || !gameObject()->activeInHierarchy()) return;
                                             StartCoroutine(ShowPicture(std::move(bundle)));
                                         }));
}

engine::IEnumerator CongratsPage::ShowPicture(std::shared_ptr<engine::AssetBundle> bundle) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    auto sprite = PageLanguage::Picture(*bundle, "_Congrats1");
    if (!sprite || !coverImg) co_return;
    coverImg->sprite(sprite);
    coverImg->color(engine::Color(1, 1, 1, 1));
}

void CongratsPage::CreateEffect() {
    engine::GameObject* panel = engine::Object::Instantiate(PaperShootCelebrate::Template(0), transform());
    if (SoundManager* sound = SoundManager::Instance()) sound->LowMusicVolume();
    // The callback runs after the confetti has played, when the object may already be gone. The
    // Ref lets it check that before destroying, and the music comes back in either case.
    engine::Ref<engine::GameObject> shown(panel);
    panel->GetComponent<PaperShootCelebrate>()->Show([shown] {
        if (SoundManager* sound = SoundManager::Instance()) sound->NormalMusicVolume();
        if (shown) engine::Object::Destroy(shown.get());
    });
}

} // namespace Onboarding
