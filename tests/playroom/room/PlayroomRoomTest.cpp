#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/PlayroomRoom.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Zerezore3V::GameController;

class PlayroomRoomTest : public testing_support::EngineFixture {};

TEST_F(PlayroomRoomTest, TheRoomStandsWithItsCamerasAtTheirPrioritiesAndTheRememberedCharacterSelected) {
    GameController::SelectedCharacterType = CharacterType::Zebra;
    Zerezore3V::PlayroomRoom::Build();
    Step();
    GameController* controller = GameController::Instance();
    ASSERT_EQ(controller->virtualCams.size(), 5u);
    const std::vector<std::string> names{"PanFollow", "Zoom", "ZoomRight", "ZoomShortSpeak", "ZoomOut"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(controller->virtualCams[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(controller->virtualCams[i]->Priority(), i == 0 ? 20 : 10) << names[i];
    }
    ASSERT_NE(controller->SelectedCharacter(), nullptr);
    EXPECT_EQ(controller->SelectedCharacter()->characterType, CharacterType::Zebra);
    EXPECT_EQ(controller->SelectedCharacter()->gameObject()->name(), "Zebra");
    EXPECT_NE(controller->GetCharacterBehaviourByType(CharacterType::Dovo), nullptr) << "a second character";

    Zerezore3V::Environment3D* room = Zerezore3V::Environment3D::Instance();
    EXPECT_EQ(GameController::selectedCharacter.get(), controller->SelectedCharacter()->gameObject());
    EXPECT_EQ(room->Camera()->transform()->parent()->gameObject()->name(), "CameraParent");
    EXPECT_TRUE(room->IsEmpty(-6, -5));
    EXPECT_TRUE(room->IsEmpty(6, 5));
    EXPECT_TRUE(room->IsEmptyBlock(-6, 0));
    EXPECT_FALSE(room->IsEmptyBlock(6, 0)) << "the floor's far x edge lies outside the movable area";
    EXPECT_EQ(room->invisibleWalls[Zerezore3V::Environment3D::Right]->transform()->position().x, 6.0f);
    EXPECT_EQ(room->needLocations.size(), 5u);
    EXPECT_EQ(room->GroundLayer() & room->CharacterLayer(), 0) << "layers of their own";
    EXPECT_NE(room->GroundLayer(), 0);
}

TEST_F(PlayroomRoomTest, BothPlayroomScenesAreTheRoomWithTheEntriesOverIt) {
    std::map<std::string, engine::SceneManager::SceneBuilder> scenes;
    int entries = 0;
    Zerezore3V::PlayroomRoom::RegisterScenes(
        [&](std::string name, engine::SceneManager::SceneBuilder build) { scenes[name] = std::move(build); },
        [&entries](engine::Scene) { ++entries; });
    ASSERT_EQ(scenes.size(), 2u);
    ASSERT_TRUE(scenes.count("ZereZore3V"));
    ASSERT_TRUE(scenes.count("Zerezore3VTutorial"));
    scenes["Zerezore3VTutorial"](engine::Scene{});
    EXPECT_EQ(entries, 1);
    EXPECT_NE(engine::GameObject::Find("GameController"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Environment3D"), nullptr);
}

} // namespace
