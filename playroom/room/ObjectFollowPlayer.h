#pragma once
#include "engine/core/MonoBehaviour.h"

// Keeps its object level with the selected character: at the character's x, its own height
// and the character's z plus `offSetZ`, every frame a character is selected.
class ObjectFollowPlayer : public engine::MonoBehaviour {
public:
    float offSetZ = -13.0f;

protected:
    void Update() override;
};
