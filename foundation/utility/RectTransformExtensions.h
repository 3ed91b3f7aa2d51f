#pragma once

namespace engine {
class RectTransform;
} // namespace engine

// Setters for the edges of a UI rectangle. The lower-left and upper-right
// offsets are those of the rectangle's corners from its anchors; each setter
// returns the rectangle so that calls chain.
namespace RectTransformExtensions {

engine::RectTransform* Left(engine::RectTransform* rt, float x);
engine::RectTransform* Right(engine::RectTransform* rt, float x);   // upper-right x := -x
engine::RectTransform* Bottom(engine::RectTransform* rt, float y);
engine::RectTransform* Top(engine::RectTransform* rt, float y);     // upper-right y := -y
// Lower-left (left, bot), upper-right (-right, top): top is not negated.
engine::RectTransform* AllRect(engine::RectTransform* rt, float left, float right, float bot, float top);
// Insets as fractions of the width W and height H of objRec: lower-left
// (W × left, H × down), upper-right (-W × right, -H × top).
engine::RectTransform* All(engine::RectTransform* rt, engine::RectTransform* objRec, float left, float right,
                           float top, float down);
// Moves mRect under parent (world placement kept) and stretches it over the
// parent's whole rectangle: anchors (0, 0)-(1, 1), centred pivot, offsets 0.
engine::RectTransform* SetAndStretchToParentSize(engine::RectTransform* mRect, engine::RectTransform* parent);

} // namespace RectTransformExtensions
