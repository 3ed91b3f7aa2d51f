#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class IslandsLayoutController;

// Fills the islands row with the child's topics once the home data is
// loaded, and lands on the current topic; again each time it is re-enabled.
class NavTest : public engine::MonoBehaviour {
public:
    engine::Ref<IslandsLayoutController> LayoutController;  // set in the scene
    bool isInit = false;

protected:
    void Start() override;
    void OnEnable() override;
};
