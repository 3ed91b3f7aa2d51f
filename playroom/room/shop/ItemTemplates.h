#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/physics3d/MouseOnColliders.h"

// The object templates of the items placed in the 3D playroom, "GamePrefabs/ZereZore3V/Items/"
// + the lower-case item code, and the smoke they leave when they go back to the inventory.
namespace ItemTemplates {

// Registers the templates of the shop's items (once per engine).
void Register();

} // namespace ItemTemplates

// A placed item's close control: a press on it sends the item back to the inventory.
class CloseControl25D : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    void OnMouseDown() override;
};
