#pragma once
#include "account/onboarding/TweenAlphaPage.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <string>

class VideoAddOnComponentForVidplay;

namespace engine {
class Button;
}

namespace Onboarding {

class ItemListPanel;

// The page that closes the sign-up with the onboarding video of the
// interface language (a region list first for traditional Chinese when both
// regions have one). Leaving it in any way (the end of the video, skip, or a
// switch to another page) continues the flow.
class VideoPage : public TweenAlphaPage {
public:
    void Show() override;
    void Hide() override;
    // Plays the address and turns the screen to the video's shape once it plays.
    void SteemingVideo(const std::string& videoLink);
    // Portrait for a video taller than wide, landscape otherwise.
    void OnPlay(bool isPlaying);

    engine::Ref<engine::Button> skipBtn;
    engine::Ref<ItemListPanel> itemListPanel;
    engine::Ref<VideoAddOnComponentForVidplay> videoAddOn;

protected:
    void Start() override;

private:
    engine::IEnumerator TurnToTheVideo();

    bool listening_ = false;
    bool hiding_ = false;
};

} // namespace Onboarding
