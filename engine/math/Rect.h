#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned 2D rectangle: (x, y) is its minimum corner. The xMin/yMin setters move
// that edge and keep the opposite one; the xMax/yMax setters change the width/height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return x; }
    float xMax() const { return x + width; }
    float yMin() const { return y; }
    float yMax() const { return y + height; }
    void xMin(float value);
    void xMax(float value) { width = value - x; }
    void yMin(float value);
    void yMax(float value) { height = value - y; }

    Vector2 position() const { return {x, y}; }
    void position(Vector2 value) { x = value.x, y = value.y; }
    Vector2 size() const { return {width, height}; }
    void size(Vector2 value) { width = value.x, height = value.y; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    void center(Vector2 value) { x = value.x - width / 2.0f, y = value.y - height / 2.0f; }
    Vector2 min() const { return {xMin(), yMin()}; }
    void min(Vector2 value) { xMin(value.x), yMin(value.y); }
    Vector2 max() const { return {xMax(), yMax()}; }
    void max(Vector2 value) { xMax(value.x), yMax(value.y); }

    // The xMin/yMin edges belong to the rectangle, the xMax/yMax edges do not. With allowInverse,
    // a negative width or height spans back from x or y (then x or y is the included edge).
    bool Contains(Vector2 point) const;
    bool Contains(Vector3 point, bool allowInverse) const;
    // True when the interiors share area: rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // The point at normalised coordinates (clamped to [0, 1]) inside the rectangle, and back.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalizedCoordinates);
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

} // namespace engine
