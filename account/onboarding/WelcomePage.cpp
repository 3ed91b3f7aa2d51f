/*
 * Runs a picture carousel whose position is held by the snap component alone: the Next button and
 * the bullets both read its index, so no copy has to be kept in step. The pictures fade in once
 * their bundle arrives, and the same load runs again whenever the language listener fires.
 */
#include "account/onboarding/WelcomePage.h"

#include "account/BoardingManager.h"
#include "account/onboarding/PageFeedback.h"

#include "backend/startup/BundleManager.h"
#include "foundation/ui/ScrollRectSnap.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/core/OwnerBound.h"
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
    // An image is kept invisible until its picture has been loaded; one the bundle has no picture
    // for stays so.
    for (auto& image : list)
        if (image) SetAlpha(image.get(), 0.0f);
    if (scrollRectSnap) {
        scrollRectSnap->OnSnapped.AddListener(this, [this] { UpdateBullets(); });
    }
    UpdateBullets();
    GetBundleImage();
    languageListener_.Subscribe(this, [this] { GetBundleImage(); });
}

void WelcomePage::OnNext() {
    // With 3 steps, indices 0 and 1 snap on to 1 and 2; at index 2 the test 2 + 1 < 3 fails and
    // the page is left.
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
    // The loading cover goes whether or not the page is still there.
    auto show = engine::BindTo(this, [this](const std::shared_ptr<engine::AssetBundle>& bundle) {
        if (!bundle) return;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            engine::Image* image = list[i].get();
            if (!image) continue;
            auto sprite = PageLanguage::Picture(*bundle, "_Welcome" + std::to_string(i));
            if (!sprite) continue;
            image->sprite(sprite);
            // The tween goes on after this function has returned, so it holds a reference it can
            // test at each step, not the raw pointer.
            engine::Ref<engine::Image> target(image);
            QuorTweenEctensions::RoutineTween(image->gameObject(), EasingType::Linear, 0.0f, 1.0f, kPictureFade, 0.0f,
                                              false, [target](float alpha) {
                                                  if (target) SetAlpha(target.get(), alpha);
                                              },
                                              nullptr);
        }
    });
    BundleManager::Instance()->GetBundle(BundleName::onboarding, [show](std::shared_ptr<engine::AssetBundle> bundle) {
        // Done before the bundle is looked at, so that a load that brings none also takes the
        // cover away.
        PageFeedback::HideLoading();
        show(bundle);
    });
}

} // namespace Onboarding
