/*
 * Checks the control that swaps focus between the follow camera and the zoom-out camera, by its
 * button or by a character entering a zone, and the shadow that marks the selected character. The
 * fixture wires the control while its object is inactive and replaces the walk with a recorder, so
 * a test sees where a character was sent without it moving. Positions are set directly and take
 * effect over the following steps.
 */
#include "playroom/room/Shadow3DManage.h"
#include "playroom/room/ZoomInOut.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using testing_support::MakeObject;
using Zerezore3V::ZoomInOut;

// The zoom control over the room's pan-follow and zoom-out cameras, with a zone around
// (4, 0, 0) and its button's icons and image.
class ZoomInOutTest : public room_tests::RoomScene {
protected:
    ZoomInOutTest() {
        engine::GameObject* object = MakeObject("ZoomInOut", nullptr, false);
        zoom = object->AddComponent<ZoomInOut>();
        // Camera 0 starts in focus and camera 4 out of it, so the control starts zoomed in.
        zoom->selectedVirtualFollow = cams[0];
        zoom->selectedVirtualZoomOut = cams[4];
        zoom->plusImage = MakeObject("Plus");
        zoom->minusImage = MakeObject("Minus");
        zoom->zoomButtonImage = MakeObject("ZoomButton")->AddComponent<engine::Image>();
        engine::GameObject* zone = MakeObject("ZoomZone");
        zone->transform()->position({4, 0, 0});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        // The zone covers x 3..5 and z −1..1: Dovo starts outside it at x 0, and so does Zebra at
        // z 2.
        box->size({2, 2, 2});
        zoom->zoomZone.emplace_back(box);
        zoom->destinationPosition = MakeObject("Destination");
        zoom->destinationPosition->transform()->position({-2, 0, -1});
        object->SetActive(true);
        // Each recorded call also checks that it is Dovo who is sent.
        ZoomInOut::walkTo = [this](Zerezore3V::CharacterBehaviour& character, Vector3 to) {
            walks.push_back(to);
            EXPECT_EQ(&character, dovo);
        };
        Step();
    }
    void Enter() {
        dovo->transform()->position({4, 0, 0});
        Step(2);
    }
    void Leave() {
        dovo->transform()->position({0, 0, 0});
        Step(2);
    }
    // Both priorities must match, so a false result alone does not prove the follow camera is back
    // in focus; the button test checks its priority as well.
    bool ZoomedOut() const { return cams[4]->Priority() == 20 && cams[0]->Priority() == 10; }

    ZoomInOut* zoom = nullptr;
    std::vector<Vector3> walks;
};

TEST_F(ZoomInOutTest, APressZoomsOutAndTheNextBackIn) {
    zoom->OnZoomButton();
    EXPECT_TRUE(ZoomedOut());
    EXPECT_TRUE(controller->isZoomOut);
    EXPECT_TRUE(zoom->minusImage->activeSelf());
    EXPECT_FALSE(zoom->plusImage->activeSelf());
    zoom->OnZoomButton();
    EXPECT_FALSE(ZoomedOut());
    EXPECT_EQ(cams[0]->Priority(), 20);
    EXPECT_FALSE(controller->isZoomOut);
    EXPECT_TRUE(zoom->plusImage->activeSelf());
    // The button only changes the view; it sends nobody to the destination.
    EXPECT_TRUE(walks.empty());
}

TEST_F(ZoomInOutTest, TheFirstZoneEntryLeavesTheCharacterTheSecondSendsItToTheDestination) {
    Enter();
    EXPECT_TRUE(ZoomedOut());
    EXPECT_TRUE(walks.empty()) << "the first zone zoom-out leaves the character where it is";
    EXPECT_FALSE(zoom->zoomButtonImage->gameObject()->activeSelf());
    EXPECT_EQ(zoom->zoomButtonImage->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Called directly, as the button's image is hidden while the character is in the zone.
    zoom->OnZoomButton();
    EXPECT_TRUE(ZoomedOut()) << "the button is ignored in a zone";
    Leave();
    EXPECT_FALSE(ZoomedOut());
    EXPECT_TRUE(zoom->zoomButtonImage->gameObject()->activeSelf());
    EXPECT_EQ(zoom->zoomButtonImage->color(), engine::Color::white());
    Enter();
    EXPECT_TRUE(ZoomedOut());
    // One walk in all: the second entry added it, the first entry and the button none.
    EXPECT_EQ(walks, std::vector<Vector3>{Vector3(-2, 0, -1)});
}

TEST_F(ZoomInOutTest, TheSelectionShadowStandsUnderTheSelectedCharacterOnly) {
    std::vector<Zerezore3V::Shadow3DManage*> shadows;
    for (room_tests::CountingCharacter* character : {dovo, zebra}) {
        auto* shadow = MakeObject("Shadows", character->transform())->AddComponent<Zerezore3V::Shadow3DManage>();
        shadow->shadow = MakeObject("Shadow");
        shadow->selectedShadow = MakeObject("SelectedShadow");
        shadows.push_back(shadow);
    }
    Step();
    EXPECT_TRUE(shadows[0]->selectedShadow->activeSelf());
    EXPECT_FALSE(shadows[0]->shadow->activeSelf());
    EXPECT_FALSE(shadows[1]->selectedShadow->activeSelf());
    EXPECT_TRUE(shadows[1]->shadow->activeSelf());
    // The new selection is checked in the shadows after one more step.
    controller->SelectedCharacter(zebra);
    Step();
    EXPECT_FALSE(shadows[0]->selectedShadow->activeSelf());
    EXPECT_TRUE(shadows[1]->selectedShadow->activeSelf());
}

} // namespace
