/*
 * Ties a placed item to the room's remove mode and back to its inventory cell. Awake finds the
 * child objects and subscribes to the room's events, which then switch the close control and the
 * body together. Return tells its own listeners first, then leaves smoke and adds one to the cell.
 */
#include "playroom/room/shop/InventoryObject.h"

#include "playroom/room/Environment3D.h"
#include "playroom/room/shop/InventoryTab.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"

void InventoryObject::Awake() {
    if (!closeButton)
        if (engine::Transform* close = transform()->Find("close")) closeButton = close->gameObject();
    if (!smokeFx)
        if (engine::Transform* smoke = transform()->Find("smokeFx")) smokeFx = smoke->gameObject();
    if (Zerezore3V::Environment3D* room = Zerezore3V::Environment3D::Live()) {
        room->OnEnvironmentEvent.Add(this, [this](Zerezore3V::EnvironmentEventType type, bool flag) {
            if (listening && type == Zerezore3V::EnvironmentEventType::RemoveItem) OnRoomEvent(flag);
        });
        listening = true;
    }
}

void InventoryObject::OnRoomEvent(bool isRemove) {
    if (closeButton) closeButton->SetActive(isRemove);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic(isRemove);
}

void InventoryObject::Return() {
    OnReturnToInventory.Invoke();
    if (smokeFx) {
        const engine::ObjectTemplate smoke = engine::ObjectTemplate::Find(kSmokeTemplate);
        if (smoke) engine::Object::Instantiate(smoke, smokeFx->transform(), false);
    }
    // The object's name is matched against item codes, so it must still equal the code its
    // template was built with.
    if (InventoryTab* inventory = InventoryTab::Instance()) inventory->ReturnItem(gameObject()->name());
    listening = false;
}
