#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"

// The star that pops out where a card lands or a tap falls: a sprite in the world of the
// scene's camera, drawn over the scene's canvas, gone after a moment so that taps leave
// nothing behind.
class PopOutStar : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Effects/StarPopOut";
    // Drawn after the canvases of the scene's camera, whose sorting order is 0.
    static constexpr int kSortingOrder = 1;
    static constexpr float kLifetime = 1.0f;

    // The star's template, registered once under its name: 60 layout units wide.
    static engine::ObjectTemplate Template();

protected:
    void Start() override;
};
