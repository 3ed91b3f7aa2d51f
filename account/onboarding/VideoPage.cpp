#include "account/onboarding/VideoPage.h"

#include "account/BoardingManager.h"
#include "account/onboarding/ItemListPanel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/LocalizationService.h"
#include "backend/startup/GameConfig.h"
#include "learning/video/VideoAddOnComponentForVidplay.h"

#include "engine/app/Screen.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/Button.h"

namespace Onboarding {

namespace {

using VideoMap = engine::OrderedMap<std::string, std::string>;

// The map's address for the key, else its English one; empty when neither.
std::string AddressFor(const VideoMap& videos, const std::string& key) {
    if (auto found = videos.find(key); found != videos.end()) return found->second;
    if (auto english = videos.find("English"); english != videos.end()) return english->second;
    return {};
}

} // namespace

void VideoPage::Start() {
    if (videoAddOn) videoAddOn->onEndVideo.Add(this, [this] { Hide(); });
    OnClick(skipBtn.get(), [this] {
        if (videoAddOn) videoAddOn->PauseVideo();
        Hide();
    });
    const GameConfigData& config = GameConfig::Instance()->Config();
    std::string address;
    if (config.onboard_video) {
        const VideoMap videos = *config.onboard_video;
        if (Localization::LocalizationService::Localization() == "ChineseTraditional" && videos.contains("Taiwan") &&
            videos.contains("HongKong") && itemListPanel) {
            itemListPanel->Show();
            itemListPanel->CreateItem({"Taiwan", "HongKong"});
            itemListPanel->OnSelectItem.Add(this, [this, videos](const std::string& region) {
                const std::string link = AddressFor(videos, region);
                if (!link.empty()) SteemingVideo(link);
            });
            return;
        }
        address = AddressFor(videos, Localization::LocalizationService::Localization());
    } else {
        address = config.onboard_videolink;
    }
    if (!address.empty()) SteemingVideo(address);
}

void VideoPage::SteemingVideo(const std::string& videoLink) {
    if (!videoAddOn) return;
    if (!listening_) {
        listening_ = true;
        videoAddOn->onPlayVideo.Add(this, [this](bool isPlaying) { OnPlay(isPlaying); });
    }
    videoAddOn->SetLink(videoLink);
    videoAddOn->PlayVideo();
}

void VideoPage::OnPlay(bool isPlaying) {
    if (isPlaying && videoAddOn && videoAddOn->source) StartCoroutine(TurnToTheVideo());
}

engine::IEnumerator VideoPage::TurnToTheVideo() {
    // Playing can be asked for before the media has been read; its size is known once it can play.
    engine::Ref<engine::MediaPlayer> player = videoAddOn->source;
    // Named before the await: GCC 12 destroys a capturing lambda written inside a co_await
    // expression twice, which would drop a count of the player's life flag.
    auto readable = [player] { return !player || player->CanPlay(); };
    co_await engine::WaitUntil(readable);
    if (!player) co_return;
    engine::Screen::orientation(player->VideoWidth() < player->VideoHeight() ? engine::ScreenOrientation::Portrait
                                                                             : engine::ScreenOrientation::LandscapeLeft);
}

void VideoPage::Show() {
    TweenAlphaPage::Show(0.0f);
    AnalyticsManager::Instance()->WatchVideo();
}

void VideoPage::Hide() {
    // The flow may switch pages, which hides this page again: one fade-out is enough.
    if (hiding_) return;
    hiding_ = true;
    TweenAlphaPage::Hide(0.0f);
    BoardingManager::Instance()->CheckFlow();
    hiding_ = false;
}

} // namespace Onboarding
