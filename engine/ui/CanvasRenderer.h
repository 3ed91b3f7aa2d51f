#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstring>

namespace engine {

// What a graphic hands to drawing, as data: a colour that multiplies the
// graphic's own (the target of cross-fades) and a cull flag. Every graphic
// has one on its object.
class CanvasRenderer : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color value) { Set(color_, value); }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float value) { Set(color_.a, value); }
    // Its alpha times the combined alpha of the canvas groups above it.
    float GetInheritedAlpha() const;
    bool cull() const { return cull_; }
    void cull(bool value) { Set(cull_, value); }

private:
    // Compared bit for bit: colours compare equal within a tolerance, but any change may
    // change a drawn byte.
    template <typename T>
    void Set(T& field, T value) {
        if (std::memcmp(&field, &value, sizeof value) == 0) return;
        field = value;
        LookChanged();
    }

    Color color_ = Color::white();
    bool cull_ = false;
};

} // namespace engine
