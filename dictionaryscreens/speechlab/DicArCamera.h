#pragma once
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/WebCamFaceDetect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <memory>
#include <vector>

namespace DicSpeaking {

// The child's face from the front camera, shown beside the word's picture. The camera button
// opens the view; closing it only hides the view while the camera keeps running.
class DicArCamera : public engine::WebCamFaceDetect {
public:
    // Set in the scene.
    engine::Ref<engine::RawImage> videoRawRect;
    engine::Ref<engine::Image> faceImg;
    engine::Ref<engine::Button> faceBtn;
    std::shared_ptr<engine::Sprite> closeImg, openImg;
    engine::Ref<engine::Image> currentWordImage;
    int speech_lab_camera = 1;

    bool isOn = false;

    // Starts the front camera.
    void InitData();
    // Hides the view; the camera keeps running.
    void OnOffCamera();
    // Stops and releases the camera.
    void DisposeWebCam();
    // Shows `sprite` as the word picture in opaque white and hands that picture back.
    engine::Image* SetWordSprite(std::shared_ptr<engine::Sprite> sprite);
    // Pauses the word picture's frame animation.
    void StopAniSprite();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnInitTextureFinished(const std::shared_ptr<engine::Texture2D>& texture) override;

private:
    void Icon(const std::shared_ptr<engine::Sprite>& sprite);
    void ShowView(bool show);

    std::vector<engine::Color32> colors_;
};

} // namespace DicSpeaking
