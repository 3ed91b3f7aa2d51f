#pragma once
#include "activities/cards/camera/ArImgDataScript.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/platform/WebCamDevice.h"
#include "engine/platform/WebCamFaceDetect.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Sprite;
} // namespace engine

// The live class's camera view: a small view in a corner, or a full-screen
// view with pictures on the child's face (following the points a face
// detector finds in each camera frame) and at fixed places of the screen.
class WebCamFace : public engine::WebCamFaceDetect {
public:
    static constexpr int LEFT_EYE = 0;
    static constexpr int RIGHT_EYE = 1;
    static constexpr int NOSE = 2;
    static constexpr int MOUTH = 3;
    static constexpr int LEFT_CHEEK = 4;
    static constexpr int RIGHT_CHEEK = 5;
    static constexpr int LEFT_EAR = 6;
    static constexpr int RIGHT_EAR = 7;
    static constexpr int FOREHEAD = 8;
    static constexpr int HEAD = 9;
    static constexpr int kFaceAnchors = 10;
    static constexpr float PLAYER_DETECT_FACE = 1.0f;
    static constexpr float OPEN_MOUTH_RATIO = 1.0f;
    // The small view: 25 units from the lower-left corner, 240 x 180.
    static constexpr engine::Vector2 kSmallViewPosition{25.0f, 25.0f};
    static constexpr engine::Vector2 kSmallViewSize{240.0f, 180.0f};
    static constexpr engine::Vector2 kParked{-1000.0f, 1000.0f};
    static constexpr float kPictureScale = 0.25f;

    engine::Ref<engine::RectTransform> videoRect;
    engine::Ref<engine::GameObject> controlSize;
    engine::Ref<engine::GameObject> coverImg;
    engine::Ref<engine::ParticleSystem> mouthEffect;
    engine::Ref<engine::GameObject> bgImg;
    std::vector<engine::Ref<engine::RectTransform>> facePos;
    bool isFitInParent = false;
    bool isMouthDetect = false;
    float previousRatio = 0.0f;
    engine::Vector2 scaleVector{};
    std::vector<engine::Ref<engine::GameObject>> arObjImgs;
    std::vector<engine::Color32> _colors;
    engine::Ref<ArImgDataScript> mouthScript;

    // The ten face anchors, in camera pixels, from the eyes, the nose and the mouth.
    static std::array<engine::Vector2, kFaceAnchors> FaceAnchors(const engine::FaceLandmarks& face);

    void InitData();
    void UpdateCameraSmall();
    // Empty entries of the array are skipped.
    void UpdateCameraFullScreen(bool isMouthDetect, std::vector<engine::Ref<engine::GameObject>> arImgObj);
    void CheckPosOnFace();
    void SetArObjectEnable(bool isEnable);
    void SetSprToArMouth(std::shared_ptr<engine::Sprite> sprite);
    void ReturnArObjImg();
    void SetOnOffCamera(bool set);
    void DisposeWebCam();

protected:
    void OnInitTextureFinished(const std::shared_ptr<engine::Texture2D>& texture) override;
    void Update() override;
    void LateUpdate() override;

private:
    void FitVideoToParent();
    void PlaceFaceAnchors();
    void ParkFaceAnchors();
    void DetachMouth();
};
