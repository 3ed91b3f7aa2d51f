#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

// A one-way platform for the colliders of its object that have usedByEffector
// set: a contact whose normal (from the platform to the other collider) lies
// within the surface arc around the platform's up is solid; any other contact
// is let through for as long as it lasts, so a body jumping up from below
// passes and then stands on the platform from above.
class PlatformEffector2D : public Behaviour {
public:
    bool useOneWay() const { return useOneWay_; }
    void useOneWay(bool value) { useOneWay_ = value; }
    // Degrees, centred on the platform's up turned by rotationalOffset.
    float surfaceArc() const { return surfaceArc_; }
    void surfaceArc(float value) { surfaceArc_ = value; }
    float rotationalOffset() const { return rotationalOffset_; }
    void rotationalOffset(float value) { rotationalOffset_ = value; }

    // Whether a contact with this normal (pointing away from the platform) holds.
    bool IsSolidFrom(Vector2 normal) const;

private:
    bool useOneWay_ = true;
    float surfaceArc_ = 180.0f;
    float rotationalOffset_ = 0.0f;
};

} // namespace engine
