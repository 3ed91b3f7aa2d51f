#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

// Size and placement helpers of UI rectangles.
namespace QuorUIExtensions {

// Sets the pivot and both anchors to the same point.
void SetPivotAndAnchors(engine::RectTransform* rect, engine::Vector2 point);
engine::Vector2 GetSize(const engine::RectTransform* rect);
float GetWidth(const engine::RectTransform* rect);
float GetHeight(const engine::RectTransform* rect);
// Resizes around the pivot: the point at the pivot stays, anchors and pivot
// are unchanged, the offsets move apart by the growth in the pivot's ratio.
void SetSize(engine::RectTransform* rect, engine::Vector2 newSize);
void SetWidth(engine::RectTransform* rect, float newWidth);
void SetHeight(engine::RectTransform* rect, float newHeight);

} // namespace QuorUIExtensions
