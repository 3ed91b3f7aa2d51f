/*
 * Works out a scale factor from the screen and the chosen mode and writes it, with a matching
 * pixels-per-unit value, to the root canvas on the same object. Handle does the writing and runs
 * on enabling, on each update and after a setter while active; ComputeScaleFactor only calculates.
 * Disabling puts fixed values back.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
    case CanvasScaler::Unit::Centimeters: return 2.54f;
    case CanvasScaler::Unit::Millimeters: return 25.4f;
    case CanvasScaler::Unit::Inches: return 1.0f;
    case CanvasScaler::Unit::Points: return 72.0f;
    case CanvasScaler::Unit::Picas: return 6.0f;
    }
    return 72.0f;
}

} // namespace

void CanvasScaler::referenceResolution(Vector2 value) {
    // A zero reference would divide by zero; engines of this kind keep it positive.
    constexpr float kMinimum = 0.00001f;
    value.x = std::max(value.x, kMinimum);
    value.y = std::max(value.y, kMinimum);
    Set(referenceResolution_, value);
}

// Null for a nested canvas as well as for a missing one, so the scaler leaves both cases alone.
Canvas* CanvasScaler::RootCanvasHere() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

float CanvasScaler::ComputeScaleFactor() const {
    switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        // With a reference of 800 x 600 and a screen of 1600 x 900 the ratios are 2 and 1.5:
        // Expand gives 1.5, Shrink gives 2, and a match of 0.5 gives about 1.73.
        const float ratioW = w / referenceResolution_.x, ratioH = h / referenceResolution_.y;
        switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(ratioW, ratioH);
        case ScreenMatchMode::Shrink:
            return std::max(ratioW, ratioH);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
        }
        // Blending the logarithms keeps a match of 0.5 symmetric: a screen twice as
        // wide and half as high as the reference scales by 1.
        const float logW = std::log2(ratioW), logH = std::log2(ratioH);
        return std::pow(2.0f, logW + (logH - logW) * matchWidthOrHeight_);
    }
    case ScaleMode::ConstantPhysicalSize: {
        // A density of zero or less counts as unknown. At 96 dpi, Points give 96 / 72, a factor of
        // about 1.33.
        const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDPI_;
        return dpi / UnitsPerInch(physicalUnit_);
    }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    Canvas* canvas = RootCanvasHere();
    if (!canvas) return;
    // Neither the screen nor the scale mode plays a part for a world-space canvas.
    if (canvas->renderMode() == RenderMode::WorldSpace) {
        canvas->scaleFactor(dynamicPixelsPerUnit_);
        canvas->referencePixelsPerUnit(referencePixelsPerUnit_);
        return;
    }
    const float factor = ComputeScaleFactor();
    if (canvas->scaleFactor() != factor) canvas->scaleFactor(factor);
    // In physical mode sprites are sized by their own density.
    canvas->referencePixelsPerUnit(uiScaleMode_ == ScaleMode::ConstantPhysicalSize
                                       ? referencePixelsPerUnit_ * UnitsPerInch(physicalUnit_) / defaultSpriteDPI_
                                       : referencePixelsPerUnit_);
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = RootCanvasHere()) {
        // These equal a Canvas's initial values, not whatever it held before the scaler ran.
        canvas->scaleFactor(1.0f);
        canvas->referencePixelsPerUnit(100.0f);
    }
}

} // namespace engine
