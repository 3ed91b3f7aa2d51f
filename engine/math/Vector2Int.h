/*
 * Does exact integer arithmetic on 2D vectors and turns to float only for lengths and for the
 * conversion to Vector2. The way back is explicit, through the three ToInt functions, so the
 * caller chooses how fractions are dropped.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// A 2D vector of ints (grid cells, pixel sizes). Converts implicitly to Vector2.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // Floats hold whole numbers exactly only up to 16777216; larger components may be rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : throw std::out_of_range("Vector2Int index")); }
    int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

    // Computed in int, so the sum must stay within 2147483647: (30000, 30000) gives 1800000000,
    // while (40000, 40000) would exceed it. magnitude and Distance share this limit.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
    friend constexpr Vector2Int operator*(Vector2Int v, int d) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int v) { return v * d; }
    // Integer division drops the fraction towards zero, so (-3, 3) / 2 is (-1, 1). d must not be
    // 0.
    friend constexpr Vector2Int operator/(Vector2Int v, int d) { return {v.x / d, v.y / d}; }
    // Compares exactly, unlike the tolerant == of Vector2.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Rounds down for negatives too: -0.5 becomes -1, where a plain cast would give 0.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

} // namespace engine
