/*
 * Renders the camera into an off-screen target and copies the pixels from there into a new texture
 * for the caller.
 */
#include "foundation/ui/CameraCapture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Camera.h"

std::shared_ptr<engine::Texture2D> CameraCapture::TakeScreenShot() {
    if (hideGameObject) hideGameObject->SetActive(false);
    auto target = std::make_shared<engine::RenderTexture>(captureWidth, captureHeight, 24);
    auto shot = std::make_shared<engine::Texture2D>(captureWidth, captureHeight, engine::TextureFormat::RGB24, false);
    auto* camera = GetComponent<engine::Camera>();
    if (camera) {
        camera->targetTexture(target);
        camera->Render();
    }
    // ReadPixels takes its pixels from the active render target, so this must come after Render
    // and before the read.
    engine::RenderTexture::active(target);
    shot->ReadPixels({0.0f, 0.0f, static_cast<float>(captureWidth), static_cast<float>(captureHeight)}, 0, 0);
    shot->Apply();
    // With no target texture the camera draws to the screen again.
    if (camera) camera->targetTexture(nullptr);
    engine::RenderTexture::active(nullptr);
    if (hideGameObject) hideGameObject->SetActive(true);
    return shot;
}
