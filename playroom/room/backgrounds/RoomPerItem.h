#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Localization {
class UILocalization;
}

namespace PlayRoom {

// One cell of the room panel: a background's thumbnail and title, its lock with the number of
// its slot while it is locked, the marker of the room in use and the selection border.
class RoomPerItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTitleKey = "playroom_map_name_";
    static constexpr const char* kDescriptionKey = "playroom_map_complete_level_";

    // Set on the cell template.
    engine::Ref<engine::Image> sprImg;
    engine::Ref<engine::GameObject> selectBgBorder;
    engine::Ref<engine::GameObject> currentRoomImgObj;
    engine::Ref<engine::GameObject> slotLock;
    engine::Ref<engine::Button> roomBtn;
    engine::Ref<engine::Text> slotLock_txt;
    engine::Ref<engine::Text> title_txt;
    engine::Ref<engine::Text> description_txt;
    engine::Ref<Localization::UILocalization> text_title_UIlocallize;
    engine::Ref<Localization::UILocalization> text_description_UIlocallize;

    bool isUnlock = false;
    std::int32_t roomSlot = 0;
    std::string descriptionLocallizeKey = kDescriptionKey;
    std::string titleLocallizeKey = kTitleKey;

    // The description is not shown; a locked cell shows what unlocks its slot instead.
    void InitRoomItem(std::shared_ptr<engine::Sprite> sprite, bool unlocked, std::int32_t slot,
                      const std::string& nameRoom, const std::string& description = {});
    // An unlocked cell other than the room in use asks to confirm the change; any other tap fails.
    void OnClickRoom();
    void CheckCurrentRoom(bool isCurrent);
    void ActionSelectBorderImg(bool isOn);

protected:
    void Start() override;
};

} // namespace PlayRoom
