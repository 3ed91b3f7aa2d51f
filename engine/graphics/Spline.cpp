/*
 * Stores a spline's control points and guards access to them by index. Reads, writes and removal
 * go through At, which logs a bad index and returns null; each caller then does nothing or returns
 * zero. Insertion has its own check because it accepts one index more.
 */
#include "engine/graphics/Spline.h"

#include "engine/core/Debug.h"

#include <string>

namespace engine {
namespace {

void LogBadIndex(int index, int count) {
    Debug::LogError("Spline: point index " + std::to_string(index) + " is outside the " + std::to_string(count) +
                    " points");
}

} // namespace

// The pointer is good only until points are inserted, removed or cleared, as the vector may move
// or destroy its elements.
const Spline::ControlPoint* Spline::At(int index) const {
    if (index >= 0 && index < GetPointCount()) return &points_[static_cast<std::size_t>(index)];
    LogBadIndex(index, GetPointCount());
    return nullptr;
}

void Spline::InsertPointAt(int index, Vector3 point) {
    // With 3 points, index 3 appends and index 4 is logged.
    if (index < 0 || index > GetPointCount()) return LogBadIndex(index, GetPointCount());
    points_.insert(points_.begin() + index, ControlPoint{point, {}, {}});
}

void Spline::RemovePointAt(int index) {
    // At is called here for its range check and its logging.
    if (At(index)) points_.erase(points_.begin() + index);
}

Vector3 Spline::GetPosition(int index) const {
    const ControlPoint* p = At(index);
    return p ? p->position : Vector3::zero();
}

void Spline::SetPosition(int index, Vector3 point) {
    if (ControlPoint* p = At(index)) p->position = point;
}

Vector3 Spline::GetLeftTangent(int index) const {
    const ControlPoint* p = At(index);
    return p ? p->leftTangent : Vector3::zero();
}

void Spline::SetLeftTangent(int index, Vector3 tangent) {
    if (ControlPoint* p = At(index)) p->leftTangent = tangent;
}

Vector3 Spline::GetRightTangent(int index) const {
    const ControlPoint* p = At(index);
    return p ? p->rightTangent : Vector3::zero();
}

void Spline::SetRightTangent(int index, Vector3 tangent) {
    if (ControlPoint* p = At(index)) p->rightTangent = tangent;
}

} // namespace engine
