/*
 * Turns an obstacle into the volume that is cut out of the walkable area. Setters only mark the
 * obstacle dirty; the navigation world, where it is registered while enabled, compares placements
 * and asks CarveOf for a fresh volume when it next updates its cuts. CarveOf reduces either shape
 * to a convex outline in the x-z plane between two heights, in world space.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Transform.h"
#include "engine/navigation/internal/NavMeshGeometry.h"
#include "engine/navigation/internal/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    // Existing gives null when there is no world, so destroying an obstacle late in shutdown does
    // not create a new one just to leave it.
    if (auto* world = internal::NavMeshWorld::Existing()) world->Remove(*this);
}

void NavMeshObstacle::EnabledStateChanged(bool enabled) {
    if (enabled) internal::NavMeshWorld::Get().Add(*this);
    else if (auto* world = internal::NavMeshWorld::Existing()) world->Remove(*this);
}

void NavMeshObstacle::Changed() { cutDirty_ = true; }

void NavMeshObstacle::shape(NavMeshObstacleShape value) {
    shape_ = value;
    Changed();
}

void NavMeshObstacle::center(Vector3 value) {
    center_ = value;
    Changed();
}

void NavMeshObstacle::size(Vector3 value) {
    size_ = value;
    Changed();
}

void NavMeshObstacle::radius(float value) {
    radius_ = value;
    Changed();
}

void NavMeshObstacle::height(float value) {
    height_ = value;
    Changed();
}

namespace internal {
namespace {

// The cut reaches this far below the obstacle, so that the floor it stands on is cut.
constexpr float kCutBelow = 0.2f;
constexpr int kCapsuleSides = 12;

// Positive when o, a, b turn counter-clockwise with x to the right and z up: (0, 0), (1, 0), (1,
// 1) gives 1. Zero means they lie on one line.
float Cross(Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

// The convex hull of the points in the x-z plane, counter-clockwise (monotone chain).
std::vector<Vector3> HullXZ(std::vector<Vector3> points) {
    std::sort(points.begin(), points.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vector3> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // Walks back over the sorted points for the other side of the hull. The limit `lower` stops it
    // from popping corners the first pass settled.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) --k;
        hull[k++] = points[i - 1];
    }
    // The second pass ends on the point the first began with, so the repeated last corner is
    // dropped.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

} // namespace

CarveVolume CarveOf(const NavMeshObstacle& obstacle) {
    const Transform& t = *obstacle.transform();
    std::vector<Vector3> outline;
    float bottom = 0.0f;
    float top = 0.0f;
    if (obstacle.shape() == NavMeshObstacleShape::Box) {
        const auto box = BoxCorners(t.localToWorldMatrix(), obstacle.center(), obstacle.size());
        const std::vector<Vector3> corners(box.begin(), box.end());
        // Starting from a real corner matters: starting from 0 would stretch a box that floats
        // above y = 0 down to it.
        bottom = top = corners.front().y;
        for (Vector3 c : corners) {
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
        outline = HullXZ(corners);
    } else {
        const Vector3 scale = t.lossyScale();
        const Vector3 middle = t.TransformPoint(obstacle.center());
        // The capsule is taken as upright, with the larger horizontal scale. Radius 0.5 and height
        // 2 under scale (2, 1, 3) give radius 1.5 and height max(2, 3) = 3.
        const float radius = obstacle.radius() * std::max(std::abs(scale.x), std::abs(scale.z));
        const float height = std::max(obstacle.height() * std::abs(scale.y), radius * 2.0f);
        // A polygon around the circle, so that the cut covers all of it.
        const float outer = radius / std::cos(std::numbers::pi_v<float> / kCapsuleSides);
        for (int i = 0; i < kCapsuleSides; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCapsuleSides;
            outline.push_back({middle.x + outer * std::cos(angle), middle.y, middle.z + outer * std::sin(angle)});
        }
        bottom = middle.y - height * 0.5f;
        top = middle.y + height * 0.5f;
    }
    CarveVolume carve;
    carve.bottom = bottom - kCutBelow;
    carve.top = top;
    // Seeded with a point of the outline, because a box seeded at the origin would reach from
    // there to the obstacle and touch unrelated surfaces.
    carve.bounds = Bounds(outline.empty() ? t.position() : outline.front(), Vector3::zero());
    for (Vector3 p : outline) {
        carve.outline.insert(carve.outline.end(), {p.x, p.y, p.z});
        carve.bounds.Encapsulate(Vector3{p.x, carve.bottom, p.z});
        carve.bounds.Encapsulate(Vector3{p.x, carve.top, p.z});
    }
    return carve;
}

} // namespace internal
} // namespace engine
