/*
 * Turns anchor presets into points of the unit square, with (0, 0) at the lower left, and uses
 * such a point as anchor, pivot or place on the parent. The setters read the size before they
 * write, then correct the size or position that the write would disturb. Positioning finds the
 * target point on the parent first and then works back to where the child's pivot has to be.
 */
#include "foundation/ui/SetRectFeature.h"

#include "foundation/utility/QuorUIExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <string>

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

namespace {

// An edge coordinate of the rectangle's own space, in its own space or in the world.
float EdgeX(const RectTransform* rt, float x, bool inWorld) {
    // The other coordinate is 0, so in the world this is the edge at the height of the pivot,
    // which matters once the rectangle is rotated.
    return inWorld ? rt->TransformPoint({x, 0.0f, 0.0f}).x : x;
}
float EdgeY(const RectTransform* rt, float y, bool inWorld) {
    return inWorld ? rt->TransformPoint({0.0f, y, 0.0f}).y : y;
}

} // namespace

Vector2 SetRectFeature::ToViewportCoords(TextAnchor textAnchor) {
    switch (textAnchor) {
    case TextAnchor::UpperLeft: return {left, upper};
    case TextAnchor::UpperCenter: return {center, upper};
    case TextAnchor::UpperRight: return {right, upper};
    case TextAnchor::MiddleLeft: return {left, middle};
    case TextAnchor::MiddleCenter: return {center, middle};
    case TextAnchor::MiddleRight: return {right, middle};
    case TextAnchor::LowerLeft: return {left, lower};
    case TextAnchor::LowerCenter: return {center, lower};
    case TextAnchor::LowerRight: return {right, lower};
    }
    throw std::logic_error("Didn't account for " + std::to_string(static_cast<int>(textAnchor)));
}

void SetRectFeature::ApplyAnchorPreset(RectTransform* rectTransform, TextAnchor presetToApply, bool alsoSetPivot,
                                       bool alsoSetPosition) {
    const Vector2 p = ToViewportCoords(presetToApply);
    SetAnchors(rectTransform, p, p);
    if (alsoSetPivot) SetPivot(rectTransform, p);
    // If the pivot was just set to p, the pivot correction in this call is zero and the pivot
    // itself lands on the parent's point.
    if (alsoSetPosition) PositionRelativeToParent(rectTransform, p);
}

void SetRectFeature::SetAnchors(RectTransform* rectTransform, Vector2 anchorMin, Vector2 anchorMax) {
    // Read before the anchors change, because the size of a stretched rectangle depends on them.
    const Vector2 size{Width(rectTransform), Height(rectTransform)};
    rectTransform->anchorMin(anchorMin);
    rectTransform->anchorMax(anchorMax);
    // sizeDelta is measured against the span between the anchors. When both are the same point, as
    // with a preset, that span is zero and sizeDelta is the size itself.
    rectTransform->sizeDelta(size);
}

void SetRectFeature::SetPivot(RectTransform* rectTransform, Vector2 newPivot) {
    const Vector2 size{Width(rectTransform), Height(rectTransform)};
    const Vector2 old = rectTransform->pivot();
    rectTransform->pivot(newPivot);
    const Vector3 shift{size.x * (old.x - newPivot.x), size.y * (old.y - newPivot.y), 0.0f};
    // The position is that of the pivot, so it has to travel with it. For a width of 100 and a
    // pivot going from 0.5 to 1, shift.x is -50 and the position moves right by 50, which leaves
    // the edges in place.
    rectTransform->localPosition(rectTransform->localPosition() - shift);
}

void SetRectFeature::SetPivot(RectTransform* rectTransform, TextAnchor preset) {
    SetPivot(rectTransform, ToViewportCoords(preset));
}

void SetRectFeature::PositionRelativeToParent(RectTransform* rectTransform, Vector2 anchorPos) {
    // The cast gives null both for no parent and for a parent that is not a RectTransform, so both
    // raise the error below.
    const auto* parent = dynamic_cast<const RectTransform*>(rectTransform->parent());
    if (!parent)
        throw std::runtime_error(rectTransform->gameObject()->name() +
                                 " needs to have a parent to be positioned relative to it.");
    const Vector2 p = GetPositionOnRect(parent, anchorPos, true);
    const Vector2 pivot = rectTransform->pivot();
    // With p.x at 400, width 100, anchorPos.x 1 and a centred pivot, the pivot goes to 350 and the
    // right edge meets 400. The world z is set to 0.
    rectTransform->position({p.x - Width(rectTransform) * (anchorPos.x - pivot.x),
                             p.y - Height(rectTransform) * (anchorPos.y - pivot.y), 0.0f});
}

void SetRectFeature::PositionRelativeToParent(RectTransform* rectTransform, TextAnchor preset) {
    PositionRelativeToParent(rectTransform, ToViewportCoords(preset));
}

Vector2 SetRectFeature::GetPositionOnRect(const RectTransform* rectTransform, Vector2 anchorPos,
                                          bool inWorldCoordinates) {
    // A 100 by 40 rectangle whose corner is (-50, -20) gives (0, 20) for the point (0.5, 1), the
    // middle of its upper edge.
    return LowerLeftCorner(rectTransform, inWorldCoordinates) +
           Vector2{anchorPos.x * Width(rectTransform), anchorPos.y * Height(rectTransform)};
}

Vector2 SetRectFeature::LowerLeftCorner(const RectTransform* rectTransform, bool inWorldCoordinates) {
    const engine::Rect r = rectTransform->rect();
    if (!inWorldCoordinates) return {r.x, r.y};
    const Vector3 world = rectTransform->TransformPoint({r.x, r.y, 0.0f});
    return {world.x, world.y};
}

float SetRectFeature::LeftEdgeX(const RectTransform* rt, bool inWorld) { return EdgeX(rt, rt->rect().x, inWorld); }

float SetRectFeature::RightEdgeX(const RectTransform* rt, bool inWorld) {
    return EdgeX(rt, rt->rect().xMax(), inWorld);
}

float SetRectFeature::LowerEdgeY(const RectTransform* rt, bool inWorld) { return EdgeY(rt, rt->rect().y, inWorld); }

float SetRectFeature::UpperEdgeY(const RectTransform* rt, bool inWorld) {
    return EdgeY(rt, rt->rect().yMax(), inWorld);
}

float SetRectFeature::Width(const RectTransform* rectTransform) { return QuorUIExtensions::GetWidth(rectTransform); }

float SetRectFeature::Height(const RectTransform* rectTransform) { return QuorUIExtensions::GetHeight(rectTransform); }
