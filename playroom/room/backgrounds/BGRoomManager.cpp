/*
 * Runs the panel in which a room background is chosen. Opening it wires the buttons once and
 * builds a row of cells if there is none yet; after that the same row is shown again. A choice
 * takes two steps: SetupConfirmPanel stores the candidate in nextSlot and shows both pictures,
 * then Confirm makes it roomSelect, announces it and moves the marks. Slot numbers serve as
 * indexes into the cells and the thumbnails, through Cell and Thumbnail.
 */
#include "playroom/room/backgrounds/BGRoomManager.h"

#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/backgrounds/PlayRoomSetupBG.h"
#include "playroom/room/backgrounds/RoomPerItem.h"
#include "backend/scenes/LoadingPanel.h"
#include "foundation/sound/SFXData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/CameraOverMove.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <string>

namespace PlayRoom {

void BGRoomManager::InitRoomManager() {
    if (roomPerItemList.empty()) {
        // `wired_` is separate from the cell list because an attempt that built no cells leaves
        // the list empty; the next call then builds again without adding the listeners twice.
        if (!wired_) {
            wired_ = true;
            if (PlayRoomSetupBG::IsLive()) bgSetup = PlayRoomSetupBG::Instance();
            if (PlayRoomDataBase::IsLive()) roomSelect = PlayRoomDataBase::Instance()->CurrentBackgroundSlot();
            if (confirmBtn) confirmBtn->onClick().AddListener(engine::BindTo(this, [this] { Confirm(); }));
            if (cancelBtn) cancelBtn->onClick().AddListener(engine::BindTo(this, [this] { ActionConfirmPanel(); }));
            if (closeBtn)
                closeBtn->onClick().AddListener(engine::BindTo(this, [this] {
                    if (auto* sound = SoundManager::Instance()) sound->PlaySound("Click");
                    CloseRoomCanvas();
                }));
        }
        BuildCells();
    }
    OpenRoomCanvas();
    if (auto* loading = LoadingPanel::Instance()) loading->Hide();
}

void BGRoomManager::BuildCells() {
    if (!bgSetup) return;
    const auto& entries = bgSetup->BgDataDict;
    const auto count = static_cast<std::int32_t>(entries.size());
    spriteThumbnail.clear();
    for (const auto& [slot, entry] : entries) {
        // Slots must lie in 0 to count - 1: with five entries, a slot 5 gets no thumbnail.
        if (slot < 0 || slot >= count) continue;
        if (auto thumbnail = bgSetup->GetSpriteAtlas(entry.backgroundName + "_thumbnail"))
            spriteThumbnail.push_back(std::move(thumbnail));
    }
    const auto& list = bgSetup->BgData().background_unlock;
    const auto cells = static_cast<std::int32_t>(spriteThumbnail.size());
    std::int32_t unlocked = 0;
    for (std::int32_t n = 0; n < cells && itemRoom && itemsContentPanel; ++n) {
        engine::GameObject* cell = engine::Object::Instantiate(itemRoom, itemsContentPanel.get());
        cell->name("ItemRoom-" + std::to_string(n + 1));
        cell->SetActive(true);
        auto* room = cell->GetComponent<RoomPerItem>();
        const auto at = static_cast<std::size_t>(n);
        // A cell is filled only when the unlock list has background n at position n; otherwise it
        // stays in the row as instantiated.
        if (room && at < list.size() && list[at].backgroundIndex == n) {
            room->InitRoomItem(spriteThumbnail[at], list[at].unlocked, n, list[at].backgroundName,
                               list[at].description);
            if (list[at].unlocked) ++unlocked;
        }
        // Added even when the cell has no RoomPerItem, so that index n stays cell n; the loops
        // over the list therefore test each entry for null.
        roomPerItemList.emplace_back(room);
    }
    // The path spans the steps between cells: five cells make it four steps wide, and with three
    // unlocked the front is filled to 2 / 4 = 0.5. The front copies the back's size so that both
    // have the same length.
    if (line_BgRoadBack && line_BgRoadFront) {
        // One cell (or none) has no path to fill: the path is then full, as the row is.
        const float width = cells > 1 ? kCellStep * static_cast<float>(cells) - kCellStep : 0.0f;
        line_BgRoadBack->sizeDelta({width, line_BgRoadBack->sizeDelta().y});
        line_BgRoadFront->sizeDelta(line_BgRoadBack->sizeDelta());
        if (auto* fill = line_BgRoadFront->GetComponent<engine::Image>())
            fill->fillAmount(cells > 1 ? static_cast<float>(unlocked - 1) / static_cast<float>(cells - 1) : 1.0f);
    }
    if (RoomPerItem* current = Cell(roomSelect)) {
        current->CheckCurrentRoom(true);
        current->ActionSelectBorderImg(true);
    }
}

// Null stands both for a slot outside the list and for a cell without a RoomPerItem.
RoomPerItem* BGRoomManager::Cell(std::int32_t slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= roomPerItemList.size()) return nullptr;
    return roomPerItemList[static_cast<std::size_t>(slot)].get();
}

std::shared_ptr<engine::Sprite> BGRoomManager::Thumbnail(std::int32_t slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= spriteThumbnail.size()) return nullptr;
    return spriteThumbnail[static_cast<std::size_t>(slot)];
}

void BGRoomManager::OpenRoomCanvas() {
    if (roomCanvas) roomCanvas->SetActive(true);
    if (auto* loading = LoadingPanel::Instance()) loading->Hide();
}

void BGRoomManager::CloseRoomCanvas() {
    if (roomCanvas) roomCanvas->SetActive(false);
    if (CameraOverMove::IsLive()) CameraOverMove::Instance()->isCameraMoveAble = true;
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Show();
}

void BGRoomManager::ClearCurrentSelect() {
    for (const auto& cell : roomPerItemList)
        if (cell) cell->ActionSelectBorderImg(false);
}

// A toggle shared by opening, cancelling and confirming, so its effect depends on whether the
// panel is showing at that moment.
void BGRoomManager::ActionConfirmPanel() {
    PlaySFX(BgRoomSoundType::cancel);
    if (confirmPanelObj) confirmPanelObj->SetActive(!confirmPanelObj->activeSelf());
}

// Needs the confirm panel closed on entry, because the last step toggles it. roomSelect stays as
// it is until Confirm, so cancelling leaves the current room alone.
void BGRoomManager::SetupConfirmPanel(std::int32_t next) {
    PlaySFX(BgRoomSoundType::choose);
    if (oldBg) oldBg->sprite(Thumbnail(roomSelect));
    if (selectBg) selectBg->sprite(Thumbnail(next));
    nextSlot = next;
    ActionConfirmPanel();
}

void BGRoomManager::Confirm() {
    PlaySFX(BgRoomSoundType::confirm);
    // The slot changes first because the steps below read roomSelect. Marks are taken off all
    // cells before the chosen one is marked; the other order would wipe the new mark.
    UpdateSlot(nextSlot, true);
    ClearCurrentSelect();
    if (RoomPerItem* chosen = Cell(roomSelect)) chosen->ActionSelectBorderImg(true);
    if (PlayRoomDataBase::IsLive()) PlayRoomDataBase::Instance()->backgroundUpdate.Invoke(roomSelect);
    for (const auto& cell : roomPerItemList)
        if (cell) cell->CheckCurrentRoom(false);
    if (RoomPerItem* chosen = Cell(roomSelect)) chosen->CheckCurrentRoom(true);
    ActionConfirmPanel();
    CloseRoomCanvas();
}

void BGRoomManager::PlaySFX(BgRoomSoundType type) {
    SoundManager* sound = SoundManager::Instance();
    if (!bgRoomSound || !sound) return;
    const std::string key = engine::EnumName(type);
    // A missing key surfaces as out_of_range; catching it here lets a caller such as Confirm
    // finish its remaining steps without the sound.
    try {
        sound->PlaySound(bgRoomSound->GetSound(key));
    } catch (const std::out_of_range&) {
        engine::Debug::LogWarning("The room panel has no sound " + key);
    }
}

void BGRoomManager::UpdateSlot(std::int32_t slot, bool) { roomSelect = slot; }

} // namespace PlayRoom
