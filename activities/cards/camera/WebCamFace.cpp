/*
 * Switches the camera view between a corner size and the full screen, and keeps pictures on the
 * detected face. LateUpdate copies the camera frame into _colors, and the next Update detects the
 * face in it and moves the first ten entries of facePos, which carry their child pictures along.
 * UpdateCameraFullScreen takes over the picture list, parents each picture to its place and works
 * out the scaleVector that this placement needs. facePos is indexed by ArPosition, so its order
 * must match that enum. ReturnArObjImg hides and lets go of the pictures, while DisposeWebCam
 * destroys them.
 */
#include "activities/cards/camera/WebCamFace.h"

#include "foundation/ui/SetRectFeature.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/platform/WebCamDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

bool IsScreenPlace(ArPosition position) { return static_cast<int>(position) >= static_cast<int>(ArPosition::TopLeft); }

} // namespace

// Pixel y grows downward and the left eye is expected at the larger x, which puts cheeks and ears
// outward. With eyes at (200, 100) and (120, 100) and the nose at (160, 140), dx is 80 and dy is
// 40: the left cheek lands at (220, 140), the left ear at (280, 100), the forehead at (160, 40)
// and the head at (160, -60), above the picture.
std::array<engine::Vector2, WebCamFace::kFaceAnchors> WebCamFace::FaceAnchors(const engine::FaceLandmarks& face) {
    const engine::Vector2 eyeL = face.leftEye;
    const engine::Vector2 eyeR = face.rightEye;
    const engine::Vector2 nose = face.nose;
    const float dx = std::fabs(eyeL.x - eyeR.x);
    const float dy = std::fabs(eyeL.y - nose.y);
    std::array<engine::Vector2, kFaceAnchors> anchors{};
    anchors[LEFT_EYE] = eyeL;
    anchors[RIGHT_EYE] = eyeR;
    anchors[NOSE] = nose;
    anchors[MOUTH] = face.mouth;
    anchors[LEFT_CHEEK] = {eyeL.x + 0.25f * dx, nose.y};
    anchors[RIGHT_CHEEK] = {eyeR.x - 0.25f * dx, nose.y};
    anchors[LEFT_EAR] = {eyeL.x + dx, eyeL.y};
    anchors[RIGHT_EAR] = {eyeR.x - dx, eyeR.y};
    anchors[FOREHEAD] = {nose.x, nose.y - 2.5f * dy};
    anchors[HEAD] = {nose.x, nose.y - 5.0f * dy};
    return anchors;
}

void WebCamFace::InitData() {
    if (controlSize) videoRect = controlSize->GetComponent<engine::RectTransform>();
    Initialize();
    ParkFaceAnchors();
}

void WebCamFace::OnInitTextureFinished(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!controlSize) return;
    if (auto* raw = controlSize->GetComponent<engine::RawImage>()) {
        raw->texture(texture);
        raw->enabled(true);
    }
    // The view stays hidden even with its texture in place, until one of the two UpdateCamera
    // methods or SetOnOffCamera shows it.
    controlSize->SetActive(false);
}

void WebCamFace::UpdateCameraSmall() {
    if (mouthEffect) mouthEffect->gameObject()->SetActive(false);
    if (controlSize) controlSize->SetActive(true);
    if (bgImg) bgImg->SetActive(false);
    // Clearing this flag also stops Update from detecting faces and moving anchors while the view
    // is small.
    isFitInParent = false;
    if (coverImg) coverImg->SetActive(true);
    if (!videoRect) return;
    // With both anchors and the pivot at the lower-left corner, the position is that corner's
    // offset and sizeDelta is the full size: the view spans 25 to 265 across and 25 to 205 up.
    videoRect->anchorMin({0.0f, 0.0f});
    videoRect->anchorMax({0.0f, 0.0f});
    videoRect->pivot({0.0f, 0.0f});
    videoRect->anchoredPosition(kSmallViewPosition);
    videoRect->sizeDelta(kSmallViewSize);
}

void WebCamFace::UpdateCameraFullScreen(bool mouthDetect, std::vector<engine::Ref<engine::GameObject>> arImgObj) {
    if (mouthEffect) mouthEffect->gameObject()->SetActive(false);
    arObjImgs = std::move(arImgObj);
    if (coverImg) coverImg->SetActive(false);
    if (bgImg) bgImg->SetActive(true);
    isFitInParent = true;
    isMouthDetect = mouthDetect;
    if (controlSize) controlSize->SetActive(true);

    for (const auto& picture : arObjImgs) {
        if (!picture) continue;
        auto* script = picture->GetComponent<ArImgDataScript>();
        if (!script || !script->arImgData) continue;
        // A negative position becomes a huge unsigned value, so the single comparison below
        // rejects it along with those past the last place.
        const auto place = static_cast<std::size_t>(script->arImgData->ar_position);
        if (place >= facePos.size() || !facePos[place]) continue;
        facePos[place]->gameObject()->SetActive(true);
        auto* rect = picture->GetComponent<engine::RectTransform>();
        picture->transform()->SetParent(facePos[place].get(), false);
        if (rect) {
            rect->anchorMin({0.0f, 0.0f});
            rect->anchorMax({1.0f, 1.0f});
            rect->offsetMin({0.0f, 0.0f});
            rect->offsetMax({0.0f, 0.0f});
        }
        if (script->arImgData->ar_position == ArPosition::Mouth) {
            // The earlier mouth picture loses its callback first, so only the latest one can feed
            // the effect.
            if (mouthScript) mouthScript->actionSendBackSpr = nullptr;
            mouthScript = script;
            script->actionSendBackSpr =
                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) { SetSprToArMouth(sprite); });
        }
    }

    if (videoRect) {
        videoRect->anchorMin({0.0f, 0.0f});
        videoRect->anchorMax({1.0f, 1.0f});
        videoRect->pivot({0.5f, 0.5f});
        // The fit has to come before the rect is read, because the scale depends on the fitted
        // size. A 640 x 480 camera in a 1280 x 960 view gives (2, -2), which takes pixel (100, 50)
        // to (200, -100); y changes sign because view units grow upward.
        FitVideoToParent();
        const engine::Rect view = videoRect->rect();
        scaleVector = {view.width / static_cast<float>(requestedWidth),
                       -view.height / static_cast<float>(requestedHeight)};
    }
    CheckPosOnFace();
    SetArObjectEnable(true);
}

// Needs videoRect set and its anchors stretched over the parent, since sizeDelta is then the
// excess over the parent's size. For a 640 x 480 camera in a 1600 x 900 parent, the width gives a
// height of 1200 and an excess of (0, 300). In an 800 x 900 parent the height would be only 600,
// so the height leads instead: 1200 x 900, an excess of (400, 0).
void WebCamFace::FitVideoToParent() {
    // Fills the parent keeping the camera's proportions; what overhangs is cut by the screen.
    auto* parent = dynamic_cast<engine::RectTransform*>(videoRect->parent());
    if (!parent || requestedWidth <= 0 || requestedHeight <= 0) return;
    const engine::Rect area = parent->rect();
    const float aspect = static_cast<float>(requestedWidth) / static_cast<float>(requestedHeight);
    float width = area.width;
    float height = area.width / aspect;
    if (height < area.height) {
        height = area.height;
        width = area.height * aspect;
    }
    videoRect->anchoredPosition({0.0f, 0.0f});
    videoRect->sizeDelta({width - area.width, height - area.height});
}

void WebCamFace::CheckPosOnFace() {
    for (const auto& picture : arObjImgs) {
        if (!picture) continue;
        auto* script = picture->GetComponent<ArImgDataScript>();
        if (!script || !script->arImgData) continue;
        const ArPosition position = script->arImgData->ar_position;
        const auto place = static_cast<std::size_t>(position);
        if (place >= facePos.size() || !facePos[place]) continue;
        picture->transform()->SetParent(facePos[place].get(), false);
        // The scale is set rather than multiplied, so calling this again for the same pictures
        // leaves them at a quarter.
        picture->transform()->localScale({kPictureScale, kPictureScale, 1.0f});
        if (!IsScreenPlace(position)) continue;
        // MidCenter, 14, becomes preset 4, the middle centre. This works only while the nine
        // screen places keep the row-by-row order of TextAnchor.
        const auto preset = static_cast<engine::TextAnchor>(place - static_cast<std::size_t>(ArPosition::TopLeft));
        SetRectFeature::ApplyAnchorPreset(picture->GetComponent<engine::RectTransform>(), preset, true, true);
    }
}

void WebCamFace::SetArObjectEnable(bool isEnable) {
    for (const auto& picture : arObjImgs)
        if (picture)
            if (auto* script = picture->GetComponent<ArImgDataScript>()) script->CheckEnableImage(isEnable);
}

void WebCamFace::SetSprToArMouth(std::shared_ptr<engine::Sprite> sprite) {
    if (mouthEffect) mouthEffect->textureSheetAnimation().AddSprite(std::move(sprite));
}

// The callback leads back to this view, so it is cleared before the picture is let go; otherwise a
// sprite sent later would still reach the mouth effect.
void WebCamFace::DetachMouth() {
    if (mouthScript) mouthScript->actionSendBackSpr = nullptr;
    mouthScript = nullptr;
}

void WebCamFace::ReturnArObjImg() {
    for (const auto& picture : arObjImgs)
        if (picture)
            if (auto* image = picture->GetComponent<engine::Image>()) image->enabled(false);
    DetachMouth();
    arObjImgs.clear();
}

// Hiding the view also pauses face placement, as Update checks that controlSize is active.
void WebCamFace::SetOnOffCamera(bool set) {
    if (controlSize) controlSize->SetActive(set);
}

void WebCamFace::DisposeWebCam() {
    if (controlSize) controlSize->SetActive(false);
    for (const auto& picture : arObjImgs)
        if (picture) engine::Object::Destroy(picture.get());
    arObjImgs.clear();
    DetachMouth();
    // With no pixels left, Update skips detection until LateUpdate copies a new frame.
    _colors.clear();
    Dispose();
}

void WebCamFace::ParkFaceAnchors() {
    for (std::size_t i = 0; i < kFaceAnchors && i < facePos.size(); ++i)
        if (facePos[i]) facePos[i]->anchoredPosition(kParked);
}

void WebCamFace::Update() {
    if (!_colors.empty() && isFitInParent && controlSize && controlSize->activeSelf()) PlaceFaceAnchors();
}

void WebCamFace::PlaceFaceAnchors() {
    // Every frame starts from the points found in the current camera frame, so
    // the conversion to view units is applied once, never on last frame's result.
    const std::optional<engine::FaceLandmarks> face = engine::WebCamDevice::DetectFace(_colors);
    // When the face is lost the anchors go far off the upper-left corner, so pictures disappear
    // instead of freezing at the last point.
    if (!face) {
        ParkFaceAnchors();
        return;
    }
    const auto anchors = FaceAnchors(*face);
    for (std::size_t i = 0; i < kFaceAnchors && i < facePos.size(); ++i)
        if (facePos[i]) facePos[i]->anchoredPosition({anchors[i].x * scaleVector.x, anchors[i].y * scaleVector.y});
}

void WebCamFace::LateUpdate() { CopyNewFrame(_colors); }
