#include "account/onboarding/TweenAlphaPage.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Onboarding {

engine::CanvasGroup* TweenAlphaPage::Group() {
    return QuorFunction::GetComponentExtensions<engine::CanvasGroup>(gameObject(), true);
}

void TweenAlphaPage::Show(float delay) {
    PageBehaviour::Show();
    engine::Ref<TweenAlphaPage> self(this);
    QuorTweenEctensions::TweenAlpha(Group(), 0.0f, 1.0f, duration, delay, EasingType::Linear, [self] {
        if (self) self->OnShowStay(true);
    });
}

void TweenAlphaPage::Hide(float delay) {
    OnShowStay(false);
    engine::Ref<TweenAlphaPage> self(this);
    QuorTweenEctensions::TweenAlpha(Group(), 1.0f, 0.0f, duration, delay, EasingType::Linear, [self] {
        if (self) self->PageBehaviour::Hide();
    });
}

void TweenAlphaPage::OnShowStay(bool isShow) {
    if (!isShow) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("SFX_ClickSelect");
}

} // namespace Onboarding
