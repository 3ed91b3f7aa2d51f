/*
 * Moves rectangle edges, tests points and overlaps, and maps between points and normalised
 * coordinates, with negative sizes treated as spans running backwards only when the caller allows
 * it.
 */
#include "engine/math/Rect.h"

namespace engine {

namespace {

// The same area with a non-negative width and height.
Rect Positive(Rect r) {
    // The corner must move before the sign flips: x 10 with width -4 becomes x 6 with width 4.
    if (r.width < 0.0f) r.x += r.width, r.width = -r.width;
    if (r.height < 0.0f) r.y += r.height, r.height = -r.height;
    return r;
}

// Whether p lies on the included side of edge `from` and short of edge from + size.
bool WithinSpan(float p, float from, float size, bool allowInverse) {
    // With from 10 and size -4 this accepts 10 down to just above 6. Without allowInverse a
    // negative size contains nothing.
    if (allowInverse && size < 0.0f) return p <= from && p > from + size;
    return p >= from && p < from + size;
}

} // namespace

void Rect::xMin(float value) {
    // xMax is derived from x and width, so it has to be read before x changes.
    const float oldMax = xMax();
    x = value;
    width = oldMax - x;
}

void Rect::yMin(float value) {
    const float oldMax = yMax();
    y = value;
    height = oldMax - y;
}

bool Rect::Contains(Vector2 point) const { return Contains(Vector3(point), false); }

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    return WithinSpan(point.x, x, width, allowInverse) && WithinSpan(point.y, y, height, allowInverse);
}

bool Rect::Overlaps(const Rect& o) const {
    return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return Positive(*this).Overlaps(Positive(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 n) {
    return {Mathf::Lerp(rect.x, rect.x + rect.width, n.x), Mathf::Lerp(rect.y, rect.y + rect.height, n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point) {
    return {Mathf::InverseLerp(rect.x, rect.x + rect.width, point.x),
            Mathf::InverseLerp(rect.y, rect.y + rect.height, point.y)};
}

} // namespace engine
