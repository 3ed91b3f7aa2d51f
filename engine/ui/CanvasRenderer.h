#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// What a graphic hands to drawing, as data: a colour that multiplies the
// graphic's own (the target of cross-fades) and a cull flag. Every graphic
// has one on its object.
class CanvasRenderer : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color value) { color_ = value; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float value) { color_.a = value; }
    // Its alpha times the combined alpha of the canvas groups above it.
    float GetInheritedAlpha() const;
    bool cull() const { return cull_; }
    void cull(bool value) { cull_ = value; }

private:
    Color color_ = Color::white();
    bool cull_ = false;
};

} // namespace engine
