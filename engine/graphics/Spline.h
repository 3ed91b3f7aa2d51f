#pragma once
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// The path of a sprite shape: control points, each with a position and its
// left and right tangents (offsets from the position), in the shape's local
// space. Open-ended unless closed. An index outside the points is logged as
// an error and changes nothing (a read gives zero).
class Spline {
public:
    bool isOpenEnded() const { return isOpenEnded_; }
    void isOpenEnded(bool value) { isOpenEnded_ = value; }

    int GetPointCount() const { return static_cast<int>(points_.size()); }
    // Inserts before index (index == count appends); tangents start at zero.
    void InsertPointAt(int index, Vector3 point);
    void RemovePointAt(int index);
    void Clear() { points_.clear(); }

    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 point);
    Vector3 GetLeftTangent(int index) const;
    void SetLeftTangent(int index, Vector3 tangent);
    Vector3 GetRightTangent(int index) const;
    void SetRightTangent(int index, Vector3 tangent);

private:
    struct ControlPoint {
        Vector3 position;
        Vector3 leftTangent;
        Vector3 rightTangent;
    };
    const ControlPoint* At(int index) const;
    ControlPoint* At(int index) { return const_cast<ControlPoint*>(static_cast<const Spline*>(this)->At(index)); }

    std::vector<ControlPoint> points_;
    bool isOpenEnded_ = true;
};

} // namespace engine
