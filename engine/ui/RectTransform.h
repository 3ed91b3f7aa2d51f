#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// The transform of a UI object: a rectangle placed in its parent's rectangle
// by two anchors (points of the parent's unit square), a pivot (a point of its
// own unit square), the pivot's offset from the anchors (anchoredPosition) and
// the size beyond the anchors' span (sizeDelta).
//
// The local position is kept in step with those values: changing them, or the
// parent's rectangle, moves the transform. The local position (or the world
// position) may also be set directly; the anchored position then follows.
// Re-parenting with the local placement kept (SetParent(p, false), templates
// instantiated under a parent) keeps the anchored position, as UI toolkits do;
// re-parenting that keeps the world placement keeps the world position.
// A root object's parent rectangle is empty; a root canvas drives its own
// rectangle to the screen (see Canvas).
class RectTransform : public Transform {
public:
    using TaggedKind = RectTransform;

    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { TagKind<RectTransform>(); }

    Vector2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position: the pivot point stays, the rectangle moves around it.
    void pivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void anchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to the lower-left and
    // upper-right anchors.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 value);

    // The rectangle in its own space: x, y of its lower-left corner relative to the pivot.
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right; in its own space or in the world.
    void GetLocalCorners(std::vector<Vector3>& fourCornersArray) const;
    void GetWorldCorners(std::vector<Vector3>& fourCornersArray) const;

    // Sets the size along an axis, keeping the anchors and the pivot point.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, at `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Brings this rectangle and everything below it in line with their parents now.
    void ForceUpdateRectTransforms();

private:
    // Brings the local position and the rectangle in line with the parent's
    // rectangle; calls the dimension hooks and updates the children when the
    // rectangle changed.
    void Sync() const;
    // Sync, then a change of the layout values, then Sync again.
    template <typename Change>
    void Modify(Change change);
    Rect ParentRect() const;
    void NotifyDimensionsChanged() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // State of the last Sync: the anchored position, the point of the parent's
    // space it is measured from, the local position that resulted, the parent
    // it was computed in and the rectangle.
    mutable Vector2 anchored_;
    mutable Vector2 anchorReference_;
    mutable Vector3 syncedLocal_;
    mutable const Transform* syncedParent_ = nullptr;
    mutable int32_t syncedParentId_ = 0;
    mutable Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
};

} // namespace engine
