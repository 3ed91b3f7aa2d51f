#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

class InventoryTab;

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace PlayRoom {

// Where one object placed in the room stands: its item code (its name up to the first "(") and
// its local position.
struct SaveItemInRoom {
    std::string itemName;
    double positionX = 0.0;
    double positionY = 0.0;
    double positionZ = 0.0;
};
ENGINE_JSON(SaveItemInRoom, itemName, positionX, positionY, positionZ)

// Where the child left the things placed in the room, saved as the room is left and put back
// from the inventory as it opens. One saver lives across scenes: each playroom scene's start
// binds it to that scene's container of placed things and its inventory, and a later saver
// goes at once without saving anything. The character is remembered as it is put in; its
// position is not stored.
class PlayRoomSavePostion : public engine::MonoBehaviour {
public:
    static constexpr const char* kSaveName = "ZereZore3V_ItemPosition";
    static constexpr const char* kCopyFile = "/SaveItemPos.json";
    static constexpr float kLoadDelay = 0.5f;

    engine::Ref<engine::Transform> position;
    engine::Ref<InventoryTab> inventoryTab;
    engine::Ref<engine::GameObject> characterPosition;
    std::vector<SaveItemInRoom> listSaveItemData;

    // The kept saver; none before the first.
    static PlayRoomSavePostion* Instance();
    // The kept saver, made on the first call, bound to the scene's container and inventory
    // (either may be none: that scene has nothing to save or to put back).
    static PlayRoomSavePostion* Bind(engine::Transform* container, InventoryTab* inventory);

    // Saves the open room's placed things; nothing without a room.
    void SaveItemPosition();
    // Puts the saved things back through the inventory's cells half a second later.
    void LoadItemPos();
    void LoadCharacterPos(engine::GameObject* character) { characterPosition = character; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::IEnumerator LoadAfterDelay();
    // This is the saver kept across scenes (a component counts as gone while it is destroyed).
    bool isKept_ = false;
};

} // namespace PlayRoom
