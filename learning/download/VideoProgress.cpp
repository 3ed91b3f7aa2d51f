/*
 * Builds a small badge from code and registers it as a template, then drives each copy from a
 * progress fraction. The first UpdateProgress call swaps the start picture for the gauge, and
 * later calls just refill it.
 */
#include "learning/download/VideoProgress.h"

#include "foundation/ui/UiBuild.h"

#include <cmath>
#include <string>

namespace {

// A round badge of plausible size; the artwork is content.
engine::GameObject* BuildVideoProgress() {
    engine::RectTransform* root = QuorUI::MakeRect("VideoProgress", nullptr, {80, 80});
    auto* badge = root->gameObject()->AddComponent<VideoProgress>();
    badge->startImage = QuorUI::MakeWith<engine::Image>("Start", root, {80, 80})->gameObject();
    engine::Image* gauge = QuorUI::MakeWith<engine::Image>("Gauge", root, {80, 80});
    gauge->type(engine::Image::Type::Filled);
    badge->gaugeImage = gauge;
    // The percentage is a child of the gauge, so hiding the gauge in Awake hides the text with it.
    badge->gaugeText = QuorUI::MakeWith<engine::Text>("Percent", gauge->transform(), {80, 40});
    return root->gameObject();
}

} // namespace

engine::ObjectTemplate VideoProgress::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplateName, BuildVideoProgress);
}

void VideoProgress::Awake() {
    if (gaugeImage) gaugeImage->gameObject()->SetActive(false);
}

void VideoProgress::UpdateProgress(float fraction) {
    const bool gaugeHidden = !gaugeImage || !gaugeImage->gameObject()->activeSelf();
    if ((startImage && startImage->activeSelf()) || gaugeHidden) {
        if (gaugeImage) gaugeImage->gameObject()->SetActive(true);
        if (startImage) startImage->SetActive(false);
    }
    if (gaugeImage) gaugeImage->fillAmount(fraction);
    // Rounding down keeps 100 % for a finished download: 0.256 shows "25 %" and 0.999 still shows
    // "99 %".
    if (gaugeText) gaugeText->text(std::to_string(static_cast<int>(std::floor(fraction * 100.0f))) + " %");
}
