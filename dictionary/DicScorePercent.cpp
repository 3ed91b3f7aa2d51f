#include "dictionary/DicScorePercent.h"
#include "dictionary/records/DicColorPattern.h"

#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"

#include <string>

void DicScorePercent::PercentValue(float value) { FillTo(value, nullptr); }

void DicScorePercent::AddPercent(int value, std::function<void()> callback) {
    FillTo(static_cast<float>(value), std::move(callback));
}

void DicScorePercent::FillTo(float value, std::function<void()> callback) {
    const int whole = static_cast<int>(value);
    const engine::Color colour = ColorExtensions::HexToColor(DicColorPattern::SetColorText(whole));
    const float from = fillImage ? fillImage->fillAmount() : 0.0f;
    target_ = value / 100.0f;
    if (fillImage) fillImage->color(colour);
    if (percentText) {
        percentText->color(colour);
        percentText->text(std::to_string(whole) + "%");
    }
    engine::Ref<engine::Image> fill = fillImage;
    QuorTweenEctensions::RoutineTween(
        gameObject(), EasingType::Linear, from, target_, kFillSeconds, 0.0f, false,
        [fill](float amount) {
            if (fill) fill->fillAmount(amount);
        },
        [callback = std::move(callback)] { QuorSafetyAction::SafeInvoke(callback); });
}
