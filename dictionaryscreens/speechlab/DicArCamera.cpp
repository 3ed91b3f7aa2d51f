/*
 * Switches the camera view and its button icon. InitData starts the camera, but the view appears
 * later, when OnInitTextureFinished delivers the texture and sets isOn.
 */
#include "dictionaryscreens/speechlab/DicArCamera.h"

#include "foundation/ui/SpriteAnimate.h"

#include "engine/core/GameObject.h"

namespace DicSpeaking {

void DicArCamera::Start() {
    if (faceBtn) faceBtn->gameObject()->SetActive(false);
    ShowView(false);
    Icon(closeImg);
    isOn = false;
}

void DicArCamera::InitData() {
    Icon(openImg);
    Initialize();
}

void DicArCamera::OnOffCamera() {
    Icon(closeImg);
    ShowView(false);
    isOn = false;
}

void DicArCamera::DisposeWebCam() {
    Icon(closeImg);
    Dispose();
}

engine::Image* DicArCamera::SetWordSprite(std::shared_ptr<engine::Sprite> sprite) {
    // The picture is optional, so callers must expect null.
    if (!currentWordImage) return nullptr;
    currentWordImage->sprite(std::move(sprite));
    currentWordImage->color(engine::Color::white());
    return currentWordImage.get();
}

void DicArCamera::StopAniSprite() {
    if (!currentWordImage) return;
    if (auto* animation = currentWordImage->GetComponent<SpriteAnimate>()) animation->PauseAnimate(true);
}

void DicArCamera::OnInitTextureFinished(const std::shared_ptr<engine::Texture2D>& texture) {
    // Without a view to draw into, isOn stays false.
    if (!videoRawRect) return;
    videoRawRect->texture(texture);
    ShowView(true);
    isOn = true;
}

// Runs once per frame and reuses colors_ as the buffer.
void DicArCamera::LateUpdate() { CopyNewFrame(colors_); }

void DicArCamera::Icon(const std::shared_ptr<engine::Sprite>& sprite) {
    if (faceImg) faceImg->sprite(sprite);
}

void DicArCamera::ShowView(bool show) {
    if (!videoRawRect) return;
    // Component and object are switched together, because the picture shows only when both are on.
    videoRawRect->enabled(show);
    videoRawRect->gameObject()->SetActive(show);
}

} // namespace DicSpeaking
