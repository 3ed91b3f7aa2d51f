#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// A directional light: it shines along its object's forward direction, in its colour
// times its intensity, on the meshes every camera draws.
class Light : public Behaviour {
public:
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    float intensity() const { return intensity_; }
    void intensity(float value) { intensity_ = value; }

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

} // namespace engine
