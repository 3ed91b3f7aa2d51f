#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class SpriteAtlas;
} // namespace engine

namespace PlayRoom {

// The playroom's hub: the item icons by item code, the notifications that keep the
// room's interface, inventory, background and shop in step, and the room background
// slot kept in the child's game data.
class PlayRoomDataBase : public Singleton<PlayRoomDataBase> {
public:
    bool debugMode = false;
    // Set in the scene.
    std::shared_ptr<engine::SpriteAtlas> shopItemAtlas;
    // Owned items or jewels may have changed.
    engine::Event<> callbackUpdate;
    // A room background was chosen.
    engine::Event<std::int32_t> backgroundUpdate;
    // False: the coin shop opened over the room; true: it closed.
    engine::Event<bool> shopActionUpdate;
    // Refill the inventory.
    engine::Event<> itemUpdate;

    std::int32_t CurrentBackgroundSlot() const { return currentBackgroundSlot; }

    // The icon of that item code; none without an atlas, and none with a warning when the
    // atlas lacks it.
    std::shared_ptr<engine::Sprite> GetSpriteItem(const std::string& keyName) const;
    // Writes the slot into the child's game data, uploads that and makes it the one in use.
    void UpdateBgSlot(std::int32_t slot);
    // Uploads the whole child game data; the answer is not read.
    void UpdateChildProfileData();

protected:
    void Awake() override;

private:
    std::int32_t currentBackgroundSlot = 0;
};

} // namespace PlayRoom
