#include "playroom/room/InterfaceControl.h"
#include "playroom/room/backgrounds/PlayRoomSavePostion.h"
#include "playroom/room/backgrounds/RoomBackgrounds.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/shop/ShopInterface.h"
#include "playroom/world/ItemServicesCenter.h"
#include "backend/storage/ServiceFunction.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace room_tests {
namespace {

using PlayRoom::PlayRoomSavePostion;

// The room with its inventory, the kept saver bound to the room's container of placed things;
// the child owns one car.
class PlayRoomSavePostionTest : public RoomScene {
protected:
    PlayRoomSavePostionTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ShopInterface::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform());
        auto& center = *Zerezore3V::ItemServicesCenter::Instance();
        auto car = std::make_shared<PlayRoom::ShopitemData>();
        car->_id = "i-car";
        car->name = "car";
        car->item_code = "CAR";
        center.shopItems = {car};
        center.userItems = {std::make_shared<PlayRoom::ItemData>(PlayRoom::ItemData{.item_id = "i-car", .amount = 1})};
        Step();
        saver = PlayRoomSavePostion::Bind(Container(), InventoryTab::Instance());
        Step();
    }

    static engine::Transform* Container() { return InventoryTab::Instance()->spawnPositionObj.get(); }
    static void Place(const std::string& name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(Container(), false);
        object->transform()->localPosition(at);
    }
    std::filesystem::path SaveFile() const {
        return dataPath() / "Resources/Save/@username/Script/ZereZore3V_ItemPosition.json";
    }
    std::filesystem::path CopyFile() const { return dataPath() / "SaveItemPos.json"; }
    // A save file's list, read back from disk.
    static nlohmann::json Read(const std::filesystem::path& file) {
        return nlohmann::json::parse(engine::Files::ReadText(file).value_or("null"), nullptr, false);
    }

    PlayRoomSavePostion* saver = nullptr;
};

TEST_F(PlayRoomSavePostionTest, AnEmptyRoomSavesAnEmptyListAndLeavesTheCopyAsItWas) {
    engine::Files::WriteText(CopyFile(), "earlier");
    saver->SaveItemPosition();
    Step();
    EXPECT_EQ(Read(SaveFile()), nlohmann::json::array());
    EXPECT_EQ(engine::Files::ReadText(CopyFile()).value_or(""), "earlier");
}

// A record a placed thing, in the container's order, named by its item code.
TEST_F(PlayRoomSavePostionTest, PlacedThingsAreSavedUnderTheirCodeWithTheirPositions) {
    Place("CAR(Clone)", {1.5f, 0.25f, -2.0f});
    Place("BALL", {0.0f, 0.0f, 1.0f});
    saver->SaveItemPosition();
    Step();
    const nlohmann::json expected =
        nlohmann::json::parse(R"([{"itemName":"CAR","positionX":1.5,"positionY":0.25,"positionZ":-2.0},)"
                              R"({"itemName":"BALL","positionX":0.0,"positionY":0.0,"positionZ":1.0}])");
    EXPECT_EQ(Read(SaveFile()), expected);
    EXPECT_EQ(Read(CopyFile()), expected);
}

// Half a second after the inventory is in, every saved thing that has a cell comes back from
// it, raised above its spot, as far as the cell's count goes; the others are skipped.
TEST_F(PlayRoomSavePostionTest, SavedThingsComeBackThroughTheInventoryHalfASecondLater) {
    ServiceFunction::Write(
        std::vector<PlayRoom::SaveItemInRoom>{{"DRUM", 3.0, 0.0, 3.0}, {"CAR", 1.0, 0.0, 2.0}, {"CAR", -1.0, 0.0, 1.0}},
        PlayRoomSavePostion::kSaveName);
    bool built = false;
    InventoryTab::Instance()->Init([&] { built = true; });
    ASSERT_TRUE(RunUntil([&] { return built; }));
    saver->LoadItemPos();
    Step(4, 0.1f);
    EXPECT_EQ(Container()->childCount(), 0) << "not before half a second";
    Step(2, 0.1f);
    ASSERT_EQ(Container()->childCount(), 1) << "one car owned";
    const engine::Vector3 at = Container()->GetChild(0)->position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    EXPECT_GT(at.y, 1.0f);
    EXPECT_EQ(InventoryTab::Instance()->Cell(0)->Count(), 0);
}

TEST_F(PlayRoomSavePostionTest, WithoutASaveNothingComesBack) {
    bool built = false;
    InventoryTab::Instance()->Init([&] { built = true; });
    ASSERT_TRUE(RunUntil([&] { return built; }));
    saver->LoadItemPos();
    Step(30, 0.1f);
    EXPECT_EQ(Container()->childCount(), 0);
}

// The room's hook puts the saved things back once a visit, though the inventory calls its
// completion again whenever it rebuilds (a purchase given up in the shop rebuilds it).
TEST_F(PlayRoomSavePostionTest, TheRoomPutsTheSavedThingsBackOnceAVisit) {
    Zerezore3V::ItemServicesCenter::Instance()->userItems = {
        std::make_shared<PlayRoom::ItemData>(PlayRoom::ItemData{.item_id = "i-car", .amount = 3})};
    ServiceFunction::Write(std::vector<PlayRoom::SaveItemInRoom>{{"CAR", 1.0, 0.0, 2.0}},
                           PlayRoomSavePostion::kSaveName);
    Zerezore3V::InterfaceControl* hud =
        Zerezore3V::InterfaceControl::Build(QuorUI::MakeScreenCanvas("HudCanvas", 1)->transform());
    PlayRoom::RoomBackgrounds::Build(*hud);
    Step();
    int finished = 0;
    hud->parts.initInventory([&] {
        ++finished;
        hud->parts.loadItemPositions();
    });
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
    InventoryTab::Instance()->GetUserItem();
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
    Step(10, 0.1f);
    EXPECT_EQ(Container()->childCount(), 1);
}

// One saver lives across scenes: a later one goes at once without saving, each room's start
// binds the kept one to its container, and a room that was left has nothing to save.
TEST_F(PlayRoomSavePostionTest, OneSaverIsKeptAndSavesOnlyTheRoomThatIsOpen) {
    EXPECT_EQ(saver->gameObject()->scene().name(), "DontDestroyOnLoad");
    const engine::Ref<PlayRoomSavePostion> later =
        engine::GameObject::Create("Later")->AddComponent<PlayRoomSavePostion>();
    Step();
    EXPECT_FALSE(later);
    EXPECT_FALSE(engine::Files::FileExists(SaveFile())) << "the later saver saved nothing";
    EXPECT_EQ(PlayRoomSavePostion::Instance(), saver);

    engine::GameObject* next = engine::GameObject::Create("NextRoom");
    EXPECT_EQ(PlayRoomSavePostion::Bind(next->transform(), nullptr), saver);
    EXPECT_EQ(saver->position.get(), next->transform());
    engine::Object::Destroy(next);
    Step();
    saver->SaveItemPosition();
    Step();
    EXPECT_FALSE(engine::Files::FileExists(SaveFile())) << "the room was left";

    // The kept saver saves the open room when it goes.
    PlayRoomSavePostion::Bind(Container(), nullptr);
    Place("CAR(Clone)", {2.0f, 0.0f, 0.0f});
    engine::Object::Destroy(saver->gameObject());
    Step(2);
    EXPECT_EQ(Read(SaveFile())[0]["itemName"], "CAR");
    EXPECT_EQ(PlayRoomSavePostion::Instance(), nullptr);
}

} // namespace
} // namespace room_tests
