#include "playroom/room/tour/Zerezore3VTutorial.h"

#include "backend/scenes/LoadingSceneManager.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CharacterInstantiate.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/PlayroomRoom.h"
#include "playroom/room/quests/NewUIDailyManager.h"
#include "playroom/room/quests/QuestPanels.h"
#include "playroom/room/tour/TourParts.h"
#include "playroom/room/tour/TourScene.h"

#include "foundation/files/Services.h"
#include "foundation/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector3;
using Zerezore3V::CharacterBehaviour;
using Zerezore3V::EnvironmentEventType;
using Zerezore3V::GameController;
using Zerezore3V::Zerezore3VTutorial;

// The tour scene as the room builds it: the room, its interface with the quest panels, and the
// tour over them; the playroom scene it ends in records that it was opened.
class Zerezore3VTutorialTest : public testing_support::EngineFixture {
protected:
    Zerezore3VTutorialTest() {
        engine::SceneManager::RegisterScene("Zerezore3VTutorial", [](engine::Scene) {
            Zerezore3V::PlayroomRoom::Build(SceneName::Zerezore3VClassRoom);
            engine::Transform* canvas = QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform();
            Zerezore3V::InterfaceControl* hud = Zerezore3V::InterfaceControl::Build(canvas);
            Zerezore3V::QuestPanels::Build(canvas, *hud);
            Zerezore3V::TourScene::Build();
        });
        engine::SceneManager::RegisterScene("ZereZore3V", [](engine::Scene) {});
        engine::SceneManager::RegisterScene("Zerezore3VClassRoom", [](engine::Scene) {});
        engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
    }

    void Open() {
        engine::SceneManager::LoadScene("Zerezore3VTutorial");
        Step(3);
        tour = Zerezore3VTutorial::Instance();
        for (CharacterBehaviour* character : Controller()->GetComponentsInChildren<CharacterBehaviour>()) {
            character->isDebugMode = true;
            character->StopRuningCoroutine();
        }
    }

    static GameController* Controller() { return GameController::Instance(); }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    // The pointer moves at the next frame, a short one.
    void Pointer(engine::Vector2 at) {
        engine::Input::SetMousePosition({at.x, at.y, 0.0f});
        Step(1, 0.001f);
    }
    void PointAtWorld(Vector3 world) {
        const Vector3 screen = Zerezore3V::Environment3D::Instance()->Camera()->WorldToScreenPoint(world);
        Pointer({screen.x, screen.y});
    }
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick().Invoke();
    }
    // Runs the clock until the tour shows the step, for at most ten seconds.
    bool Reach(int step) {
        return RunUntil([&] { return tour->CurrentStep() == step; }, 500, 0.02f);
    }
    void Drop(bool overTheRoom) {
        auto* cell = tour->step6ItemInInventory->GetComponent<Zerezore3V::TourInventoryItem>();
        engine::PointerEventData data(nullptr);
        const engine::Vector2 at = overTheRoom ? engine::Vector2{960.0f, 700.0f} : engine::Vector2{200.0f, 100.0f};
        data.position(at);
        cell->OnBeginDrag(data);
        cell->OnDrag(data);
        cell->OnEndDrag(data);
    }

    // Steps 1 and 2 as a child plays them: a tap on the floor, a pan, the zoom out and back.
    void PlayWalkAndView() {
        PointAtWorld({-1.0f, 0.0f, -1.0f});
        tour->Step1();
        ASSERT_TRUE(Reach(2));
        Pointer({900.0f, 500.0f});
        tour->Step2BeginDrag();
        ASSERT_TRUE(RunUntil([&] { return tour->step2ZoomInOutButton->gameObject()->activeSelf(); }, 200, 0.02f));
        Press(tour->step2ZoomInOutButton);
        ASSERT_TRUE(RunUntil([&] { return tour->step2TextZoomIn->activeSelf(); }, 200, 0.02f));
        Press(tour->step2ZoomInOutButton);
        ASSERT_TRUE(Reach(3));
    }

    Zerezore3VTutorial* tour = nullptr;
};

// The tour selects Pira, whoever was selected, and starts at the walk.
TEST_F(Zerezore3VTutorialTest, StartsWithPiraSelectedAtTheWalk) {
    GameController::SelectedCharacterType = CharacterType::Dovo;
    Open();
    ASSERT_NE(Controller()->SelectedCharacter(), nullptr);
    EXPECT_EQ(Controller()->SelectedCharacter()->characterType, CharacterType::Pira);
    EXPECT_EQ(tour->CurrentStep(), 1);
    EXPECT_TRUE(tour->step1->activeSelf());
    EXPECT_TRUE(tour->finger->gameObject()->activeSelf());
    EXPECT_EQ(tour->finger->anchoredPosition(), tour->step1Mask->anchoredPosition());
}

// A tap without ground under it leaves the walk waiting; one on the floor walks Pira and moves
// on to the view 2 s later.
TEST_F(Zerezore3VTutorialTest, TheWalkNeedsGroundAndMovesOnTwoSecondsLater) {
    Open();
    // Above the horizon: the ray meets no ground.
    Pointer({960.0f, 5000.0f});
    tour->Step1();
    Step(150);
    EXPECT_EQ(tour->CurrentStep(), 1);
    PointAtWorld({-1.0f, 0.0f, -1.0f});
    tour->Step1();
    EXPECT_TRUE(tour->blockPanel->activeSelf());
    Step(95, 0.02f);
    EXPECT_FALSE(tour->step2->activeSelf());
    Step(10, 0.02f);
    EXPECT_TRUE(tour->step2->activeSelf());
    EXPECT_FALSE(tour->step1->activeSelf());
    EXPECT_EQ(tour->CurrentStep(), 2);
}

// Panning moves the tour camera by −0.1 a pixel, x within [−15, 15] and y at 0; the pan stops
// 2 s after the first drag began, whatever the child does, and a pointer off the screen pans
// nothing.
TEST_F(Zerezore3VTutorialTest, PanningIsClampedAndStopsTwoSecondsAfterTheFirstDrag) {
    Open();
    PointAtWorld({-1.0f, 0.0f, -1.0f});
    tour->Step1();
    ASSERT_TRUE(Reach(2));
    engine::Transform* camera = tour->step2CamearaVirtual->transform();
    const float z = camera->position().z;
    Pointer({900.0f, 500.0f});
    tour->Step2BeginDrag();
    Pointer({880.0f, 530.0f});
    tour->Step2Drag();
    EXPECT_NEAR(camera->position().x, 2.0f, 1e-4f);
    EXPECT_EQ(camera->position().y, 0.0f);
    EXPECT_EQ(camera->position().z, z);
    Pointer({-300.0f, 530.0f});
    tour->Step2Drag();
    EXPECT_NEAR(camera->position().x, 2.0f, 1e-4f) << "off the screen";
    Pointer({880.0f, 530.0f});
    tour->Step2BeginDrag();
    Pointer({0.0f, 530.0f});
    tour->Step2Drag();
    EXPECT_EQ(camera->position().x, 15.0f);
    Pointer({1900.0f, 530.0f});
    tour->Step2Drag();
    EXPECT_EQ(camera->position().x, -15.0f);
    Step(95, 0.02f);
    EXPECT_FALSE(tour->isStopDrag);
    Step(10, 0.02f);
    EXPECT_TRUE(tour->isStopDrag);
    EXPECT_TRUE(tour->step2ZoomInOutButton->gameObject()->activeSelf());
    Pointer({1500.0f, 530.0f});
    tour->Step2Drag();
    EXPECT_EQ(camera->position().x, -15.0f);
}

// Every step is reached in the tour's order by its own input: a room event other than an item
// taken is ignored; an item let go outside the room goes back to its cell, twice; the end marks
// the tour as seen and, without a saved cast, opens the playroom.
TEST_F(Zerezore3VTutorialTest, RunsEveryStepInOrderToThePlayroom) {
    engine::PlayerPrefs::SetString(Zerezore3VTutorial::kPreference, "false");
    Open();
    PlayWalkAndView();
    EXPECT_EQ(Controller()->isZoomOut, false);

    Press(tour->step3BubbleQuestButton);
    EXPECT_EQ(tour->deleteCamera->Priority(), Zerezore3VTutorial::kDeleteCameraPriority);
    Step(60, 0.02f);
    EXPECT_TRUE(tour->step3TextDrag->activeSelf());
    auto* room = Zerezore3V::Environment3D::Instance();
    room->OnEnvironmentEvent.Invoke(EnvironmentEventType::InteractItem, false);
    room->OnEnvironmentEvent.Invoke(EnvironmentEventType::PlayMusic, true);
    EXPECT_FALSE(tour->step3Block->activeSelf());
    Step(400, 0.02f);
    EXPECT_EQ(tour->CurrentStep(), 3) << "waits for an item taken";
    room->OnEnvironmentEvent.Invoke(EnvironmentEventType::InteractItem, true);
    EXPECT_TRUE(tour->step3Block->activeSelf());
    ASSERT_TRUE(Reach(5));

    Press(tour->step5ShopButton);
    ASSERT_TRUE(RunUntil([&] { return tour->step5ShopPanel->activeSelf(); }, 100, 0.02f));
    Press(tour->step5ClosePanel);
    ASSERT_TRUE(Reach(6));

    Press(tour->step6InventoryButton);
    Step(20, 0.02f);
    EXPECT_NEAR(tour->step6InventoryPanelRect->anchoredPosition().y, Zerezore3VTutorial::kInventoryShownY, 0.01f);
    EXPECT_TRUE(tour->step6DropPanel->activeSelf());
    const Vector3 home = tour->step6InventoryContentPanel->GetChild(0)->position();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Drop(false);
        Step();
        EXPECT_EQ(tour->step6ItemInInventory->position(), home) << attempt;
        EXPECT_TRUE(tour->step6TextItem->activeSelf());
        EXPECT_EQ(tour->CurrentStep(), 6);
    }
    Drop(true);
    ASSERT_TRUE(Reach(7));
    EXPECT_TRUE(tour->step6Item->activeSelf());
    EXPECT_NEAR(tour->step6InventoryPanelRect->anchoredPosition().y, Zerezore3VTutorial::kInventoryHiddenY, 0.01f);
    EXPECT_FALSE(Controller()->enabled());

    tour->Step7RemoveItem();
    EXPECT_EQ(tour->CurrentStep(), 7) << "the close control shows only after the remove button";
    Press(tour->step7RemoveItemButton);
    tour->Step7RemoveItem();
    EXPECT_FALSE(tour->step6Item->activeSelf());
    EXPECT_EQ(tour->CurrentStep(), 4);

    Press(tour->step4QuestButton);
    EXPECT_TRUE(tour->dailyQuests->gameObject()->activeSelf());
    Step(30, 0.02f);
    EXPECT_TRUE(tour->step4FingerClose->gameObject()->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetString(Zerezore3VTutorial::kPreference), "false");
    Press(tour->dailyQuests->closeBtn);
    ASSERT_TRUE(RunUntil([] { return Active() == "ZereZore3V"; }, 1000, 0.02f));
    EXPECT_EQ(engine::PlayerPrefs::GetString(Zerezore3VTutorial::kPreference), "true");
}

// With a saved cast that holds the selected character, the end opens the room it was left in.
TEST_F(Zerezore3VTutorialTest, TheEndOpensTheRoomTheSelectedCharacterWasLeftIn) {
    Open();
    using Cast = Zerezore3V::CharacterInstantiate::MemorizeCharacters;
    Quor::Services::WriteJson(Cast{CharacterType::Pira, {{CharacterType::Pira, SceneName::Zerezore3VClassRoom}}},
                              Zerezore3V::CharacterInstantiate::kFile, Zerezore3V::CharacterInstantiate::kFolder);
    PlayWalkAndView();
    Press(tour->step3BubbleQuestButton);
    Zerezore3V::Environment3D::Instance()->OnEnvironmentEvent.Invoke(EnvironmentEventType::InteractItem, true);
    ASSERT_TRUE(Reach(5));
    Press(tour->step5ShopButton);
    ASSERT_TRUE(RunUntil([&] { return tour->step5ShopPanel->activeSelf(); }, 100, 0.02f));
    Press(tour->step5ClosePanel);
    ASSERT_TRUE(Reach(6));
    Press(tour->step6InventoryButton);
    Step(20, 0.02f);
    Drop(true);
    ASSERT_TRUE(Reach(7));
    Press(tour->step7RemoveItemButton);
    tour->Step7RemoveItem();
    Press(tour->step4QuestButton);
    Step(30, 0.02f);
    tour->Step4End();
    ASSERT_TRUE(RunUntil([] { return Active() == "Zerezore3VClassRoom"; }, 1000, 0.02f));
}

} // namespace
