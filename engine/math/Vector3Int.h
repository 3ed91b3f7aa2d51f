/*
 * Does three-component arithmetic in whole numbers, for values that must stay exact, such as grid
 * cells. Sums, products and comparisons stay in int, while magnitude and Distance change to float
 * for the square root. The conversion to Vector3 is implicit, but the way back goes through
 * FloorToInt, CeilToInt or RoundToInt, so the caller has to choose a rounding.
 */
#pragma once
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 3D vector of ints. Converts implicitly to Vector3, explicitly from Vector2Int.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    explicit constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y) {}
    // The casts are required, since braces refuse a narrowing from int to float. Floats hold whole
    // numbers exactly up to 16777216; 16777217 would already come out as 16777216.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    int& operator[](int i);
    int operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }

    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3Int operator*(Vector3Int v, int d) { return {v.x * d, v.y * d, v.z * d}; }
    friend constexpr Vector3Int operator*(int d, Vector3Int v) { return v * d; }
    // Int division cuts toward zero: (-3, 3, 0) / 2 gives (-1, 1, 0), where flooring the halves
    // would give (-2, 1, 0). d must not be zero, as ints have no infinity to return.
    friend constexpr Vector3Int operator/(Vector3Int v, int d) { return {v.x / d, v.y / d, v.z / d}; }
    // Compares the components exactly, unlike the tolerance of Vector3.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;

    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Rounds toward negative infinity, so negative coordinates do not share a cell with positive
    // ones: -0.5 goes to -1 and 0.5 to 0.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)}; }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
};

// Returns a reference to the member, so v[1] = 5 writes y. An index outside 0 to 2 throws, also
// through the const overload, which calls this one.
inline int& Vector3Int::operator[](int i) {
    switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3Int index");
    }
}

} // namespace engine
