#pragma once
#include "engine/core/ChangeStamp.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Hit-tests the graphics of the canvas on its object: every active graphic
// with raycastTarget whose nearest canvas is this one, whose rectangle holds
// the screen point and whose canvas groups and masks let the hit through
// (Graphic::Raycast). Hits come topmost (last drawn) first. Nothing blocks
// the rays: no 2D or 3D objects are considered.
class GraphicRaycaster : public BaseRaycaster {
public:
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    // Skips graphics turned away from the viewer.
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void ignoreReversedGraphics(bool value) {
        ignoreReversedGraphics_ = value;
        ChangeStamp::SettingsChanged();
    }
    BlockingObjects blockingObjects() const { return blockingObjects_; }
    void blockingObjects(BlockingObjects value) {
        blockingObjects_ = value;
        ChangeStamp::SettingsChanged();
    }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    // The canvas's world camera in camera and world-space modes; null for overlay.
    Camera* eventCamera() const override;
    // Overlay canvases sort among themselves by sorting order, then render order.
    int32_t sortOrderPriority() const override;
    int32_t renderOrderPriority() const override;
    BaseRaycaster* rootRaycaster() const override;

    Canvas* canvas() const;

private:
    bool ignoreReversedGraphics_ = true;
    BlockingObjects blockingObjects_ = BlockingObjects::None;
    std::vector<Canvas::DrawnGraphic> targets_;
    std::vector<Canvas::DrawnGraphic> hits_;
};

} // namespace engine
