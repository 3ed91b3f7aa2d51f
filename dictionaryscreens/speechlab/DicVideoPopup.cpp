/*
 * Drives one video player from a single toggle button. Opening sets the address and goes through
 * the same path as a press of the button, so the icon and the player change together.
 */
#include "dictionaryscreens/speechlab/DicVideoPopup.h"

#include "foundation/ui/UiSound.h"

#include "engine/core/GameObject.h"

namespace DicSpeaking {

void DicVideoPopup::Awake() {
    if (closeBtn)
        closeBtn->onClick().AddListener([this] {
            QuorUI::PlayNamedSound("Click");
            gameObject()->SetActive(false);
        });
    if (playBtn) playBtn->onClick().AddListener([this] { PlayBtn(); });
    if (!videoPlayer) return;
    if (!videoPlayer->url().empty()) videoPlayer->Prepare();
    // At the end of the video the icon returns to play and the player is stopped, so the next
    // press takes the play branch.
    videoPlayer->loopPointReached.Add(this, [this](engine::VideoPlayer* player) {
        Icon(playImg);
        player->Stop();
    });
}

void DicVideoPopup::ActiveVideo(const std::string& resource) {
    gameObject()->SetActive(true);
    if (videoPlayer) videoPlayer->url(resource);
    PlayBtn();
}

void DicVideoPopup::PlayBtn() {
    // The click sounds only while the video is unprepared; PlayVideo then sets the icon again.
    if (videoPlayer && !videoPlayer->isPrepared()) {
        QuorUI::PlayNamedSound("Click");
        Icon(pauseImg);
    }
    PlayVideo();
}

void DicVideoPopup::PlayVideo() {
    if (!videoPlayer) return;
    if (videoPlayer->isPlaying()) {
        Icon(playImg);
        videoPlayer->Pause();
    } else {
        Icon(pauseImg);
        videoPlayer->Play();
    }
}

void DicVideoPopup::Icon(const std::shared_ptr<engine::Sprite>& sprite) {
    if (videoImg) videoImg->sprite(sprite);
}

} // namespace DicSpeaking
