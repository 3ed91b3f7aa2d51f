/*
 * Writes the names and local positions of the container's children to storage and hands them back
 * to the inventory cells that carry the same item codes. A single static reference holds the
 * surviving saver, and Bind points it at the container and inventory of the current scene. Saving
 * runs on request and once more as the kept saver is destroyed. Loading needs an inventory bound
 * by the time its delay has passed.
 */
#include "playroom/room/backgrounds/PlayRoomSavePostion.h"

#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/InventoryTab.h"
#include "backend/storage/ServiceFunction.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"

namespace PlayRoom {
namespace {

engine::Ref<PlayRoomSavePostion> kept;
const bool keptReset = engine::ResetPerEngine("PlayRoomSavePostion", [] { kept.reset(); });

} // namespace

PlayRoomSavePostion* PlayRoomSavePostion::Instance() {
    // Reading the constant keeps it in use; its initializer is what registers the reset of the
    // static reference for each engine.
    static_cast<void>(keptReset);
    return kept.get();
}

PlayRoomSavePostion* PlayRoomSavePostion::Bind(engine::Transform* container, InventoryTab* inventory) {
    // A scene's builder wakes its objects once it is built: the saver is kept from the start.
    if (!Instance()) {
        kept = engine::GameObject::Create("PlayRoomSavePostion")->AddComponent<PlayRoomSavePostion>();
        // Set together with the reference, before Awake has run, so that Awake sees itself as the
        // kept saver and goes on to DontDestroyOnLoad.
        kept->isKept_ = true;
    }
    kept->position = container;
    kept->inventoryTab = inventory;
    return kept.get();
}

void PlayRoomSavePostion::Awake() {
    if (Instance() && kept.get() != this) {
        // A later saver goes at once; the kept one saves the room.
        Destroy(gameObject());
        return;
    }
    kept = this;
    isKept_ = true;
    DontDestroyOnLoad(gameObject());
}

void PlayRoomSavePostion::OnDestroy() {
    // A duplicate removed by Awake has the flag unset, so it neither writes the list nor clears
    // the reference to the surviving saver.
    if (!isKept_) return;
    SaveItemPosition();
    kept.reset();
}

void PlayRoomSavePostion::SaveItemPosition() {
    // The container goes with its room: a room that was left has nothing to save.
    if (!position) return;
    listSaveItemData.clear();
    for (engine::Transform* child : position->children()) {
        const std::string& name = child->gameObject()->name();
        const engine::Vector3 at = child->localPosition();
        // Cuts an instance's suffix to get the item code: "Lamp(Clone)" gives "Lamp". Without a
        // bracket find returns npos, and substr then keeps the whole name.
        listSaveItemData.push_back({name.substr(0, name.find('(')), at.x, at.y, at.z});
    }
    // An empty room leaves the last JSON copy as it was, while the write below still stores the
    // empty list, so things taken out of the room do not come back.
    if (!listSaveItemData.empty())
        engine::Files::WriteText(engine::Application::persistentDataPath() + kCopyFile,
                                 engine::JsonUtility::ToJson(listSaveItemData));
    ServiceFunction::Write(listSaveItemData, kSaveName);
}

void PlayRoomSavePostion::LoadItemPos() {
    if (ServiceFunction::FileExisting(kSaveName)) StartCoroutine(LoadAfterDelay());
}

engine::IEnumerator PlayRoomSavePostion::LoadAfterDelay() {
    co_await engine::WaitForSeconds{kLoadDelay};
    const auto saved = ServiceFunction::Read<std::vector<SaveItemInRoom>>(kSaveName);
    // The inventory is tested after the wait, since its scene may have gone during the delay.
    if (!saved || !inventoryTab) co_return;
    // Matches by item code: two records of one code call the same cell twice, once for each
    // position, and a record without a matching cell is passed over.
    for (const SaveItemInRoom& record : *saved)
        for (const auto& cell : inventoryTab->inventoryItemList)
            if (cell && cell->itemInfo.item_code == record.itemName)
                cell->OnLoadItemData({static_cast<float>(record.positionX), static_cast<float>(record.positionY),
                                      static_cast<float>(record.positionZ)});
}

} // namespace PlayRoom
