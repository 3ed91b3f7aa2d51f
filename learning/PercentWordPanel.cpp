/*
 * Runs the panel as a chain of two tweens: the end of the slide-in starts the slide-out and fills
 * the gauge, and the end of the slide-out calls back and then destroys the object.
 */
#include "learning/PercentWordPanel.h"

#include "foundation/ui/UiSound.h"
#include "learning/ResultStarReward.h"
#include "learning/ScoreGauge.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/ui/RectTransform.h"

namespace {

constexpr float kSlideInSeconds = 0.5f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kSlideOutSeconds = 1.0f;

} // namespace

void PercentWordPanel::Show(float percent, std::function<void(bool)> callback) {
    const bool noStar = ResultStarReward::GetStarCount(percent) == 0;
    // The cast drops the fraction, so 0.756 shows as 75.
    const auto score = static_cast<std::int32_t>(percent * 100.0f);
    const engine::Vector2 shown{playPos.x, playPos.y};
    const engine::Vector2 hidden{startPos.x, startPos.y};
    // The slides run on this object, so their end steps only run while it lives.
    engine::Ref<PercentWordPanel> self = this;
    QuorUI::PlayNamedSound("Swipe");
    QuorTweenEctensions::TweenRectTrans(Rect(), Quor::Rtype::AnchoredPosition, easingType, hidden, shown,
                                        kSlideInSeconds, 0.0f, [=] {
        QuorUI::PlayNamedSound("Correct");
        // Started now but delayed by the hold time, which leaves the gauge on view for 1 s. From
        // Show to the callback this adds up to 0.5 + 1 + 1 = 2.5 s.
        QuorTweenEctensions::TweenRectTrans(self->Rect(), Quor::Rtype::AnchoredPosition, self->easingType, shown,
                                            hidden, kSlideOutSeconds, kHoldSeconds, [=] {
            QuorSafetyAction::SafeInvoke(callback, noStar);
            engine::Object::Destroy(self->gameObject());
        });
        ScoreGauge::Fill(self->dicScorePercent.get(), score);
    });
}
