#pragma once
#include "engine/core/MonoBehaviour.h"

// Releases the sprite of its object's image and the object's animator when
// the object is destroyed.
class ClearTextureMemory : public engine::MonoBehaviour {
protected:
    void OnDestroy() override;
};
