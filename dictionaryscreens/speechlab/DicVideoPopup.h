#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace DicSpeaking {

// A popup that plays one video with a play/pause button and a close button. The play/pause
// icon shows what the button does next: the pause icon while the video plays.
class DicVideoPopup : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Button> closeBtn, playBtn;
    engine::Ref<engine::Image> videoImg;
    std::shared_ptr<engine::Sprite> pauseImg, playImg;

    // Opens the popup on the video at `resource` (an address or a local path) and plays it.
    void ActiveVideo(const std::string& resource);
    void PlayBtn();
    // Pauses a playing video, else plays it.
    void PlayVideo();

protected:
    // Wired when first shown, so the popup can be opened in the same frame it is built.
    void Awake() override;

private:
    void Icon(const std::shared_ptr<engine::Sprite>& sprite);
};

} // namespace DicSpeaking
