#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MKTLayoutControl;

// Fills the marketing strip with the pictures the server lists for the
// interface language, behind the loading overlay.
class MKTPanel : public engine::MonoBehaviour {
public:
    engine::Ref<MKTLayoutControl> layoutControl;  // set in the scene

    // Shows the strip again with the data it holds.
    void Show();

protected:
    void Start() override;
};
