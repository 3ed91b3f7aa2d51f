/*
 * Fades a page in and out by tweening the alpha of its canvas group over `duration` seconds, and
 * tells OnShowStay when the page has settled or starts to leave.
 */
#include "account/onboarding/TweenAlphaPage.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Onboarding {

engine::CanvasGroup* TweenAlphaPage::Group() {
    return QuorFunction::GetComponentExtensions<engine::CanvasGroup>(gameObject(), true);
}

void TweenAlphaPage::Show(float delay) {
    PageBehaviour::Show();
    QuorTweenEctensions::TweenAlpha(Group(), 0.0f, 1.0f, duration, delay, EasingType::Linear,
                                    engine::BindTo(this, [this] { OnShowStay(true); }));
}

void TweenAlphaPage::Hide(float delay) {
    OnShowStay(false);
    // PageBehaviour::Hide waits for the end of the tween: called at once, it would switch the page
    // off before the fade could be seen.
    QuorTweenEctensions::TweenAlpha(Group(), 1.0f, 0.0f, duration, delay, EasingType::Linear,
                                    engine::BindTo(this, [this] { PageBehaviour::Hide(); }));
}

void TweenAlphaPage::OnShowStay(bool isShow) {
    if (!isShow) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("SFX_ClickSelect");
}

} // namespace Onboarding
