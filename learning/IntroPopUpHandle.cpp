/*
 * Builds the word pop-up as a template and runs its show. One coroutine starts the slide, waits
 * out the display time and hands over to callbackFinish, which has to remove the pop-up, as
 * nothing here destroys it.
 */
#include "learning/IntroPopUpHandle.h"

#include "foundation/ui/UiBuild.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/ui/Image.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kShowSeconds = 2.0f;

// Sizes are a plausible layout for a one-word banner; the artwork is content.
engine::GameObject* BuildIntroPopUp() {
    engine::RectTransform* root = QuorUI::MakeRect("IntroPopUp", nullptr, {1366, 768});
    auto* handle = root->gameObject()->AddComponent<IntroPopUpHandle>();
    handle->block = QuorUI::MakeWith<engine::Image>("Block", root, {1366, 768})->gameObject();
    engine::Image* panel = QuorUI::MakeWith<engine::Image>("Panel", root, {480, 120});
    handle->imageRect = static_cast<engine::RectTransform*>(panel->transform());
    handle->intro_popup_text = QuorUI::MakeWith<engine::Text>("Word", panel->transform(), {440, 100});
    return root->gameObject();
}

} // namespace

engine::ObjectTemplate IntroPopUpHandle::Template() {
    static constexpr const char* kName = "Popups/IntroPopUp";
    return engine::ObjectTemplate::FindOrRegister(kName, BuildIntroPopUp);
}

void IntroPopUpHandle::Init() { transform()->SetAsLastSibling(); }

engine::IEnumerator IntroPopUpHandle::StartShow() {
    // The target is relative to where the panel stands: from {0, 0} a positionY of -100 leads to
    // {0, -100}, with x unchanged.
    engine::Vector2 from = imageRect->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(imageRect.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear, from,
                                        {from.x, from.y + positionY}, kSlideSeconds, 0.0f, nullptr);
    // The slide is not awaited, so its 0.5 s count towards these 2 s and the panel rests for about
    // 1.5 s.
    co_await engine::WaitForSeconds(kShowSeconds);
    QuorSafetyAction::SafeInvoke(callbackFinish);
}
