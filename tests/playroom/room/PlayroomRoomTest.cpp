/*
 * Opens the playroom as a scene, leaves it for another one and compares the cast on screen with
 * the cast written to the save file. A save file, if a test wants one, has to be in place before
 * the room opens, and the file is written again when the room's scene ends. The selected character
 * and the warp last taken are static state that outlives single objects, so the order of opening,
 * stepping and leaving matters. Further tests cover the cameras, the zoom control and the
 * registration of the room's scenes.
 */
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CharacterInstantiate.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/PlayroomRoom.h"
#include "playroom/room/Zerezore3VWarp.h"
#include "playroom/room/ZoomInOut.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Zerezore3V::GameController;
using Cast = Zerezore3V::CharacterInstantiate::MemorizeCharacters;

// The room opened as the scene ZereZore3V; leaving it ends the scene.
class PlayroomRoomTest : public testing_support::EngineFixture {
protected:
    // Registers the plain room and an empty scene to leave for, then loads the one named. A test
    // that passes another name must have registered that scene itself.
    void Open(const std::string& scene = "ZereZore3V") {
        engine::SceneManager::RegisterScene(
            "ZereZore3V", [](engine::Scene) { Zerezore3V::PlayroomRoom::Build(SceneName::Zerezore3VClassRoom); });
        engine::SceneManager::RegisterScene("Other", [](engine::Scene) {});
        engine::SceneManager::LoadScene(scene);
        // The load and the room's first frame need time to happen before a test looks at the
        // controller.
        Step(2);
    }
    void Leave() {
        engine::SceneManager::LoadScene("Other");
        Step(2);
    }
    std::filesystem::path SaveFile() const { return dataPath() / "Resources/Save/MemorizeCharacters.json"; }
    // Call this before Open, which reads the cast as the room is built.
    void Saved(const std::string& json) {
        engine::Files::CreateFolder(SaveFile().parent_path());
        ASSERT_TRUE(engine::Files::WriteText(SaveFile(), json));
    }
    // Gives no value both when the file is missing and when its text does not parse, so a test
    // asserts the result before using it.
    std::optional<Cast> SavedCast() const {
        const auto text = engine::Files::ReadText(SaveFile());
        if (!text) return std::nullopt;
        auto cast = engine::JsonUtility::FromJson<Cast>(*text);
        return cast ? std::optional(*cast) : std::nullopt;
    }
    // Names come in the order the characters hang below the controller. The tests compare whole
    // lists, so that order counts as well as who is there.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (auto* character : GameController::Instance()->GetComponentsInChildren<Zerezore3V::CharacterBehaviour>())
            names.push_back(character->gameObject()->name());
        return names;
    }
};

TEST_F(PlayroomRoomTest, TheRoomStandsWithItsCamerasAtTheirPriorities) {
    Open();
    GameController* controller = GameController::Instance();
    ASSERT_EQ(controller->virtualCams.size(), 5u);
    const std::vector<std::string> names{"PanFollow", "Zoom", "ZoomRight", "ZoomShortSpeak", "ZoomOut"};
    // The following camera at index 0 starts with priority 20 and the others with 10. The zoom
    // control relies on these positions, so moving an entry in the list changes what it switches.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(controller->virtualCams[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(controller->virtualCams[i]->Priority(), i == 0 ? 20 : 10) << names[i];
    }
    Zerezore3V::Environment3D* room = Zerezore3V::Environment3D::Instance();
    EXPECT_EQ(room->Camera()->transform()->parent()->gameObject()->name(), "CameraParent");
    // Both outer corners of the floor count as inside, so the bounds are inclusive here, unlike
    // the block check below.
    EXPECT_TRUE(room->IsEmpty(-6, -5));
    EXPECT_TRUE(room->IsEmpty(6, 5));
    EXPECT_TRUE(room->IsEmptyBlock(-6, 0));
    EXPECT_FALSE(room->IsEmptyBlock(6, 0)) << "the floor's far x edge lies outside the movable area";
    EXPECT_EQ(room->invisibleWalls[Zerezore3V::Environment3D::Right]->transform()->position().x, 6.0f);
    EXPECT_EQ(room->needLocations.size(), 5u);
    // A zero result means that the two masks share no bit. Two empty masks would pass as well,
    // which is why the ground mask is also checked to be non-zero.
    EXPECT_EQ(room->GroundLayer() & room->CharacterLayer(), 0) << "layers of their own";
    EXPECT_NE(room->GroundLayer(), 0);
}

// Without a save file the room's default cast comes, Dovo selected; leaving writes the file.
TEST_F(PlayroomRoomTest, AFirstVisitShowsTheDefaultCastAndLeavingRemembersIt) {
    Open();
    GameController* controller = GameController::Instance();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dovo", "Pira", "Frillo", "Ombly"}));
    ASSERT_NE(controller->SelectedCharacter(), nullptr);
    EXPECT_EQ(controller->SelectedCharacter()->gameObject()->name(), "Dovo");
    // The static reference and the controller's own selection must name the same object.
    EXPECT_EQ(GameController::selectedCharacter.get(), controller->SelectedCharacter()->gameObject());
    EXPECT_EQ(controller->SelectedCharacter()->transform()->eulerAngles().y, 180.0f);
    // The selection moves away from the default, so the file can only hold Pira if the current
    // choice is what gets saved.
    controller->SelectedCharacter(controller->GetCharacterBehaviourByType(CharacterType::Pira));
    Leave();
    const auto saved = SavedCast();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->selected, CharacterType::Pira);
    ASSERT_EQ(saved->infos.size(), 4u);
    const std::string text = *engine::Files::ReadText(SaveFile());
    // Enums are written as numbers, with Pira as 0. The raw text is checked because renumbering an
    // enum would still read back correctly here while changing the meaning of files already saved.
    EXPECT_NE(text.find(R"("selected":0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"type":1,"scene":43})"), std::string::npos) << text;
}

// A saved cast that does not know a character of the default one gains it in its home room;
// the selected character lives in another room but follows the child here.
TEST_F(PlayroomRoomTest, ASavedCastGainsNewCharactersAndBringsTheSelectedOne) {
    // Type 5 is selected but stored in scene 65, and type 0 is stored there too. Only the selected
    // one is brought along, so Zebra appears and Pira does not. Frillo and Ombly have no entry and
    // are added to this room.
    Saved(R"({"selected":5,"infos":[{"type":1,"scene":43},{"type":5,"scene":65},{"type":0,"scene":65}]})");
    Open();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dovo", "Frillo", "Ombly", "Zebra"})) << "Pira lives elsewhere";
    EXPECT_EQ(GameController::Instance()->SelectedCharacter()->gameObject()->name(), "Zebra");
    EXPECT_EQ(GameController::SelectedCharacterType, CharacterType::Zebra);
}

// Leaving through a warp puts the selected character in the warp's room.
TEST_F(PlayroomRoomTest, TheSelectedCharacterLeavingThroughAWarpIsSavedInItsTargetRoom) {
    Open();
    Step(3); // the room's own warp has seen that it was not the one taken to come here
    // Setting the two statics stands in for walking through the warp. They have to be set while
    // the room is still open, because leaving decides where the character is saved.
    Zerezore3V::Zerezore3VWarp::WarpActiveId = "ClassRoom";
    Zerezore3V::Zerezore3VWarp::warpActiveTarget = SceneName::Zerezore3VTutorial;
    Leave();
    const auto saved = SavedCast();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->infos.at(0).type, CharacterType::Dovo);
    EXPECT_EQ(saved->infos.at(0).scene, SceneName::Zerezore3VTutorial);
    // Only the selected character, first in the list, moves to the warp's target. The others keep
    // the room they were in.
    EXPECT_EQ(saved->infos.at(1).scene, SceneName::ZereZore3V);
}

// Leaving a room for another scene keeps the selected character in the room it was left in,
// not the scene that is active by the time the room goes; the tour's copy of the room is none.
TEST_F(PlayroomRoomTest, LeavingForTheHomeKeepsTheCharacterInItsRoomAndTheTourInNone) {
    // Both scenes build the same room, so any difference in what is saved comes from the name of
    // the scene it was opened as.
    for (const char* room : {"Zerezore3VClassRoom", "Zerezore3VTutorial"})
        engine::SceneManager::RegisterScene(
            room, [](engine::Scene) { Zerezore3V::PlayroomRoom::Build(SceneName::ZereZore3V); });
    engine::SceneManager::RegisterScene("newLearningPath", [](engine::Scene) {});
    struct Case {
        const char* room;
        SceneName kept;
    };
    // The order of the cases matters. The first saves Dovo in the class room, and the second
    // starts from that file. Leaving the tutorial must not record the tutorial, so the class room
    // is still expected.
    for (const Case& c : {Case{"Zerezore3VClassRoom", SceneName::Zerezore3VClassRoom},
                          Case{"Zerezore3VTutorial", SceneName::Zerezore3VClassRoom}}) {
        Open(c.room);
        engine::SceneManager::LoadScene("newLearningPath");
        Step(2);
        const auto saved = SavedCast();
        ASSERT_TRUE(saved) << c.room;
        EXPECT_EQ(saved->infos.at(0).type, CharacterType::Dovo);
        EXPECT_EQ(saved->infos.at(0).scene, c.kept) << c.room;
    }
}

// The room's zoom control: its button shows the whole room and back, its zone along the back
// wall's left end (z from 4.3) does so while the selected character stands in it.
TEST_F(PlayroomRoomTest, TheZoomButtonAndTheZoneByTheBackWallZoomTheRoomOut) {
    Open();
    Zerezore3V::ZoomInOut* zoom = Zerezore3V::ZoomInOut::Instance();
    GameController* controller = GameController::Instance();
    // Zoomed out means that the two priorities have been swapped: the last camera has 20 and the
    // following one has dropped to 10. Checking both catches a switch that raises one without
    // lowering the other.
    const auto zoomedOut = [controller] {
        return controller->virtualCams[4]->Priority() == 20 && controller->virtualCams[0]->Priority() == 10;
    };
    ASSERT_TRUE(zoom->zoomButton);
    EXPECT_EQ(zoom->zoomButton->gameObject()->name(), "ZoomButton");
    EXPECT_EQ(zoom->selectedVirtualFollow.get(), controller->virtualCams[0].get());
    EXPECT_EQ(zoom->selectedVirtualZoomOut.get(), controller->virtualCams[4].get());
    EXPECT_TRUE(zoom->plusImage->activeSelf());
    EXPECT_FALSE(zoom->minusImage->activeSelf());
    // Invoking the click event presses the button without any pointer input. The second press
    // further down must undo the first.
    zoom->zoomButton->onClick().Invoke();
    EXPECT_TRUE(zoomedOut());
    EXPECT_TRUE(zoom->minusImage->activeSelf());
    zoom->zoomButton->onClick().Invoke();
    EXPECT_FALSE(zoomedOut());

    Zerezore3V::CharacterBehaviour* dovo = controller->SelectedCharacter();
    // Debug mode and the stopped routine keep the character from walking off by itself, so it
    // stays where the test puts it while the frames run.
    dovo->isDebugMode = true;
    dovo->StopRuningCoroutine();
    // Only z varies, while x stays at the left end of the room where the zone lies. The frames
    // after the move give the zone time to notice it.
    const auto standAt = [this, dovo](float z) {
        dovo->transform()->position({-5.0f, 0.0f, z});
        Step(2);
    };
    standAt(4.25f);
    EXPECT_FALSE(zoomedOut()) << "just outside the zone";
    // The edge itself belongs to the zone: 4.25 is still outside, 4.3 is inside.
    standAt(4.3f);
    EXPECT_TRUE(zoomedOut()) << "on the zone's edge";
    EXPECT_FALSE(zoom->zoomButton->gameObject()->activeSelf()) << "the button hides in the zone";
    // Stepping out must both zoom back in and bring the button back, or the child would be left
    // without the control.
    standAt(0.0f);
    EXPECT_FALSE(zoomedOut());
    EXPECT_TRUE(zoom->zoomButton->gameObject()->activeSelf());
}

TEST_F(PlayroomRoomTest, BothPlayroomScenesAreTheRoomWithTheEntriesOverIt) {
    std::map<std::string, engine::SceneManager::SceneBuilder> scenes;
    int entries = 0;
    // The registering function is replaced by one that stores the builders in a map, so the test
    // can run a builder directly without loading a scene.
    Zerezore3V::PlayroomRoom::RegisterScenes(
        [&](std::string name, engine::SceneManager::SceneBuilder build) { scenes[name] = std::move(build); },
        [&entries](engine::Scene) { ++entries; });
    ASSERT_EQ(scenes.size(), 3u);
    // Looked up with count, because the index operator would add a missing name with an empty
    // builder.
    ASSERT_TRUE(scenes.count("ZereZore3V"));
    ASSERT_TRUE(scenes.count("Zerezore3VTutorial"));
    ASSERT_TRUE(scenes.count("Zerezore3VClassRoom"));
    scenes["Zerezore3VTutorial"](engine::Scene{});
    // The callback for the entries runs once for one built scene, along with the room itself.
    EXPECT_EQ(entries, 1);
    EXPECT_NE(engine::GameObject::Find("GameController"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Environment3D"), nullptr);
}

} // namespace
