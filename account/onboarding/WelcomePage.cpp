#include "account/onboarding/WelcomePage.h"

#include "account/BoardingManager.h"
#include "account/onboarding/PageFeedback.h"

#include "backend/localization/LocalizationService.h"
#include "backend/startup/BundleManager.h"
#include "foundation/ui/ScrollRectSnap.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Onboarding {

namespace {

constexpr float kPictureFade = 0.2f;

void SetAlpha(engine::Image* image, float alpha) {
    engine::Color color = image->color();
    color.a = alpha;
    image->color(color);
}

} // namespace

void WelcomePage::Start() {
    OnClick(nextBtn.get(), [this] { OnNext(); });
    OnClick(loginBtn.get(), [] { BoardingManager::Instance()->SwitchPage(Page::PreLoginPage); });
    for (auto& image : list)
        if (image) SetAlpha(image.get(), 0.0f);
    if (scrollRectSnap) {
        engine::Ref<WelcomePage> self(this);
        scrollRectSnap->OnSnapped.AddListener([self] {
            if (self) self->UpdateBullets();
        });
    }
    UpdateBullets();
    GetBundleImage();
    if (auto* service = Localization::LocalizationService::Instance()) {
        engine::Ref<WelcomePage> self(this);
        languageListener_ = service->OnChangeLocalization.Add([self] {
            if (self) self->GetBundleImage();
        });
    }
}

void WelcomePage::OnDestroy() {
    if (!languageListener_) return;
    if (auto* service = Localization::LocalizationService::Existing())
        service->OnChangeLocalization.Remove(*languageListener_);
}

void WelcomePage::OnNext() {
    if (scrollRectSnap && scrollRectSnap->Index() + 1 < scrollRectSnap->steps()) {
        scrollRectSnap->SnapIndex(scrollRectSnap->Index() + 1, -1.0f, nullptr);
        return;
    }
    BoardingManager::Instance()->SwitchPage(Page::PreLoginPage);
}

void WelcomePage::UpdateBullets() {
    const int current = scrollRectSnap ? scrollRectSnap->Index() : 0;
    for (int i = 0; i < static_cast<int>(bulletList.size()); ++i)
        if (bulletList[i]) bulletList[i]->interactable(i == current);
}

void WelcomePage::GetBundleImage() {
    PageFeedback::ShowLoading();
    engine::Ref<WelcomePage> self(this);
    BundleManager::Instance()->GetBundle(BundleName::onboarding, [self](std::shared_ptr<engine::AssetBundle> bundle) {
        PageFeedback::HideLoading();
        if (!self || !bundle) return;
        const std::string language = Localization::LocalizationService::Localization();
        for (int i = 0; i < static_cast<int>(self->list.size()); ++i) {
            engine::Image* image = self->list[i].get();
            if (!image) continue;
            const std::string own = language + "_Welcome" + std::to_string(i);
            auto sprite = bundle->Contains(own) ? bundle->LoadAsset<engine::Sprite>(own)
                                                : bundle->LoadAsset<engine::Sprite>("English_Welcome" + std::to_string(i));
            if (!sprite) continue;
            image->sprite(sprite);
            engine::Ref<engine::Image> target(image);
            QuorTweenEctensions::RoutineTween(image->gameObject(), EasingType::Linear, 0.0f, 1.0f, kPictureFade, 0.0f,
                                              false, [target](float alpha) {
                                                  if (target) SetAlpha(target.get(), alpha);
                                              },
                                              nullptr);
        }
    });
}

} // namespace Onboarding
