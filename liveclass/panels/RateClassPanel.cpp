/*
 * Collects the star rating and the comment and sends them. OnEnable resets the form, Start wires
 * the buttons, OnStar keeps the choice in starPoint, and OnSubmitRating sends it, closes the step
 * through Submit and tracks the same number.
 */
#include "liveclass/panels/RateClassPanel.h"

#include "liveclass/net/LiveNetworking.h"

#include "backend/analytics/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace LiveClass {
namespace {

engine::Graphic* LitStar(engine::Transform* star) {
    // Null for a star without a child or a graphic; the callers skip it.
    return star->childCount() > 0 ? star->GetChild(0)->GetComponent<engine::Graphic>() : nullptr;
}

} // namespace

void RateClassPanel::OnEnable() {
    // Each class is rated afresh: no star chosen, none lit, no comment.
    starPoint = 0;
    if (inputField) inputField->SetTextWithoutNotify("");
    if (starGroup)
        for (int i = 0; i < starGroup->childCount(); ++i)
            if (engine::Graphic* lit = LitStar(starGroup->GetChild(i))) lit->CrossFadeAlpha(0.0f, 0.0f, true);
}

void RateClassPanel::Start() {
    if (starGroup)
        for (int i = 0; i < starGroup->childCount(); ++i) {
            engine::Transform* star = starGroup->GetChild(i);
            // The index is captured by value, since the loop variable is gone by the time of a
            // press.
            if (auto* press = star->GetComponent<engine::Button>())
                press->onClick().AddListener(this, [this, i] { OnStar(i); });
        }
    if (button) button->onClick().AddListener(this, [this] { OnSubmitRating(); });
}

void RateClassPanel::OnStar(std::int32_t index) {
    SoundClick("Click");
    // Pressing the third star, index 2, gives 3 points, lights stars 0 to 2 and fades out the
    // rest, so a lower choice can follow a higher one.
    starPoint = index + 1;
    for (int i = 0; i < starGroup->childCount(); ++i)
        if (engine::Graphic* lit = LitStar(starGroup->GetChild(i)))
            lit->CrossFadeAlpha(i <= index ? 1.0f : 0.0f, kFadeSeconds, true);
}

void RateClassPanel::OnSubmitRating() {
    SoundClick("Ok");
    LiveNetworking::Instance()->SendRatingClass(starPoint, inputField ? inputField->text() : std::string());
    Submit();
    AnalyticsManager::Instance()->TrackRateClass(starPoint);
}

} // namespace LiveClass
