/*
 * Holds one crop session per engine, from Show until Confirm or Cancel ends it. Confirm fits the
 * selection to the picture and the aspect limits, reads that area back through a temporary render
 * target and hands the result to the callback. Both endings reset the state before calling back,
 * so the callback can open the next session.
 */
#include "engine/platform/ImageCropper.h"

#include "engine/core/PerEngine.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct CropperState {
    bool active = false;
    std::shared_ptr<Texture2D> image;
    ImageCropper::Callback callback;
    ImageCropper::Settings settings;
};

CropperState& Cropper() { return PerEngineState<CropperState>(); }

// The selection narrowed, about its centre, to the allowed aspect ratios.
Rect Allowed(Rect selection, const ImageCropper::Settings& settings) {
    // Confirm has already clamped both sides to at least 1, so the height is not zero here.
    const float ratio = selection.width / selection.height;
    float width = selection.width;
    float height = selection.height;
    // A side is only ever shortened: 400 by 100 with a maximum of 2 becomes 200 by 100, starting
    // 100 further along x. A limit of 0 or less is off.
    if (settings.selectionMaxAspectRatio > 0.0f && ratio > settings.selectionMaxAspectRatio)
        width = height * settings.selectionMaxAspectRatio;
    if (settings.selectionMinAspectRatio > 0.0f && ratio < settings.selectionMinAspectRatio)
        height = width / settings.selectionMinAspectRatio;
    return {selection.x + (selection.width - width) / 2.0f, selection.y + (selection.height - height) / 2.0f, width,
            height};
}

} // namespace

bool ImageCropper::IsCropperActive() { return Cropper().active; }

void ImageCropper::Show(std::shared_ptr<Texture2D> image, Callback onCrop, Settings settings) {
    CropperState& state = Cropper();
    // A Show during an open session is ignored and its callback never called. Refusing null here
    // lets Confirm use the image unchecked.
    if (state.active || !image) return;
    state = {true, std::move(image), std::move(onCrop), std::move(settings)};
}

void ImageCropper::Confirm(Rect selection) {
    CropperState& state = Cropper();
    if (!state.active) return;
    const float w = static_cast<float>(state.image->width());
    const float h = static_cast<float>(state.image->height());
    // The position is clamped first and stays a pixel short of the far edge, so at least 1 is left
    // for the size. On a picture 100 wide, x 150 becomes 99 and the width 1.
    selection.x = std::clamp(selection.x, 0.0f, w - 1.0f);
    selection.y = std::clamp(selection.y, 0.0f, h - 1.0f);
    selection.width = std::clamp(selection.width, 1.0f, w - selection.x);
    selection.height = std::clamp(selection.height, 1.0f, h - selection.y);
    const Rect cut = Allowed(selection, state.settings);
    const int cutWidth = std::max(1, static_cast<int>(std::lround(cut.width)));
    const int cutHeight = std::max(1, static_cast<int>(std::lround(cut.height)));

    // The whole picture on a target, the selection read back, then scaled to the asked size.
    auto target = RenderTexture::GetTemporary(state.image->width(), state.image->height());
    // ReadPixels is given no source and works on the active target, so the former one is saved
    // here and put back before the temporary is released.
    const auto previous = RenderTexture::active();
    Graphics::Blit(*state.image, target);
    auto cropped = std::make_shared<Texture2D>(cutWidth, cutHeight);
    cropped->ReadPixels(
        {std::floor(cut.x), std::floor(cut.y), static_cast<float>(cutWidth), static_cast<float>(cutHeight)}, 0, 0);
    RenderTexture::active(previous);
    RenderTexture::ReleaseTemporary(target);
    if (state.settings.resizePolicy) {
        // The policy sees the rounded crop size; fractions in its answer are cut off and each side
        // is kept at 1 or more.
        const Vector2 size = state.settings.resizePolicy({static_cast<float>(cutWidth), static_cast<float>(cutHeight)});
        cropped->Resize(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
    }
    cropped->Apply();
    // The local copy keeps the picture and the callback alive during the call, though the shared
    // state is already empty.
    CropperState done = std::exchange(state, {});
    if (done.callback) done.callback(true, done.image, cropped);
}

void ImageCropper::Cancel() {
    CropperState& state = Cropper();
    if (!state.active) return;
    CropperState done = std::exchange(state, {});
    // The callback still gets the original picture, with false and no cropped one.
    if (done.callback) done.callback(false, done.image, nullptr);
}

} // namespace engine
