#pragma once
#include "engine/core/MonoBehaviour.h"

// The one component of the app's first scene: before its first frame it
// loads the splash scene, with a plain scene load (no loading screen).
class InitScene : public engine::MonoBehaviour {
protected:
    void Start() override;
};
