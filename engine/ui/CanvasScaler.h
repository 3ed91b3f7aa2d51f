#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object from the screen:
// a constant factor; a factor that fits a reference resolution to the screen
// (blending the width and height ratios logarithmically, or the smaller or
// larger ratio); or a factor from the screen's density. It applies when
// enabled and then every frame; disabling it returns the factor to 1.
// On a world-space canvas it sets dynamicPixelsPerUnit as the factor.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void uiScaleMode(ScaleMode value) { Set(uiScaleMode_, value); }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void referencePixelsPerUnit(float value) { Set(referencePixelsPerUnit_, value); }
    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float value) { Set(scaleFactor_, value > 0.01f ? value : 0.01f); }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void referenceResolution(Vector2 value);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void screenMatchMode(ScreenMatchMode value) { Set(screenMatchMode_, value); }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void matchWidthOrHeight(float value) { Set(matchWidthOrHeight_, value); }
    Unit physicalUnit() const { return physicalUnit_; }
    void physicalUnit(Unit value) { Set(physicalUnit_, value); }
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void fallbackScreenDPI(float value) { Set(fallbackScreenDPI_, value); }
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void defaultSpriteDPI(float value) { Set(defaultSpriteDPI_, value); }
    float dynamicPixelsPerUnit() const { return dynamicPixelsPerUnit_; }
    void dynamicPixelsPerUnit(float value) { Set(dynamicPixelsPerUnit_, value); }

    // The factor the current screen gives in the current mode.
    float ComputeScaleFactor() const;

protected:
    void OnEnable() override { Handle(); }
    void OnDisable() override;
    void Update() override { Handle(); }
    // Applies the factor to the canvas (root canvases only).
    virtual void Handle();

private:
    template <typename T>
    void Set(T& field, T value) {
        field = value;
        if (isActiveAndEnabled()) Handle();
    }
    Canvas* RootCanvasHere() const;

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float referencePixelsPerUnit_ = 100.0f;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    Unit physicalUnit_ = Unit::Points;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
    float dynamicPixelsPerUnit_ = 1.0f;
};

} // namespace engine
