/*
 * Drives the room's controller through its setters and through played presses and moves, then
 * checks the selected character, the camera priorities and the panning target. Cameras are looked
 * up by the numeric value of their type, so the order of cams must match VirtualCamType. The live
 * camera decides whether a selection is taken and whether a speak zoom switches. The selected
 * character, its type and the station list are also read from statics of GameController.
 */
#include "playroom/room/GameController.h"
#include "playroom/room/LockCamera.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using Zerezore3V::GameController;
using Zerezore3V::VirtualCamType;

class GameControllerTest : public room_tests::RoomScene {
protected:
    std::vector<int> Priorities() const {
        std::vector<int> out;
        for (const engine::VirtualCamera* cam : cams) out.push_back(cam->Priority());
        return out;
    }
    // A point of the floor well away from both characters.
    engine::Vector2 EmptyFloor() const { return ScreenOf({0.5f, -0.05f, -1.5f}); }
};

TEST_F(GameControllerTest, TheRememberedTypeIsSelectedAtCreationAndEachSwitchGivesOneCameraTheFocus) {
    EXPECT_EQ(controller->SelectedCharacter(), dovo);
    EXPECT_EQ(GameController::selectedCharacter.get(), dovo->gameObject());
    EXPECT_EQ(controller->selectedVirtualCam, VirtualCamType::PanFollow);
    for (int type = 0; type < 5; ++type) {
        controller->SwitchCamera(static_cast<VirtualCamType>(type));
        // One camera stands at 20 and the rest at 10: for type 2 the list is {10, 10, 20, 10, 10},
        // so a switch must also lower the camera that was live before.
        std::vector<int> expected(5, 10);
        expected[type] = 20;
        EXPECT_EQ(Priorities(), expected) << type;
    }
}

TEST_F(GameControllerTest, WhichCamerasBlockTheRoomAndWhenASpeakZoomSwitches) {
    struct Case {
        VirtualCamType live;
        bool blocking, overlay;
        VirtualCamType afterSpeakIn, afterSpeakOut;
    };
    using T = VirtualCamType;
    // The last two columns hold the type selected after a speak zoom in and out, each started from
    // the live type. Only PanFollow zooms in, and only ZoomShortSpeak goes back.
    for (const Case& c :
         {Case{T::PanFollow, false, false, T::ZoomShortSpeak, T::PanFollow},
          Case{T::Zoom, true, false, T::Zoom, T::Zoom}, Case{T::ZoomRight, true, true, T::ZoomRight, T::ZoomRight},
          Case{T::ZoomShortSpeak, true, false, T::ZoomShortSpeak, T::PanFollow},
          Case{T::ZoomOut, false, false, T::ZoomOut, T::ZoomOut}}) {
        const int live = static_cast<int>(c.live);
        controller->SwitchCamera(c.live);
        EXPECT_EQ(controller->IsBlockingCamera(), c.blocking) << live;
        EXPECT_EQ(controller->IsOverlayGameCamera(), c.overlay) << live;
        controller->ZoomWhenSpeak(true);
        EXPECT_EQ(controller->selectedVirtualCam, c.afterSpeakIn) << live;
        // The zoom in may have moved to another camera, so the row's type is set again before the
        // zoom out is tried.
        controller->SwitchCamera(c.live);
        const std::vector<int> before = Priorities();
        controller->ZoomWhenSpeak(false);
        EXPECT_EQ(controller->selectedVirtualCam, c.afterSpeakOut) << live;
        if (c.afterSpeakOut == c.live) {
            EXPECT_EQ(Priorities(), before) << live;
        }
    }
    // PanFollow alone does not block, as the first row shows, so here the answer comes from
    // dontDisturb on the selected character.
    controller->SwitchCamera(VirtualCamType::PanFollow);
    dovo->dontDisturb = true;
    EXPECT_TRUE(controller->IsBlockingCamera());
}

TEST_F(GameControllerTest, UnderTheZoomCameraNoSelectionTakesAndNoEventIsRaised) {
    std::vector<CharacterType> events;
    controller->OnSelectedCharacterChanged.Add([&](CharacterType type) { events.push_back(type); });
    controller->SwitchCamera(VirtualCamType::Zoom);
    controller->SelectedCharacter(zebra);
    EXPECT_EQ(controller->SelectedCharacter(), dovo);
    EXPECT_EQ(GameController::SelectedCharacterType, CharacterType::Dovo);
    EXPECT_TRUE(events.empty());
    // ZoomRight blocks the room as Zoom does, yet it lets the selection through, so
    // IsBlockingCamera does not tell whether a selection will take.
    controller->SwitchCamera(VirtualCamType::ZoomRight);
    controller->SelectedCharacter(zebra);
    EXPECT_EQ(controller->SelectedCharacter(), zebra);
    EXPECT_EQ(events, std::vector<CharacterType>{CharacterType::Zebra});
}

TEST_F(GameControllerTest, APressOnAFreeCharacterSelectsItAndPointsTheFourCloseCamerasAtIt) {
    Step();
    Press(ScreenOf(zebra->transform()->position() + Vector3{0, 0.5f, 0}));
    Release();
    EXPECT_EQ(zebra->downs, 1);
    EXPECT_EQ(controller->SelectedCharacter(), zebra);
    EXPECT_EQ(GameController::SelectedCharacterType, CharacterType::Zebra);
    EXPECT_EQ(GameController::selectedCharacter.get(), zebra->gameObject());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cams[i]->Follow(), zebra->transform()) << i;
    EXPECT_EQ(cams[2]->LookAt(), zebra->transform());
    EXPECT_EQ(cams[4]->Follow(), nullptr);
    EXPECT_EQ(zebra->ups, 1);
}

TEST_F(GameControllerTest, ACommunicatingSelectionStaysWhileThePressedCharacterStillGetsItsPress) {
    Step();
    // The mode is set on the selected character, not on the pressed one: it is the current
    // selection that keeps zebra from taking over.
    dovo->activityMode = Zerezore3V::CharacterBehaviour::ActivityMode::Communicate;
    Press(ScreenOf(zebra->transform()->position() + Vector3{0, 0.5f, 0}));
    Release();
    EXPECT_EQ(zebra->downs, 1);
    EXPECT_EQ(controller->SelectedCharacter(), dovo);
    EXPECT_EQ(dovo->ups, 0) << "a communicating character gets no release";
}

TEST_F(GameControllerTest, ADragOverEmptyFloorPansTheTargetATenthOfAUnitAPixelWithinTheCameraArea) {
    Step(3);
    Press(EmptyFloor());
    EXPECT_FALSE(controller->IsCameraFollowing());
    EXPECT_EQ(cams[0]->Follow(), nullptr);
    const float startX = cams[0]->transform()->position().x;
    MoveTo(EmptyFloor() - engine::Vector2{50, 0});
    // Moving 50 pixels left shifts the target 50 * 0.1 = 5 units to the right, counted from where
    // the camera stood at the press.
    EXPECT_NEAR(controller->targetPosition.x, startX + 5.0f, 1e-3f);
    EXPECT_GT(cams[0]->transform()->position().x, startX);
    // The last move lies 50 * 39 = 1950 pixels left of the floor point, enough to run the target
    // into the upper x limit of the area.
    for (int i = 2; i < 40; ++i) MoveTo(EmptyFloor() - engine::Vector2{50.0f * i, 0});
    EXPECT_NEAR(controller->targetPosition.x, 0.5f + kAreaHalfWidth, 1e-3f) << "never past the camera area";
    Release();
}

TEST_F(GameControllerTest, APressOnTheSelectedCharacterMakesTheCameraFollowItInsteadOfPanning) {
    Step(3);
    Press(ScreenOf(dovo->transform()->position() + Vector3{0, 0.5f, 0}));
    EXPECT_TRUE(controller->IsCameraFollowing());
    EXPECT_EQ(cams[0]->Follow(), dovo->transform());
    const float target = controller->targetPosition.x;
    // As a pan, 80 pixels would shift the target by about 8 units, so the tolerance of 0.5 below
    // tells following from panning.
    MoveTo(ScreenOf(dovo->transform()->position()) - engine::Vector2{80, 0});
    EXPECT_NEAR(controller->targetPosition.x, cams[0]->transform()->position().x, 1.0f);
    EXPECT_NEAR(controller->targetPosition.x, target, 0.5f) << "no pan while following";
    Release();
    Press(EmptyFloor());
    EXPECT_FALSE(controller->IsCameraFollowing());
}

TEST_F(GameControllerTest, StationsKeepTheirCharactersTypesAndHandOutCopies) {
    std::vector<Zerezore3V::StationData> stations(3);
    stations[0].character = zebra;
    stations[2].character = dovo;
    // The station in the middle has no character and is skipped, so three stations give two types,
    // in station order. A later call replaces the list instead of adding to it, and an empty one
    // clears it.
    GameController::AddStations(stations);
    std::vector<CharacterType> copy = GameController::StationCharacters();
    EXPECT_EQ(copy, (std::vector<CharacterType>{CharacterType::Zebra, CharacterType::Dovo}));
    GameController::AddStations({stations[2]});
    EXPECT_EQ(GameController::StationCharacters(), std::vector<CharacterType>{CharacterType::Dovo});
    EXPECT_EQ(copy.size(), 2u) << "the copy handed out does not change";
    GameController::AddStations({});
    EXPECT_TRUE(GameController::StationCharacters().empty());
}

TEST_F(GameControllerTest, ThePlaygroundZoneEventComesOncePerCrossing) {
    engine::GameObject* zone = testing_support::MakeObject("Zone");
    zone->transform()->position({3, 0, 0});
    // The box spans x from 2 to 4, so 3.9 lies inside and 4.1 outside. Five frames at each place
    // give one event, and the frames before the first crossing give none.
    zone->AddComponent<engine::BoxCollider>()->size({2, 2, 2});
    room->zoneColliders.emplace_back(zone->GetComponent<engine::BoxCollider>());
    std::vector<bool> events;
    room->OnPlaygroundZoneEnter.Add([&](bool in) { events.push_back(in); });
    Step(3);
    dovo->transform()->position({3.9f, 0, 0});
    Step(5);
    dovo->transform()->position({4.1f, 0, 0});
    Step(5);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

// The axis lock on the pan-follow camera holds its x while the followed character walks
// along x; y and z follow it.
TEST_F(GameControllerTest, TheAxisLockHoldsXAtItsStartPosition) {
    auto* lock = cams[0]->gameObject()->AddComponent<Zerezore3V::LockCamera>();
    lock->x = true;
    // Only x is flagged, so the 99s must have no effect: z still follows the character and ends at
    // 1 - 8 = -7.
    lock->startPosition = {-1.25f, 99, 99};
    Step();
    dovo->transform()->position({2, 0, 1});
    Step(3);
    EXPECT_EQ(cams[0]->State().RawPosition.x, -1.25f);
    EXPECT_NEAR(cams[0]->State().RawPosition.z, 1.0f - 8.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().x, -1.25f, 1e-3f);
}

} // namespace
