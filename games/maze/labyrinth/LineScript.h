#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class LineRenderer;
}

// A check of the thick line on its own: the primary pointer's press sets the line's first
// point and, while it is held, the second point follows it.
class LineScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::LineRenderer> lineRend; // set in the scene
    engine::Vector2 mousePos{};
    engine::Vector2 startmousePos{};
    float distance = 0.0f;

protected:
    void Update() override;
};
