#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

// An endless background strip: it moves left at its own speed times the
// shared GlobalSpeed, with a copy one strip width to its right, and jumps
// back by its width once it has moved that far, so it repeats without a seam.
class CZParallax : public engine::MonoBehaviour {
public:
    static inline float GlobalSpeed = 1.0f;

    float ParallaxSpeed = 0.0f;
    // The template the strip is built from; the scene's builder sets it so
    // that the strip can make its copy (none without it).
    engine::ObjectTemplate stripTemplate;
    engine::Ref<engine::GameObject> _clone;
    engine::Vector3 _movement{};
    engine::Vector3 _initialPosition{};
    float _width = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    // The width of the strip's 3D collider, else of its 2D box collider.
    bool MeasureWidth();
    bool ready_ = false;
};
