#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/MouseOnColliders.h"
#include "engine/ui/Button.h"

namespace Zerezore3V {

// The interface's remove-mode button: while something is placed in the room (the object
// "ShopItemsServices" has children) a press toggles the room's remove mode, with its click
// sound; the button remembers whether it switched the mode on, and forgets it while
// itemSpawnPosition holds nothing.
class DeleteItemButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> deleteButton;
    engine::Ref<engine::GameObject> itemSpawnPosition;

    // Switches remove mode off if this button switched it on.
    void DisableRemoveItem();
    bool IsClicked() const { return isClicked; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnDeleteButton();
    static void ToggleRemoveMode();

    engine::Ref<engine::GameObject> shopItemsServices;
    bool isClicked = false;
};

// A marker on a placed item's close control: a press on it only logs "remove".
class CloseItem25D : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    void OnMouseDown() override;
};

} // namespace Zerezore3V
