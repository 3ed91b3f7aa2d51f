#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Slides its object to the left at its own speed times the shared scroll
// speed, and sends it back to its start x once it has passed `end`: a
// collectible or hazard waits there hidden, a parade hidden with its things
// shown again, scenery loops on.
class Moveleft : public engine::MonoBehaviour {
public:
    static constexpr float kDefaultEnd = -150.0f;
    // The shared scroll speed of every Moveleft (0 stops them all).
    static inline float GlobalSpeed = 1.0f;

    engine::Vector2 start{}; // only x: where the object returns to
    float end = kDefaultEnd;
    float ParallaxSpeed = 0.0f; // ParallaxSpeed / 10 units a second at speed 1
    engine::Vector3 _movement{};

    // Both scroll speeds: this one and the parallax background's.
    static void SetScrollSpeeds(float speed);

protected:
    void Update() override;
};
