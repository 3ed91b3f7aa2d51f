#pragma once
#include "foundation/core/Singleton.h"
#include "playroom/room/backgrounds/BackgroundData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
} // namespace engine

namespace PlayRoom {

class PlayRoomDataBase;

// The room's background: the background configuration from the downloaded resource files, the
// picture of every slot and the thumbnails of the picker. It shows the chosen slot's picture, and
// hides it with the objects listed beside it while the coin shop is open over the room. The
// room's interface keeps its loading screen up until the background is ready.
class PlayRoomSetupBG : public Singleton<PlayRoomSetupBG> {
public:
    static constexpr const char* kConfigFile = "PlayRoom_BackgroundConfig.json";

    engine::Ref<engine::SpriteRenderer> sprite;                        // set in the scene
    std::vector<engine::Ref<engine::GameObject>> disableObjOnShopOpen; // set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;           // set in the scene, one per slot
    std::shared_ptr<engine::SpriteAtlas> spriteBGAtlas;                // set in the scene: the thumbnails
    background_unlockData bgData;
    engine::Ref<PlayRoomDataBase> playRoom;
    std::int32_t oldSlot = -1;
    // The configuration's entries by slot; the first entry of a slot wins.
    engine::OrderedMap<std::int32_t, background_Data> BgDataDict;
    bool isAlready = false;
    // A forced download of the resource files has been tried.
    bool checkDownloadFile = false;

    const background_unlockData& BgData() const { return bgData; }

    // Reads the configuration; a missing one is downloaded again once.
    void DownloadJson();
    // Shows the slot's picture unless it shows already.
    void Setup(std::int32_t choiceSlot);
    // Shows (true) or hides the background and the objects listed with it.
    void SetActionBG(bool action);
    void AddObjCharacter(engine::GameObject* character);
    // The thumbnail of that name; none without an atlas, and none with a warning when the atlas
    // lacks it.
    std::shared_ptr<engine::Sprite> GetSpriteAtlas(const std::string& keyName) const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::IEnumerator StartUp();
    void ReadConfiguration();
};

} // namespace PlayRoom
