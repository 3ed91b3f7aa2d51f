/*
 * Shows a reward popup: Animate switches the object on, sets the picture, throws the particles and
 * grows the target from nothing to full size. When the growth ends, the caller's callback runs
 * first and Hide then puts the popup away.
 */
#include "activities/cards/minigames/pumpingReward.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void pumpingReward::Animate(const PumpingItemInfo& info, std::function<void()> callback) {
    gameObject()->SetActive(true);
    if (image) image->sprite(info.sprite);
    if (particle)
        for (int i = 0; i < kParticles; ++i) engine::Object::Instantiate(particle, transform());
    if (!target) return;
    // Free: the caller's callback runs also when the reward is gone; the hiding is the reward's.
    engine::Ref<pumpingReward> self = this;
    QuorTweenEctensions::TweenRectTrans(target.get(), Quor::Rtype::Scale, EasingType::EaseOutBack, {0.0f, 0.0f},
                                        {1.0f, 1.0f}, duration, 0.0f, [self, callback] {
                                            QuorSafetyAction::SafeInvoke(callback);
                                            if (self) self->Hide();
                                        });
}

void pumpingReward::Hide() {
    gameObject()->SetActive(false);
    // Back to zero scale, so that the next showing does not flash at full size before its growth
    // starts.
    if (target) target->localScale(engine::Vector3::zero());
}
