/*
 * Dresses figures through CostumeManage directly, without the panel, and checks the objects on the
 * body, the selection kept for each joint and the record that is uploaded. A test builds a
 * character with Dressable, calls Init to load its closet files and first outfit, and then
 * changes, saves or reloads costumes. The working outfit in saveCostume is separate from the saved
 * one in the child's record, and several tests compare the two. A second fixture points the
 * resource root at a temporary folder so that tests can write closet files of their own.
 */
#include "playroom/room/closet/CostumeManage.h"
#include "playroom/room/closet/CostumeTemplates.h"
#include "playroom/world/CharacterFigure.h"

#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/files/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/media/components/MeshRenderer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Assets::ClosetRoom::CostumeManage;

// The closet of a character in the app's own closet files, against a server that takes the
// child's game data.
class CostumeManageTest : public backend_testing::RequestFixture {
protected:
    CostumeManageTest() {
        server.On("POST", "/api/childgamedata", testing_support::Reply(200, ""));
        AnswerTheRest();
        backend_testing::ChooseNewChild("child-1");
        Net();
        Assets::ClosetRoom::CostumeTemplates::Register();
    }

    // Init is left to the caller because the closet files are named after the character, so
    // m_character has to be set first. The figure is built under the same object, where the body
    // parts are looked up.
    static CostumeManage* Dressable(CharacterType type) {
        engine::GameObject* character = engine::GameObject::Create("Character");
        Zerezore3V::CharacterFigure::Build(type, character->transform());
        auto* closet = character->AddComponent<CostumeManage>();
        closet->m_character = type;
        return closet;
    }
    // The names of the objects under a body part of the figure (taken off ones go at the end
    // of the frame).
    static std::vector<std::string> Worn(CostumeManage* closet, const std::string& part) {
        std::vector<std::string> names;
        // The part must exist in the figure, since the result of the search is used unchecked.
        engine::Transform* body = closet->transform()->Find("Figure/" + part);
        for (int i = 0; i < body->childCount(); ++i) names.push_back(body->GetChild(i)->name());
        return names;
    }
    // Parses the bodies of the recorded game data requests, so a test can check both how many were
    // sent and what the record held at the time.
    std::vector<nlohmann::json> Uploads() {
        std::vector<nlohmann::json> bodies;
        for (const auto& request : backend_testing::RequestsOn(server, "/api/childgamedata"))
            bodies.push_back(nlohmann::json::parse(request.body));
        return bodies;
    }
};

TEST_F(CostumeManageTest, AFirstVisitWearsAndOwnsTheSpecialPartsAndUploadsOnce) {
    CostumeManage* closet = Dressable(CharacterType::Pira);
    closet->Init();
    // The second call must change nothing: a repeated first visit would show up as another bow,
    // another owned id or another upload.
    closet->Init();
    // The bow's joint is Ribbon, yet its object hangs under Head. Joint names and body parts are
    // different things, linked by the character's body path file.
    EXPECT_EQ(Worn(closet, "Head"), std::vector<std::string>{"Bow(Clone)"});
    EXPECT_EQ(closet->GetCostumeIDSelectedWithJoint("Ribbon"), "ribbon_bow");
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->costume.owned, std::vector<std::string>{"ribbon_bow"});
    ASSERT_TRUE(Await([&] { return Uploads().size() == 1; }));
    EXPECT_EQ(Uploads()[0]["costume"]["owned"], nlohmann::json::array({"ribbon_bow"}));
    // The server's answer puts the record as sent back in place: let it land first.
    Settle();

    // Once an outfit is saved, the next visit wears it and sends nothing.
    closet->ChangeCostume("ribbon_bow");
    // The bow was worn, so the change above took it off. The joint is saved with an empty id, and
    // that entry counts as an outfit: the next visit leaves the bow off instead of wearing the
    // special parts again. The bow stays owned.
    closet->SaveCostume();
    ASSERT_TRUE(Await([&] { return Uploads().size() == 2; }));
    EXPECT_EQ(Uploads()[1]["costume"]["save"]["Pira"], nlohmann::json({{"Ribbon", ""}}));
    CostumeManage* again = Dressable(CharacterType::Pira);
    again->Init();
    // Without this wait, an unwanted third upload could arrive after the count was checked.
    Settle();
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_TRUE(Worn(again, "Head").empty());
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->costume.owned, std::vector<std::string>{"ribbon_bow"});
}

// Replacement goes by joint and not by body part. Both hats belong to the joint Head and push each
// other out, while the bow, of the joint Ribbon, stays although it hangs under the same head.
TEST_F(CostumeManageTest, TheWornCostumeComesOffAndAnotherOfItsJointReplacesEverythingThere) {
    CostumeManage* closet = Dressable(CharacterType::Dovo);
    closet->Init();
    closet->ChangeCostume("hat_party");
    EXPECT_TRUE(closet->IsSelected("hat_party"));
    const auto* hat = closet->transform()->Find("Figure/Head/PartyHat(Clone)");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->localPosition(), (engine::Vector3{0.0f, 0.7f, 0.0f}));

    closet->ChangeCostume("hat_crown");
    // Costumes taken off remain children until the frame ends. Without the step the party hat
    // would still be listed beside the crown.
    Step();
    EXPECT_EQ(Worn(closet, "Head"), (std::vector<std::string>{"Bow(Clone)", "Crown(Clone)"}));
    EXPECT_FALSE(closet->IsSelected("hat_party"));
    EXPECT_EQ(closet->GetCostumeIDSelectedWithJoint("Head"), "hat_crown");

    closet->ChangeCostume("hat_crown");
    Step();
    EXPECT_EQ(Worn(closet, "Head"), std::vector<std::string>{"Bow(Clone)"});
    EXPECT_EQ(closet->GetCostumeIDSelectedWithJoint("Head"), "");
    // Taking a costume off keeps the joint's key with an empty id, rather than erasing the entry.
    ASSERT_TRUE(closet->saveCostume->contains("Head"));
}

TEST_F(CostumeManageTest, PartKOfACostumeGoesOnBodyTransformKOfItsJoint) {
    CostumeManage* closet = Dressable(CharacterType::Frillo);
    closet->Init();
    closet->ChangeCostume("shoe_red");
    // One shoe on each foot shows that the parts are spread over the joint's transforms. If both
    // parts went to the first transform, the left foot would list two shoes and the right foot
    // none.
    EXPECT_EQ(Worn(closet, "LeftFoot"), std::vector<std::string>{"Shoe(Clone)"});
    EXPECT_EQ(Worn(closet, "RightFoot"), std::vector<std::string>{"Shoe(Clone)"});
    closet->UndressAll();
    Step();
    EXPECT_TRUE(Worn(closet, "LeftFoot").empty());
    EXPECT_TRUE(Worn(closet, "RightFoot").empty());
}

// The working outfit goes on to gain a shirt and lose its hat after the save. If the record shared
// that map, the saved Head would now be empty and a Shirt entry would appear.
TEST_F(CostumeManageTest, ASavedOutfitIsACopyThatLaterEditsLeaveAlone) {
    CostumeManage* closet = Dressable(CharacterType::Ombly);
    closet->Init();
    closet->ChangeCostume("hat_party");
    closet->SaveCostume();
    closet->ChangeCostume("shirt_star");
    closet->ChangeCostume("hat_party");
    const auto& saved = LocalDataPlayer::ChildrenGameData()->costume.save.at("Ombly");
    EXPECT_EQ(saved.at("Head"), "hat_party");
    EXPECT_FALSE(saved.contains("Shirt"));

    // Reset brings back what was saved.
    closet->UndressAll();
    // Loading follows undressing, so the shirt put on after the save is gone and only the saved
    // outfit is worn.
    closet->LoadCostume();
    Step();
    EXPECT_TRUE(closet->IsSelected("hat_party"));
    EXPECT_FALSE(closet->IsSelected("shirt_star"));
    EXPECT_EQ(Worn(closet, "Body"), std::vector<std::string>{});
}

TEST_F(CostumeManageTest, TheSportOutfitGoesOnTopAndIsNotSaved) {
    CostumeManage* closet = Dressable(CharacterType::Pira);
    // Init is not called here. The bow listed before the headband shows that this call puts on the
    // character's usual outfit first and adds the sport parts to it.
    closet->LoadCostumeSpecialSport();
    EXPECT_EQ(Worn(closet, "Body"), std::vector<std::string>{"Jersey(Clone)"});
    EXPECT_EQ(Worn(closet, "Head"), (std::vector<std::string>{"Bow(Clone)", "Headband(Clone)"}));
    // The sport parts are worn without being selected, so the selection cannot carry them into a
    // later save.
    EXPECT_FALSE(closet->IsSelected("sport_jersey"));
    EXPECT_FALSE(LocalDataPlayer::ChildrenGameData()->costume.save.contains("Pira"));
}

// Robot has no closet files, so each call has to cope with empty tables: the costume lookup gives
// an empty list, the joint lookup an empty string, and the change of costume adds no object.
TEST_F(CostumeManageTest, ACharacterWithoutClosetFilesIsLoggedAndWearsNothing) {
    testing_support::LogCapture log;
    CostumeManage* closet = Dressable(CharacterType::Robot);
    closet->Init();
    closet->LoadCostumeSpecialSport();
    closet->ChangeCostume("hat_party");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "missing closet file ClosetRoom/Config/Robot_CostumeConfigs"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "missing closet file ClosetRoom/Config/Robot_CostumeSpecialSport"));
    EXPECT_TRUE(closet->GetCostumeConfig("hat_party").empty());
    EXPECT_EQ(closet->GetJointPositionWithCostumeId("hat_party"), "");
    EXPECT_TRUE(Worn(closet, "Head").empty());
}

// Closet files of a test's own, in a resource folder of its own.
class CostumeFilesTest : public CostumeManageTest {
protected:
    // The resource root is shared by the whole process. The old one is read before the new one is
    // set, and the destructor puts it back so that later tests find the app's files again.
    CostumeFilesTest() : previousRoot(engine::Resources::Root()) {
        root = dataPath() / "resources";
        std::filesystem::create_directories(root / "ClosetRoom/Config");
        engine::Resources::SetRoot(root);
    }
    ~CostumeFilesTest() override { engine::Resources::SetRoot(previousRoot); }
    // Takes the name without its extension, in the form the closet uses when it logs a file.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(root / "ClosetRoom/Config" / (name + ".json")) << text;
    }

    std::filesystem::path previousRoot;
    std::filesystem::path root;
};

TEST_F(CostumeFilesTest, AMaterialGoesInSlotOneAndAnOrganIsShownUntilTakenOff) {
    // The entries take three different ways through the closet: type 1 puts a material on a
    // renderer, type 2 shows an object the character already has, and type 0 names a costume
    // object to attach. The joint Wings is left out of the body paths below, so that costume has
    // nowhere to go.
    Write("Zebra_CostumeConfigs", R"({
      "stripes": [{"joints":"Skin","path":"ClosetRoom/Materials/Stripes","position":"","rotation":"","scale":"","type":1}],
      "tail": [{"joints":"Tail","path":"","position":"","rotation":"","scale":"","type":2}],
      "lost": [{"joints":"Wings","path":"ClosetRoom/Costumes/Bow","position":"0,0,0","rotation":"0,0,0","scale":"1,1,1","type":0}]
    })");
    Write("Zebra_BodyPath", R"({"Skin":["Mesh"],"Tail":["Tail","Nowhere"]})");
    Write("Zebra_SpecialParts", "null");
    engine::GameObject* character = engine::GameObject::Create("Zebra");
    engine::GameObject* mesh = engine::GameObject::Create("Mesh");
    mesh->transform()->SetParent(character->transform(), false);
    auto* skin = mesh->AddComponent<engine::SkinnedMeshRenderer>();
    auto own = std::make_shared<engine::Material>("Standard");
    // Both slots start with the same material, so the checks can tell that slot 0 is left alone
    // while slot 1 changes.
    skin->sharedMaterials({own, own});
    engine::GameObject* tail = engine::GameObject::Create("Tail");
    tail->transform()->SetParent(character->transform(), false);
    // The tail starts hidden; otherwise wearing it would make no visible difference.
    tail->SetActive(false);
    auto* closet = character->AddComponent<CostumeManage>();
    closet->m_character = CharacterType::Zebra;

    // The capture has to exist before Init, which is where the missing body path is logged.
    testing_support::LogCapture log;
    closet->Init();
    // One bad path does not spoil the joint: Nowhere is reported, and the tail found beside it can
    // still be shown and hidden below.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "NullReferenceException: : Character [Zebra] missing value in BodyPath [Tail] - [Nowhere]"));
    EXPECT_TRUE(closet->saveCostume->empty()) << "a null list of special parts wears nothing";

    closet->ChangeCostume("stripes");
    ASSERT_EQ(skin->sharedMaterials().size(), 2u);
    EXPECT_EQ(skin->sharedMaterials()[0], own);
    ASSERT_NE(skin->sharedMaterials()[1], nullptr);
    EXPECT_EQ(skin->sharedMaterials()[1]->name(), "ClosetRoom/Materials/Stripes");
    closet->ChangeCostume("stripes");
    // Taking the material off leaves the slot empty; the material that was there before the
    // costume does not return.
    EXPECT_EQ(skin->sharedMaterials()[1], nullptr);

    closet->ChangeCostume("tail");
    EXPECT_TRUE(tail->activeSelf());
    closet->ChangeCostume("tail");
    EXPECT_FALSE(tail->activeSelf());

    closet->ChangeCostume("lost");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Missing BodyPath [Wings]"));
}

TEST_F(CostumeFilesTest, AnUnreadableFileIsLoggedAndSkipped) {
    Write("Zebra_CostumeConfigs", "{not json");
    testing_support::LogCapture log;
    CostumeManage* closet = Dressable(CharacterType::Zebra);
    closet->Init();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "unreadable closet file ClosetRoom/Config/Zebra_CostumeConfigs"));
    // A file that fails to parse leaves the table empty, and Init still returns normally.
    EXPECT_TRUE(closet->idWitchCostumeConfigs.empty());
}

} // namespace
