#include "dictionary/DictProgressBar.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"

void DictProgressBar::InitBar(int wordCount) {
    count_ = wordCount;
    done_ = 0;
    if (fillImage) fillImage->fillAmount(0.0f);
}

void DictProgressBar::UpdateBar() {
    if (done_ >= count_) return;
    ++done_;
    if (!fillImage) return;
    engine::Ref<engine::Image> fill = fillImage;
    QuorTweenEctensions::RoutineTween(
        gameObject(), EasingType::Linear, fill->fillAmount(), static_cast<float>(done_) / static_cast<float>(count_),
        kStepSeconds, 0.0f, false,
        [fill](float amount) {
            if (fill) fill->fillAmount(amount);
        },
        nullptr);
}
