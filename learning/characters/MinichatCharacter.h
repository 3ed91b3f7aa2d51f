#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The parts of a mini-chat mascot template, set on the template.
class MinichatCharacter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::Transform> characterSize; // size root
    engine::Ref<engine::GameObject> character;    // the 3D model
    engine::Ref<engine::Transform> tapArea;       // with the children "Body" and "Head"
    engine::Ref<engine::GameObject> effect;       // carries the effect animator
};
