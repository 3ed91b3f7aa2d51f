#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class NavIslandsPanel;

// Removes the island map panel from the scene.
class NavChecker : public engine::MonoBehaviour {
public:
    engine::Ref<NavIslandsPanel> islandsPanel;  // set in the scene

    // Destroys the panel's object when it is set and forgets it.
    void ClearPanel();

protected:
    // A delayed "Process" call still pending is dropped with the object.
    void OnDestroy() override;
};
