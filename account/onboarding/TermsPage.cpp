#include "account/onboarding/TermsPage.h"

#include "account/onboarding/PageFeedback.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Onboarding {

void TermsPage::Start() {
    OnClick(closeBtn.get(), [this] { Hide(); });
    OnClick(QuorFunction::GetComponentExtensions<engine::Button>(gameObject(), true), [this] { Hide(); });
    LoadContent();
}

void TermsPage::Show() {
    TweenAlphaPage::Show(0.0f);
    AnalyticsManager::Instance()->TermsAndCondition();
}

void TermsPage::LoadContent() {
    PageFeedback::ShowLoading();
    engine::Ref<TermsPage> self(this);
    VorlexNetworkManager::Instance()->GetTermsAndConditions([self](std::string answer) {
        PageFeedback::HideLoading();
        if (!self || !self->text) return;
        std::optional<std::string> content;
        if (auto parsed = engine::JsonUtility::Parse(answer); parsed && parsed->is_object() &&
                                                              (*parsed)["content"].is_string())
            content = (*parsed)["content"].get<std::string>();
        self->text->text(StringExtension::ParceNewLine(content));
    });
}

} // namespace Onboarding
