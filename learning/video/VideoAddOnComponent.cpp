/*
 * Finds a video player among the children, gives it a surface to draw on, and keeps the play icon
 * and the background music in step with it. Starting is reported by the player's own event, while
 * pausing and a non-looping end lead to OnWhenPlayVideo(false). Without a player the methods that
 * use it do nothing to it.
 */
#include "learning/video/VideoAddOnComponent.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

#include <memory>

void VideoAddOnComponent::Awake() {
    source = GetComponentInChildren<engine::VideoPlayer>(true);
    if (!source) return;
    if (auto* surface = source->GetComponentInChildren<engine::RawImage>(true)) {
        auto texture = std::make_shared<engine::RenderTexture>(kTextureWidth, kTextureHeight, 16,
                                                               engine::RenderTextureFormat::ARGB32);
        // The image and the player share this one texture: what the player renders into it is what
        // the image shows.
        surface->texture(texture);
        source->targetTexture(texture);
    }
    playBtn = source->GetComponentInChildren<engine::Button>(true);
    if (playBtn) playBtn->onClick().AddListener(this, [this] { TogglePlay(); });
}

void VideoAddOnComponent::OnEnable() {
    if (!source) return;
    startedListener = source->started.Add(this, [this](engine::VideoPlayer*) { OnWhenPlayVideo(true); });
    endListener = source->loopPointReached.Add(this, [this](engine::VideoPlayer* player) {
        // A looping video goes straight on from its loop point, so the music stays silent and the
        // icon hidden.
        if (!player->isLooping()) OnWhenPlayVideo(false);
    });
}

void VideoAddOnComponent::OnDisable() {
    if (source && startedListener) source->started.Remove(*startedListener);
    if (source && endListener) source->loopPointReached.Remove(*endListener);
    startedListener.reset();
    endListener.reset();
}

void VideoAddOnComponent::PlayVideo() {
    if (source) source->Play();
}

void VideoAddOnComponent::PauseVideo() {
    if (source) source->Pause();
    // The listeners cover starting and reaching the end, not pausing, so the stopped state is
    // reported here.
    OnWhenPlayVideo(false);
}

void VideoAddOnComponent::TogglePlay() {
    if (isPlaying())
        PauseVideo();
    else
        PlayVideo();
}

void VideoAddOnComponent::OnWhenPlayVideo(bool isPlay) { ShowPlayState(isPlay, playBtn.get()); }

void VideoAddOnComponent::ShowPlayState(bool isPlay, engine::Button* playBtn) {
    if (SoundManager* sound = SoundManager::Instance()) {
        if (isPlay)
            sound->GameMusicVolum(0.0f);
        else
            sound->NormalMusicVolume();
    }
    if (!playBtn) return;
    auto* icon = playBtn->GetComponent<engine::CanvasGroup>();
    if (!icon) icon = playBtn->gameObject()->AddComponent<engine::CanvasGroup>();
    // The alpha alone changes; the button's object stays active, so it is still there for the tap
    // that pauses.
    icon->alpha(isPlay ? 0.0f : 1.0f);
}
