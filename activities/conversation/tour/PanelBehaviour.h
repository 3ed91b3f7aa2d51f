#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

// A panel that jumps into view at its parent's origin and back to where it
// stood before its first frame.
class PanelBehaviour : public engine::MonoBehaviour {
public:
    virtual void Popup(bool isShow);
    bool isShowing() const;

protected:
    void Start() override;

    engine::Vector3 _startPosition{};
};
