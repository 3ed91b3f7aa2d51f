#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <memory>
#include <vector>

class SFXData;

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace PlayRoom {

class PlayRoomSetupBG;
class RoomPerItem;

// The room panel: a row of the backgrounds' thumbnails on a path, filled as far as the unlocked
// ones reach, and the dialog that confirms a new background with the pictures of the old and the
// new room. Built on its first opening, then kept; the confirmed slot goes to the playroom
// database, which stores it and has the background shown.
class BGRoomManager : public Singleton<BGRoomManager> {
public:
    static constexpr const char* kTemplate = "Prefabs/RoomPanel";
    // The distance between the centres of two cells, which the path joins.
    static constexpr float kCellStep = 440.0f;

    enum class BgRoomSoundType : std::int32_t { confirm = 0, choose = 1, cancel = 2 };
    ENGINE_NESTED_ENUM_NAMES(BgRoomSoundType, {BgRoomSoundType::confirm, "confirm"},
                             {BgRoomSoundType::choose, "choose"}, {BgRoomSoundType::cancel, "cancel"})

    // The panel of the loaded scenes; null without one (none is made on demand).
    static BGRoomManager* Live() {
        return IsLive() || engine::Object::FindObjectOfType<BGRoomManager>() ? Instance() : nullptr;
    }

    // Set on the panel's template.
    std::shared_ptr<SFXData> bgRoomSound;
    engine::Ref<engine::Image> selectBg;
    engine::Ref<engine::Image> oldBg;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::GameObject> confirmPanelObj;
    engine::Ref<engine::GameObject> roomCanvas;
    engine::ObjectTemplate itemRoom;
    engine::Ref<engine::Transform> itemsContentPanel;
    engine::Ref<engine::RectTransform> line_BgRoadBack;
    engine::Ref<engine::RectTransform> line_BgRoadFront;

    std::vector<std::shared_ptr<engine::Sprite>> spriteThumbnail;
    std::vector<engine::Ref<RoomPerItem>> roomPerItemList;
    std::int32_t roomSelect = 0;
    engine::Ref<PlayRoomSetupBG> bgSetup;
    std::int32_t nextSlot = 0;

    // Builds the cells on the first call that finds any, then opens the panel.
    void InitRoomManager();
    void OpenRoomCanvas();
    void CloseRoomCanvas();
    // Every cell's selection border off.
    void ClearCurrentSelect();
    // Opens the confirm dialog when it is closed and closes it when it is open.
    void ActionConfirmPanel();
    void SetupConfirmPanel(std::int32_t next);
    void Confirm();
    void PlaySFX(BgRoomSoundType type);
    bool CheckIsSameImg(std::int32_t slot) const { return slot == roomSelect; }
    void UpdateSlot(std::int32_t slot, bool isFromConfirm);

private:
    void BuildCells();
    RoomPerItem* Cell(std::int32_t slot) const;
    std::shared_ptr<engine::Sprite> Thumbnail(std::int32_t slot) const;
    bool wired_ = false;
};

} // namespace PlayRoom
