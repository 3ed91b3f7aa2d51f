#pragma once
#include "engine/core/ChangeStamp.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Clips its object's descendants to the shape of the graphic on its object.
// Nothing is drawn, so the clipping shows only in hit testing: a point outside
// the mask's rectangle hits nothing below it (Graphic::Raycast asks it).
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void showMaskGraphic(bool value) {
        if (value == showMaskGraphic_) return;
        showMaskGraphic_ = value;
        LookChanged();
    }
    // The graphic on the same object that gives the mask its shape.
    Graphic* graphic() const;
    // Active and with a graphic to mask by.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    bool showMaskGraphic_ = true;
};

// Clips its object's descendants to its rectangle, shrunk by padding (left,
// bottom, right, top); softness is data. Hit testing as for Mask.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    Vector4 padding() const { return padding_; }
    void padding(Vector4 value) {
        padding_ = value;
        ChangeStamp::SettingsChanged();
    }
    Vector2Int softness() const { return softness_; }
    void softness(Vector2Int value) { softness_ = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    Vector4 padding_;
    Vector2Int softness_;
};

} // namespace engine
