/*
 * Shows the terms as text fetched from the server. Start wires the closing buttons and requests
 * the content once; Show only fades the page in and reports the view, so reopening does not fetch
 * again.
 */
#include "account/onboarding/TermsPage.h"

#include "account/onboarding/PageFeedback.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Onboarding {

void TermsPage::Start() {
    OnClick(closeBtn.get(), [this] { Hide(); });
    // A button on the page's own object closes it too, besides closeBtn.
    OnClick(QuorFunction::GetComponentExtensions<engine::Button>(gameObject(), true), [this] { Hide(); });
    LoadContent();
}

void TermsPage::Show() {
    TweenAlphaPage::Show(0.0f);
    AnalyticsManager::Instance()->TermsAndCondition();
}

void TermsPage::LoadContent() {
    PageFeedback::ShowLoading();
    // The loading cover goes whether or not the page is still there.
    auto show = engine::BindTo(this, [this](const std::string& answer) {
        // The text control is tested when the answer arrives, as it may be gone by then.
        if (!text) return;
        std::optional<std::string> content;
        // Content is taken only from an object whose "content" is a string; for any other answer
        // the optional stays empty and is passed on that way.
        if (auto parsed = engine::JsonUtility::Parse(answer); parsed && parsed->is_object() &&
                                                              (*parsed)["content"].is_string())
            content = (*parsed)["content"].get<std::string>();
        text->text(StringExtension::ParceNewLine(content));
    });
    VorlexNetworkManager::Instance()->GetTermsAndConditions([show](std::string answer) {
        PageFeedback::HideLoading();
        show(answer);
    });
}

} // namespace Onboarding
