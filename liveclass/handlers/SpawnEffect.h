#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace LiveClass {

// The local like effect of a tapped picture: shown where the finger pressed while the picture's
// button can be pressed.
class SpawnEffect : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace LiveClass
