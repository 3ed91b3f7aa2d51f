#include "account/onboarding/VideoPage.h"

#include "account/BoardingManager.h"
#include "backend/analytics/AnalyticsManager.h"

#include "engine/ui/Button.h"

namespace Onboarding {

void VideoPage::Start() {
    OnClick(skipBtn.get(), [this] { Hide(); });
}

void VideoPage::Show() {
    TweenAlphaPage::Show(0.0f);
    AnalyticsManager::Instance()->WatchVideo();
}

void VideoPage::Hide() {
    TweenAlphaPage::Hide(0.0f);
    BoardingManager::Instance()->CheckFlow();
}

} // namespace Onboarding
