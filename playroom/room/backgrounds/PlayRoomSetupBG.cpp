/*
 * Shows the picture of the chosen slot and loads the background configuration. Start-up waits for
 * the activity data, subscribes to the playroom database's slot and shop events, shows the stored
 * slot and then asks for the configuration. Reading it may lead to one forced download, after
 * which the same path runs again. Either a slot passed to Setup or a parsed configuration marks
 * the background as ready, so the picture does not wait for the file.
 */
#include "playroom/room/backgrounds/PlayRoomSetupBG.h"

#include "playroom/room/PlayRoomDataBase.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/startup/VorlexVersions.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/json/JsonUtility.h"

#include <string>

namespace PlayRoom {

void PlayRoomSetupBG::Awake() {
    Instance(); // registers this background as the scene's, so the room's parts find it live
}

void PlayRoomSetupBG::Start() { StartCoroutine(StartUp()); }

engine::IEnumerator PlayRoomSetupBG::StartUp() {
    // Without the activity data service there is nothing to prepare.
    if (ActivityDataManager::IsLive()) {
        engine::Task<bool> init = ActivityDataManager::Instance()->Init(false, false);
        // The lambda refers to a local task; this holds because the coroutine keeps its locals
        // across the wait.
        co_await engine::WaitUntil([&init] { return init.IsCompleted(); });
        // A failed initialization ends start-up before any event is subscribed or the
        // configuration is requested.
        if (!init.Result()) co_return;
    }
    if (PlayRoomDataBase::IsLive()) {
        playRoom = PlayRoomDataBase::Instance();
        playRoom->backgroundUpdate.Add(this, [this](std::int32_t slot) { Setup(slot); });
        playRoom->shopActionUpdate.Add(this, [this](bool action) { SetActionBG(action); });
        // The room opens on the background the child chose last.
        Setup(playRoom->CurrentBackgroundSlot());
    }
    // Stands outside the database branch, so the configuration is read in a scene without a
    // database too.
    DownloadJson();
}

void PlayRoomSetupBG::DownloadJson() {
    // The status and version data are ignored: the answer just marks the moment at which the file
    // is read.
    VorlexVersions::Instance()->GetServerStatus(
        engine::BindTo(this, [this](ServerStatus, VorlexVersions::VersionData) { ReadConfiguration(); }));
}

void PlayRoomSetupBG::ReadConfiguration() {
    // An absent file and an empty one are treated alike, as both give an empty text.
    const std::string text = VorlexVersions::Instance()->ReadJsonResourcesFiles(kConfigFile).value_or("");
    if (text.empty()) {
        // Ends the retry loop. The first empty read finds the flag false and forces a download,
        // whose callback sets it and starts over; a second empty read stops here with an error.
        if (checkDownloadFile) {
            engine::Debug::LogError("checkDownloadFile Missing File");
            return;
        }
        if (auto* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
        VorlexVersions::Instance()->ForceDownloadFiles(engine::BindTo(this, [this] {
            if (auto* loading = LoadingPanel::Instance()) loading->Hide();
            checkDownloadFile = true;
            DownloadJson();
        }));
        return;
    }
    auto parsed = engine::JsonUtility::FromJson<background_unlockData>(text);
    if (!parsed) {
        engine::Debug::LogError(std::string(kConfigFile) + " does not read: " + parsed.error());
        return;
    }
    bgData = std::move(*parsed);
    for (background_Data& entry : bgData.background_unlock) {
        // Overrides whatever the file says about locking. It comes before the insertion because
        // the dictionary takes its own copy of the entry.
        entry.unlocked = true;
        // An entry whose slot is already present is not inserted: slots 0, 1, 1 leave three
        // entries in bgData and two here.
        BgDataDict.try_emplace(entry.backgroundIndex, entry);
    }
    isAlready = true;
}

void PlayRoomSetupBG::Setup(std::int32_t choiceSlot) {
    engine::Debug::Log(
        "!!!playRoom.CurrentBackgroundSlot: " + std::to_string(playRoom ? playRoom->CurrentBackgroundSlot() : 0) +
        ":choiceSlot" + std::to_string(choiceSlot));
    // oldSlot starts at -1, so the first call for slot 0 counts as a change. The sign is tested
    // before the cast, which would turn a negative slot into a huge index. With three pictures,
    // slots 0 to 2 pass and slot 3 leaves the current picture in place.
    if (choiceSlot != oldSlot && sprite && choiceSlot >= 0 && static_cast<std::size_t>(choiceSlot) < spriteList.size())
        sprite->sprite(spriteList[static_cast<std::size_t>(choiceSlot)]);
    oldSlot = choiceSlot;
    isAlready = true;
}

void PlayRoomSetupBG::SetActionBG(bool action) {
    // Disables the renderer rather than the object, so this component stays active and can switch
    // the picture on again.
    if (sprite) sprite->enabled(action);
    for (const auto& object : disableObjOnShopOpen)
        if (object) object->SetActive(action);
}

// The character joins the objects listed in the scene, so it is hidden and shown with the
// background from the next shop event on.
void PlayRoomSetupBG::AddObjCharacter(engine::GameObject* character) { disableObjOnShopOpen.emplace_back(character); }

std::shared_ptr<engine::Sprite> PlayRoomSetupBG::GetSpriteAtlas(const std::string& keyName) const {
    if (!spriteBGAtlas) return nullptr;
    if (auto thumbnail = spriteBGAtlas->GetSprite(keyName)) return thumbnail;
    engine::Debug::LogWarning("Missing key sprite [" + keyName + "]");
    return nullptr;
}

} // namespace PlayRoom
