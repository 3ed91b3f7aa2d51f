/*
 * Fills one cell of the room list and answers taps on it. InitRoomItem stores the slot and lock
 * flag that OnClickRoom later judges a tap by; until it has run, the defaults describe a locked
 * slot 0. The cell changes no room itself: it hands its slot to the live BGRoomManager, which
 * opens the confirm panel.
 */
#include "playroom/room/backgrounds/RoomPerItem.h"

#include "playroom/room/backgrounds/BGRoomManager.h"
#include "backend/localization/UILocalization.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cctype>

namespace PlayRoom {
namespace {

// The title sits lower on an unlocked cell, which has no description under it.
constexpr engine::Vector2 kUnlockedTitle{0.0f, -120.0f};
constexpr engine::Vector2 kLockedTitle{0.0f, -85.0f};

// A null title, or one whose transform is not a RectTransform, is left where it is.
void PlaceTitle(engine::Text* title, engine::Vector2 at) {
    if (auto* rect = title ? dynamic_cast<engine::RectTransform*>(title->transform()) : nullptr)
        rect->anchoredPosition(at);
}

} // namespace

void RoomPerItem::Start() {
    if (roomBtn) roomBtn->onClick().AddListener(engine::BindTo(this, [this] { OnClickRoom(); }));
}

void RoomPerItem::InitRoomItem(std::shared_ptr<engine::Sprite> sprite, bool unlocked, std::int32_t slot,
                               const std::string& nameRoom, const std::string&) {
    if (sprImg) sprImg->sprite(std::move(sprite));
    roomSlot = slot;
    isUnlock = unlocked;
    std::string name = nameRoom;
    // Localization keys are built in lower case: "Beach" becomes "playroom_map_name_beach". The
    // inner cast matters because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text_title_UIlocallize) text_title_UIlocallize->SetKey(titleLocallizeKey + name);
    if (unlocked) {
        PlaceTitle(title_txt.get(), kUnlockedTitle);
        if (slotLock) slotLock->SetActive(false);
        return;
    }
    // Slots count from 0 but players see them from 1: slot 4 uses the key
    // "playroom_map_complete_level_5" and the lock shows "5".
    const std::string number = std::to_string(slot + 1);
    if (text_description_UIlocallize) text_description_UIlocallize->SetKey(descriptionLocallizeKey + number);
    PlaceTitle(title_txt.get(), kLockedTitle);
    if (description_txt) description_txt->gameObject()->SetActive(true);
    if (slotLock) slotLock->SetActive(true);
    if (slotLock_txt) slotLock_txt->text(number);
}

void RoomPerItem::OnClickRoom() {
    BGRoomManager* manager = BGRoomManager::Live();
    // The manager is tested before it is asked, so a missing manager ends in the fail sound too.
    if (isUnlock && manager && !manager->CheckIsSameImg(roomSlot)) {
        manager->SetupConfirmPanel(roomSlot);
        return;
    }
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("SoundFail");
}

void RoomPerItem::CheckCurrentRoom(bool isCurrent) {
    if (currentRoomImgObj) currentRoomImgObj->SetActive(isCurrent);
}

void RoomPerItem::ActionSelectBorderImg(bool isOn) {
    if (selectBgBorder) selectBgBorder->SetActive(isOn);
}

} // namespace PlayRoom
