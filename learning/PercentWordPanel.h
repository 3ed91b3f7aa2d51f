#pragma once
#include "foundation/utility/EasingType.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <functional>

// A percent-only result panel: slides in, fills its gauge, slides back out
// and destroys its own object.
class PercentWordPanel : public engine::MonoBehaviour {
public:
    // `callback` receives true when the score earns no star.
    void Show(float percent, std::function<void(bool)> callback);

    engine::Ref<engine::GameObject> dicScorePercent;  // the percent gauge, filled through ScoreGauge
    engine::Vector3 startPos{330.0f, -150.0f, 0.0f};
    engine::Vector3 playPos{-25.0f, -150.0f, 0.0f};
    EasingType easingType = EasingType::Linear;  // set in the template

private:
    engine::RectTransform* Rect() const { return static_cast<engine::RectTransform*>(transform()); }
};
