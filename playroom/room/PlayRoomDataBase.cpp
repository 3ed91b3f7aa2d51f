/*
 * Serves item icons from an atlas and keeps the chosen background slot in the child's game data.
 * Raising backgroundUpdate leads to UpdateBgSlot, which stores the slot, uploads the data and then
 * refreshes the cached slot. Awake subscribes to that event and seeds the cache from the stored
 * data.
 */
#include "playroom/room/PlayRoomDataBase.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"

namespace PlayRoom {

void PlayRoomDataBase::Awake() {
    Instance(); // registers this database as the scene's, so the room's parts find it live
    debugMode = false;
    backgroundUpdate.Add(this, [this](std::int32_t slot) { UpdateBgSlot(slot); });
    currentBackgroundSlot = LocalDataPlayer::ChildrenGameData()->currentBgSelect;
}

std::shared_ptr<engine::Sprite> PlayRoomDataBase::GetSpriteItem(const std::string& keyName) const {
    if (!shopItemAtlas) return nullptr;
    if (auto sprite = shopItemAtlas->GetSprite(keyName)) return sprite;
    engine::Debug::LogWarning("Missing key sprite [" + keyName + "]");
    return nullptr;
}

void PlayRoomDataBase::UpdateBgSlot(std::int32_t slot) {
    auto gameData = LocalDataPlayer::ChildrenGameData();
    gameData->currentBgSelect = slot;
    // The data has to be written back before the upload, because UpdateChildProfileData reads it
    // afresh from LocalDataPlayer.
    LocalDataPlayer::ChildrenGameData(gameData);
    UpdateChildProfileData();
    currentBackgroundSlot = slot;
}

void PlayRoomDataBase::UpdateChildProfileData() {
    // Without a network manager the upload is skipped and the local copy stands.
    if (VorlexNetworkManager* network = VorlexNetworkManager::Instance())
        network->UpdateChildGameData(*LocalDataPlayer::ChildrenGameData(), engine::BindTo(this, [](std::string) {}));
}

} // namespace PlayRoom
