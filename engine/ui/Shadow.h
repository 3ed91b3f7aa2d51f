#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// A drop shadow of the graphic on its object, as data: a copy offset by
// effectDistance in effectColor (times the graphic's alpha when useGraphicAlpha).
class Shadow : public UIBehaviour {
public:
    Color effectColor() const { return effectColor_; }
    void effectColor(Color value) { effectColor_ = value; }
    Vector2 effectDistance() const { return effectDistance_; }
    void effectDistance(Vector2 value) { effectDistance_ = value; }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void useGraphicAlpha(bool value) { useGraphicAlpha_ = value; }
    Graphic* graphic() const;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

// An outline: the shadow's copy at the four diagonal offsets.
class Outline : public Shadow {};

} // namespace engine
