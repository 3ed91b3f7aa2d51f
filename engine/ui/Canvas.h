#pragma once
#include "engine/core/ChangeStamp.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root canvas in a screen-space mode drives its own
// RectTransform: anchors and pivot centred, size = screen size ÷ scaleFactor,
// scaled by scaleFactor. In overlay mode (and in camera mode without a camera)
// it sits at the screen's centre in pixels, so world positions of its content
// are screen pixels; in camera mode it faces the camera at planeDistance in
// front of it, scaled to fill the view there. A world-space canvas is placed
// by its transform.
//
// Drawing order: "sorting canvases" (root canvases and nested ones with
// overrideSorting) are drawn camera and world-space ones first, overlay ones
// last, each group by sorting layer, then sortingOrder, then scene order.
// Inside a sorting canvas, graphics draw in hierarchy order (depth first),
// nested canvases without overrideSorting included.
class Canvas : public MonoBehaviour {
public:
    using TaggedKind = Canvas;
    Canvas() { TagKind<Canvas>(); }

    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode value);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void worldCamera(Camera* value);
    float planeDistance() const { return planeDistance_; }
    void planeDistance(float value);
    bool overrideSorting() const { return overrideSorting_; }
    void overrideSorting(bool value) { SetSorting(overrideSorting_, value); }
    // The sorting this canvas's content uses: its own when it is a sorting
    // canvas, else its parent canvas's.
    int32_t sortingOrder() const;
    void sortingOrder(int32_t value) { SetSorting(sortingOrder_, value); }
    const std::string& sortingLayerName() const;
    void sortingLayerName(std::string value) { SetSorting(sortingLayerName_, std::move(value)); }
    // The position of the sorting layer in SortingLayer::layers().
    int32_t sortingLayerID() const;
    // A root canvas's own factor (set by its CanvasScaler); a nested canvas reports its root's.
    float scaleFactor() const;
    void scaleFactor(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void pixelPerfect(bool value) { pixelPerfect_ = value; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    // The topmost enabled canvas of its hierarchy (itself when root).
    Canvas* rootCanvas() const;
    // Itself when root or overriding the sorting, else its parent canvas's sorting canvas.
    Canvas* sortingCanvas() const;
    // The position of its sorting canvas in CanvasesInDrawOrder(); -1 when not drawn.
    int32_t renderOrder() const;

    // Runs what the engine runs before drawing: canvases follow the screen and
    // pending layout is rebuilt.
    static void ForceUpdateCanvases();
    // Enabled sorting canvases on active objects, first drawn first.
    static std::vector<Canvas*> CanvasesInDrawOrder();
    // The active, enabled graphics of this canvas's sorting group, first drawn first.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // One graphic of a sorting group's drawing order: the graphic, its
    // nearest enabled canvas and its depth (its index in the order).
    struct DrawnGraphic {
        Graphic* graphic;
        const Canvas* canvas;
        int32_t depth;
    };
    // The drawing order of this canvas's sorting group, and the part of it
    // that takes pointer hits (graphics with raycastTarget); kept until the
    // hierarchy or a sorting or raycast setting changes.
    const std::vector<DrawnGraphic>& DrawnGraphics() const;
    const std::vector<DrawnGraphic>& RaycastTargets() const;

    // Nearest enabled canvas on the object or its ancestors (inactive ones included).
    static Canvas* NearestEnabled(const Transform* from);

protected:
    void OnEnable() override;

private:
    friend class CanvasUpdateRegistry;
    // Screen-space root canvases: places and sizes the RectTransform.
    void DriveRootRect();
    // Joins the registry of enabled canvases while enabled.
    void EnabledStateChanged(bool enabled) override;
    template <typename T>
    void SetSorting(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        ChangeStamp::SettingsChanged();
    }
    // Refreshes the cached drawing order of the group this canvas sorts.
    void RefreshDrawnGraphics() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int32_t sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    bool pixelPerfect_ = false;
    mutable std::vector<DrawnGraphic> drawn_;
    mutable std::vector<DrawnGraphic> raycastTargets_;
    mutable std::uint64_t drawnStamp_ = 0;
};

} // namespace engine
