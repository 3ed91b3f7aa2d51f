#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The part of a placed item that shows its close control while the room is in remove mode
// (the item's body held still meanwhile) and sends the item back to the inventory.
class InventoryObject : public engine::MonoBehaviour {
public:
    static constexpr const char* kSmokeTemplate = "GamePrefabs/Zerezore3V/Items/smokeFx";

    // Set on the template; else the children "close" and "smokeFx".
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> smokeFx;
    engine::Event<> OnReturnToInventory;

    bool IsVisible() const { return closeButton && closeButton->activeSelf(); }
    // The smoke shows and the inventory's cell of the item's name gets one more.
    void Return();

protected:
    void Awake() override;

private:
    void OnRoomEvent(bool isRemove);
    bool listening = false;
};
