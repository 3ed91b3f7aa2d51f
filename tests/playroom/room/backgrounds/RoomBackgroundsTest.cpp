#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/backgrounds/BGRoomManager.h"
#include "playroom/room/backgrounds/PlayRoomSetupBG.h"
#include "playroom/room/backgrounds/RoomBackgrounds.h"
#include "playroom/room/backgrounds/RoomPerItem.h"
#include "backend/localization/UILocalization.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using PlayRoom::BGRoomManager;
using PlayRoom::PlayRoomSetupBG;
using PlayRoom::RoomPerItem;
using testing_support::Reply;

constexpr const char* kConfigPath = "/files/PlayRoom_BackgroundConfig.json";

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    sprite->name(name);
    return sprite;
}

// A configuration entry: its slot and its name.
std::string Entry(int index, const std::string& name) {
    return R"({"backgroundIndex":)" + std::to_string(index) + R"(,"backgroundName":")" + name +
           R"(","levelIndex":1,"unitIndex":0,"lessonIndex":0,"activityIndex":0,"description":"","unlocked":false})";
}

std::string Config(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
    return R"({"background_unlock":[)" + list + "]}";
}

// The room's background against a loopback server whose version record lists the background
// configuration among the resource files, served as `config` says (404 while unset); the
// background has a picture per name of `pictures` and a thumbnail of each in its atlas.
class RoomBackgroundsTest : public backend_testing::BackendFixture {
protected:
    RoomBackgroundsTest() {
        auto* network = engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
        network->serverAddress = VorlexNetworkManager::ServerAddress::Local;
        Setting("local_api", server.BaseUrl() + "/api/");
        VorlexNetworkManager::checkErrorHandler = [](const std::string&) {};
        server.On("GET", "/api/server_status", Reply(200, R"({"status":true})"));
        server.On("GET", "/api/server", [this](const testing_support::RecordedRequest&) {
            if (!listed) return Reply(200, R"({"resources_files":[]})");
            return Reply(200, R"({"resources_files":[{"name":"PlayRoom_BackgroundConfig.json","uri":")" +
                                  server.BaseUrl() + kConfigPath +
                                  R"(","path":"Res/PlayRoom_BackgroundConfig.json","updated_at":"1"}]})");
        });
        server.On("GET", kConfigPath, [this](const testing_support::RecordedRequest&) {
            return config ? Reply(200, *config) : Reply(404, "missing");
        });
        LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
    }

    // The database (with the child's stored slot) and the background, started.
    PlayRoomSetupBG& Start(const std::vector<std::string>& pictures, int storedSlot = 0) {
        auto data = LocalDataPlayer::ChildrenGameData();
        data->currentBgSelect = storedSlot;
        engine::GameObject::Create("PlayRoomDataBase")->AddComponent<PlayRoom::PlayRoomDataBase>();
        engine::GameObject* object = engine::GameObject::Create("Background");
        auto* setup = object->AddComponent<PlayRoomSetupBG>();
        setup->sprite = object->AddComponent<engine::SpriteRenderer>();
        setup->spriteBGAtlas = std::make_shared<engine::SpriteAtlas>("Thumbnails");
        for (const std::string& name : pictures) {
            setup->spriteList.push_back(Picture(name));
            setup->spriteBGAtlas->Add(Picture(name + "_thumbnail"));
        }
        Step();
        return *setup;
    }
    bool Configured(const PlayRoomSetupBG& setup) {
        return Await([&] { return !setup.BgDataDict.empty(); });
    }
    // The room panel as the interface's room button opens it, its cells started.
    BGRoomManager& OpenPanel() {
        PlayRoom::RoomBackgrounds::RegisterPanel();
        if (!BGRoomManager::Live()) engine::Object::Instantiate(engine::ObjectTemplate::Find(BGRoomManager::kTemplate));
        BGRoomManager::Live()->InitRoomManager();
        Step();
        return *BGRoomManager::Live();
    }
    static std::string ShownName(const PlayRoomSetupBG& setup) {
        return setup.sprite->sprite() ? setup.sprite->sprite()->name() : "";
    }
    std::size_t ConfigRequests() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == kConfigPath;
        return count;
    }

    std::optional<std::string> config;
    bool listed = true; // whether the version record lists the configuration
    testing_support::LoopbackServer server;
};

// The cells follow the thumbnails of the slots from 0 to the entry count less one; the path
// joins their centres and is full, as every entry is unlocked once loaded.
TEST_F(RoomBackgroundsTest, ThePanelHasACellPerThumbnailOnAFullPathJoiningThem) {
    struct Row {
        const char* what;
        std::vector<std::string> entries;
        std::vector<std::string> cellTitles; // the title key's name of each cell, "" for a cell left blank
        float width;
        float fill;
    };
    const std::vector<Row> rows{
        {"four slots",
         {Entry(0, "Sky"), Entry(1, "Meadow"), Entry(2, "Sunset"), Entry(3, "Night")},
         {"sky", "meadow", "sunset", "night"},
         1320.0f,
         1.0f},
        {"a slot 7 of four",
         {Entry(0, "Sky"), Entry(1, "Meadow"), Entry(2, "Sunset"), Entry(7, "Night")},
         {"sky", "meadow", "sunset"},
         880.0f,
         1.0f},
        {"one thumbnail", {Entry(0, "Sky")}, {"sky"}, 0.0f, 1.0f},
        // The first entry of slot 1 is the slot's; the list's third entry no longer has slot 2,
        // so the third cell stays blank and locked, and the path is filled half way.
        {"a repeated slot",
         {Entry(0, "Sky"), Entry(1, "Meadow"), Entry(1, "Sunset"), Entry(2, "Night")},
         {"sky", "meadow", ""},
         880.0f,
         0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        config = Config(row.entries);
        PlayRoomSetupBG& setup = Start({"Sky", "Meadow", "Sunset", "Night"});
        ASSERT_TRUE(Configured(setup));
        EXPECT_TRUE(setup.isAlready);
        for (const auto& entry : setup.BgData().background_unlock) EXPECT_TRUE(entry.unlocked);
        BGRoomManager& panel = OpenPanel();
        ASSERT_EQ(panel.roomPerItemList.size(), row.cellTitles.size());
        for (std::size_t n = 0; n < row.cellTitles.size(); ++n) {
            RoomPerItem* cell = panel.roomPerItemList[n].get();
            EXPECT_EQ(cell->gameObject()->name(), "ItemRoom-" + std::to_string(n + 1));
            EXPECT_EQ(cell->text_title_UIlocallize->Key,
                      row.cellTitles[n].empty() ? "" : RoomPerItem::kTitleKey + row.cellTitles[n]);
            EXPECT_EQ(cell->isUnlock, !row.cellTitles[n].empty());
        }
        EXPECT_FLOAT_EQ(panel.line_BgRoadBack->sizeDelta().x, row.width);
        EXPECT_FLOAT_EQ(panel.line_BgRoadFront->sizeDelta().x, row.width);
        EXPECT_FLOAT_EQ(panel.line_BgRoadFront->GetComponent<engine::Image>()->fillAmount(), row.fill);
        EXPECT_TRUE(panel.roomCanvas->activeSelf());
        engine::Object::Destroy(panel.gameObject());
        engine::Object::Destroy(setup.gameObject());
        engine::Object::Destroy(engine::GameObject::Find("PlayRoomDataBase"));
        std::filesystem::remove(dataPath() / "Res/PlayRoom_BackgroundConfig.json");
        Step();
    }
}

// The file is not on the device at first: one forced download brings it.
TEST_F(RoomBackgroundsTest, AConfigurationNotOnTheDeviceIsDownloadedOnce) {
    config = Config({Entry(0, "Sky")});
    PlayRoomSetupBG& setup = Start({"Sky"});
    ASSERT_TRUE(Configured(setup));
    EXPECT_TRUE(setup.checkDownloadFile);
    EXPECT_EQ(ConfigRequests(), 1u);
}

// When the forced download brings no configuration either, the second miss is reported once and
// nothing is tried again; the panel then has no cells.
TEST_F(RoomBackgroundsTest, ASecondMissIsReportedAndNotTriedAgain) {
    listed = false;
    testing_support::LogCapture log;
    PlayRoomSetupBG& setup = Start({"Sky"});
    ASSERT_TRUE(Await([&] { return log.Contains(engine::LogType::Error, "checkDownloadFile Missing File"); }));
    Step(30);
    EXPECT_TRUE(setup.checkDownloadFile);
    EXPECT_TRUE(setup.BgDataDict.empty());
    std::size_t reports = 0;
    for (const auto& entry : log.Entries())
        reports += entry.message.find("checkDownloadFile Missing File") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    EXPECT_TRUE(OpenPanel().roomPerItemList.empty());
}

// The room opens on the stored slot. A tap on the cell in use does nothing; a tap on another one
// asks first, with the pictures of both rooms; once confirmed the slot is stored in the child's
// game data, uploaded and shown, and the panel marks the new cell and closes.
TEST_F(RoomBackgroundsTest, ANewRoomIsConfirmedStoredAndShown) {
    server.On("POST", "/api/childgamedata", Reply(200, "{}"));
    config = Config({Entry(0, "Sky"), Entry(1, "Meadow"), Entry(2, "Sunset")});
    PlayRoomSetupBG& setup = Start({"Sky", "Meadow", "Sunset"}, 0);
    ASSERT_TRUE(Configured(setup));
    EXPECT_EQ(ShownName(setup), "Sky");
    BGRoomManager& panel = OpenPanel();
    RoomPerItem& sky = *panel.roomPerItemList[0];
    RoomPerItem& meadow = *panel.roomPerItemList[1];
    EXPECT_TRUE(sky.currentRoomImgObj->activeSelf());
    EXPECT_TRUE(sky.selectBgBorder->activeSelf());

    sky.roomBtn->onClick().Invoke();
    EXPECT_FALSE(panel.confirmPanelObj->activeSelf()) << "the room in use";
    meadow.roomBtn->onClick().Invoke();
    ASSERT_TRUE(panel.confirmPanelObj->activeSelf());
    EXPECT_EQ(panel.oldBg->sprite()->name(), "Sky_thumbnail(Clone)");
    EXPECT_EQ(panel.selectBg->sprite()->name(), "Meadow_thumbnail(Clone)");
    panel.cancelBtn->onClick().Invoke();
    EXPECT_FALSE(panel.confirmPanelObj->activeSelf());
    EXPECT_EQ(panel.roomSelect, 0);

    meadow.roomBtn->onClick().Invoke();
    panel.confirmBtn->onClick().Invoke();
    EXPECT_FALSE(panel.confirmPanelObj->activeSelf());
    EXPECT_FALSE(panel.roomCanvas->activeSelf());
    EXPECT_EQ(PlayRoom::PlayRoomDataBase::Instance()->CurrentBackgroundSlot(), 1);
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->currentBgSelect, 1);
    EXPECT_EQ(ShownName(setup), "Meadow");
    EXPECT_TRUE(meadow.currentRoomImgObj->activeSelf() && meadow.selectBgBorder->activeSelf());
    EXPECT_FALSE(sky.currentRoomImgObj->activeSelf() || sky.selectBgBorder->activeSelf());
    ASSERT_TRUE(Await([&] {
        for (const auto& request : server.Requests())
            if (request.path == "/api/childgamedata" &&
                request.body.find(R"("currentBgSelect":1)") != std::string::npos)
                return true;
        return false;
    }));

    // Opened again, the panel keeps its cells.
    OpenPanel();
    EXPECT_EQ(panel.roomPerItemList.size(), 3u);
    EXPECT_EQ(panel.itemsContentPanel->childCount(), 3);
}

// Showing the slot already shown leaves the picture as it is and still makes the room ready.
TEST_F(RoomBackgroundsTest, SetupOfTheSlotShownKeepsThePictureAndMakesTheRoomReady) {
    config = Config({Entry(0, "Sky"), Entry(1, "Meadow")});
    PlayRoomSetupBG& setup = Start({"Sky", "Meadow"}, 1);
    EXPECT_EQ(ShownName(setup), "Meadow");
    setup.sprite->sprite(Picture("Painted"));
    setup.isAlready = false;
    setup.Setup(1);
    EXPECT_EQ(ShownName(setup), "Painted");
    EXPECT_TRUE(setup.isAlready);
    setup.Setup(0);
    EXPECT_EQ(ShownName(setup), "Sky");
}

// While the coin shop is open over the room the background and the objects listed with it
// (the character) are hidden, and they come back when it closes.
TEST_F(RoomBackgroundsTest, TheShopOverTheRoomHidesTheBackgroundAndTheCharacter) {
    config = Config({Entry(0, "Sky")});
    PlayRoomSetupBG& setup = Start({"Sky"});
    engine::GameObject* character = engine::GameObject::Create("Character");
    setup.AddObjCharacter(character);
    auto& shop = PlayRoom::PlayRoomDataBase::Instance()->shopActionUpdate;
    shop.Invoke(false);
    EXPECT_FALSE(setup.sprite->enabled());
    EXPECT_FALSE(character->activeSelf());
    shop.Invoke(true);
    EXPECT_TRUE(setup.sprite->enabled());
    EXPECT_TRUE(character->activeSelf());
}

// A cell's title sits lower when it is unlocked; a locked one shows its slot's number on the
// lock and what unlocks it, and a tap on it does nothing but fail.
TEST_F(RoomBackgroundsTest, ALockedCellShowsItsNumberAndWhatUnlocksIt) {
    PlayRoom::RoomBackgrounds::RegisterPanel();
    engine::GameObject* panel = engine::Object::Instantiate(engine::ObjectTemplate::Find(BGRoomManager::kTemplate));
    auto* manager = panel->GetComponent<BGRoomManager>();
    struct Row {
        bool unlocked;
        float titleY;
        const char* descriptionKey;
    };
    for (const Row& row : {Row{true, -120.0f, ""}, Row{false, -85.0f, "playroom_map_complete_level_3"}}) {
        engine::GameObject* object = engine::Object::Instantiate(manager->itemRoom, manager->itemsContentPanel.get());
        Step();
        auto* cell = object->GetComponent<RoomPerItem>();
        cell->InitRoomItem(Picture("Night_thumbnail"), row.unlocked, 2, "Night");
        EXPECT_EQ(cell->text_title_UIlocallize->Key, "playroom_map_name_night");
        EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(cell->title_txt->transform())->anchoredPosition().y,
                        row.titleY);
        EXPECT_EQ(cell->text_description_UIlocallize->Key, row.descriptionKey);
        EXPECT_EQ(cell->slotLock->activeSelf(), !row.unlocked);
        EXPECT_EQ(cell->description_txt->gameObject()->activeSelf(), !row.unlocked);
        if (row.unlocked) continue;
        EXPECT_EQ(cell->slotLock_txt->text(), "3");
        cell->roomBtn->onClick().Invoke();
        EXPECT_FALSE(manager->confirmPanelObj->activeSelf());
    }
}

} // namespace
