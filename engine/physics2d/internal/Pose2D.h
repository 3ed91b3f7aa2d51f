#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <box2d/b2_math.h>

namespace engine::internal {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// The turn about the z axis, in radians.
inline float AngleZ(Quaternion q) { return q.eulerAngles().z * Mathf::Deg2Rad; }

// The world pose a transform had when a body was last placed from it or
// wrote it, so that direct writes (tweens, re-parenting, teleports) show as a
// change. Compared exactly: any write counts.
struct PoseWatch {
    Vector3 position;
    Quaternion rotation;

    bool Changed(const Transform& t) const {
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        return p.x != position.x || p.y != position.y || p.z != position.z || q.x != rotation.x ||
               q.y != rotation.y || q.z != rotation.z || q.w != rotation.w;
    }
    void Take(const Transform& t) {
        position = t.position();
        rotation = t.rotation();
    }
};

} // namespace engine::internal
