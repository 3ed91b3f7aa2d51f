/*
 * A press on the button flips a flag and tells the live room, which receives the same
 * RemoveItemEvent call for switching on and off. DisableRemoveItem does so only while the flag is
 * set, so repeated calls send nothing more.
 */
#include "playroom/room/DeleteItemButton.h"

#include "foundation/sound/SoundManager.h"
#include "playroom/room/Environment3D.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Zerezore3V {

void DeleteItemButton::Start() {
    shopItemsServices = engine::GameObject::Find("ShopItemsServices");
    if (deleteButton) deleteButton->onClick().AddListener(this, [this] { OnDeleteButton(); });
}

void DeleteItemButton::Update() {
    if (itemSpawnPosition && itemSpawnPosition->transform()->childCount() == 0) isClicked = false;
}

void DeleteItemButton::OnDeleteButton() {
    // Without the shop object, or with no children under it, a press is ignored: no sound, no
    // change.
    if (!shopItemsServices || shopItemsServices->transform()->childCount() == 0) return;
    SoundManager::Current().PlaySound("SFX_ClickSelect");
    isClicked = !isClicked;
    ToggleRemoveMode();
}

void DeleteItemButton::DisableRemoveItem() {
    if (!isClicked) return;
    isClicked = false;
    ToggleRemoveMode();
}

void DeleteItemButton::ToggleRemoveMode() {
    if (Environment3D* room = Environment3D::Live()) room->RemoveItemEvent();
}

void CloseItem25D::OnMouseDown() { engine::Debug::Log("remove"); }

} // namespace Zerezore3V
