/*
 * Checks the playroom's database, its alert panel and the lookup of a character's saved room, all
 * on engine objects built in code. The database tests run against a local server that answers the
 * upload route, while the alert tests wire a panel by hand and then slide it in and out. Uploads
 * and slides finish some frames after the call that starts them, so the tests run frames with Step
 * or Await before they read results.
 */
#include "playroom/room/CharacterInstantiate.h"
#include "playroom/room/PlayRoomAlertPanel.h"
#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/SavedPlayroom.h"
#include "seams/playroom/CharacterType.h"

#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using PlayRoom::PlayRoomAlertPanel;
using PlayRoom::PlayRoomDataBase;
using PanelType = PlayRoom::PlayRoomAlertPanel::PanelType;

class PlayRoomServicesTest : public backend_testing::RequestFixture {
protected:
    // Registered before any test body runs, so a change to the child's game data finds an answer
    // waiting for its upload.
    PlayRoomServicesTest() { server.On("POST", "/api/childgamedata", testing_support::Reply(200, "")); }
};

TEST_F(PlayRoomServicesTest, AChosenBackgroundIsWrittenAndUploadedBeforeOthersHearOfIt) {
    Net();
    auto* database = engine::GameObject::Create("DataBase")->AddComponent<PlayRoomDataBase>();
    EXPECT_EQ(database->CurrentBackgroundSlot(), 0);
    std::optional<int> seen;
    // The listener reads the slot from the database and ignores its argument, so it records the
    // state other listeners would find. If it never ran, the optional would stay empty and the
    // comparison with 2 would fail as well.
    database->backgroundUpdate.Add(database, [&](std::int32_t) { seen = database->CurrentBackgroundSlot(); });
    database->backgroundUpdate.Invoke(2);
    EXPECT_EQ(seen, 2) << "the slot is in use before the background changes";
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->currentBgSelect, 2);
    // The upload arrives some time after Invoke returns. The assertion ends the test if none
    // comes, because front() below needs a non-empty list.
    ASSERT_TRUE(Await([&] { return !backend_testing::RequestsOn(server, "/api/childgamedata").empty(); }));
    const auto upload = backend_testing::RequestsOn(server, "/api/childgamedata").front();
    EXPECT_EQ(upload.method, "POST");
    // Only this fragment of the body is matched, so other fields can be added to the upload
    // without touching the test.
    EXPECT_NE(upload.body.find(R"("currentBgSelect":2)"), std::string::npos) << upload.body;
}

TEST_F(PlayRoomServicesTest, ItemIconsComeFromTheAtlasByCode) {
    auto* database = engine::GameObject::Create("DataBase")->AddComponent<PlayRoomDataBase>();
    EXPECT_EQ(database->GetSpriteItem("CAR"), nullptr) << "no atlas";
    database->shopItemAtlas = std::make_shared<engine::SpriteAtlas>();
    // The sprite spans the whole 4 by 4 texture. The lookup goes by the name given on the next
    // line.
    auto car = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    car->name("CAR");
    database->shopItemAtlas->Add(car);
    ASSERT_NE(database->GetSpriteItem("CAR"), nullptr);
    // Capturing starts after the lookups above, so the warning can only come from the DRUM lookup.
    testing_support::LogCapture log;
    EXPECT_EQ(database->GetSpriteItem("DRUM"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Missing key sprite [DRUM]"));
}

// The alert as its scene sets it up: the dimmer, the sliding body with the two contents, the buttons.
class AlertTest : public testing_support::EngineFixture {
protected:
    AlertTest() {
        panel = engine::GameObject::Create("Alert")->AddComponent<PlayRoomAlertPanel>();
        const auto make = [](const char* name, engine::Transform* parent) {
            engine::GameObject* made = engine::GameObject::Create(name);
            made->transform()->SetParent(parent, false);
            return made;
        };
        panel->bgPanelImg = make("Dimmer", panel->transform())->AddComponent<engine::Image>();
        panel->mainObj = make("Body", panel->transform());
        panel->itemFullObj = make("Full", panel->mainObj->transform());
        panel->itemRemoveObj = make("Remove", panel->mainObj->transform());
        panel->showPosition = make("Shown", panel->transform())->transform();
        panel->showPosition->localPosition({0.0f, 40.0f, 0.0f});
        // The loop walks over the addresses of the panel's fields, so each new button is stored in
        // the panel itself. Looping over the pointers by value would leave the fields unset.
        for (auto* button : {&panel->okBtn, &panel->confirmBtn, &panel->cancelBtn})
            *button = make("Button", panel->transform())->AddComponent<engine::Button>();
        // The first frame comes after all the wiring, so the panel starts with its references in
        // place and the body at its hidden height.
        Step();
    }
    // The body and the shown position share the panel as parent, so their local heights can be
    // compared directly.
    float BodyY() const { return panel->mainObj->transform()->localPosition().y; }

    PlayRoomAlertPanel* panel = nullptr;
};

TEST_F(AlertTest, TheItemFullAlertSlidesInAndItsOkClosesIt) {
    EXPECT_EQ(BodyY(), panel->mainHidePosition);
    std::vector<bool> answers;
    panel->ShowPanel(PanelType::ItemFull, [&](bool ok) { answers.push_back(ok); });
    // Showing the alert a second time must replace the button's listener. If listeners piled up,
    // the count below would be 2 and one click would give two answers.
    panel->ShowPanel(PanelType::ItemFull, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(panel->okBtn->onClick().GetListenerCount(), 1);
    EXPECT_FALSE(panel->confirmBtn->gameObject()->activeSelf());
    // At 0.02 s a frame, 0.15 s takes 8 frames. Ten frames therefore complete the slide but not
    // the fade after it, which needs the second ten.
    Step(10); // the body's 0.15 s slide, then the dimmer's 0.15 s fade
    EXPECT_EQ(BodyY(), 40.0f);
    Step(10);
    EXPECT_EQ(panel->bgPanelImg->color(), panel->bgPanelImgColor) << "the dimmer follows the body";
    panel->okBtn->onClick().Invoke();
    EXPECT_EQ(answers, std::vector<bool>{true});
    Step(10);
    EXPECT_FALSE(panel->mainObj->activeSelf());
    EXPECT_FALSE(panel->bgPanelImg->gameObject()->activeSelf());
}

TEST_F(AlertTest, OkWithoutACallbackClosesTheAlert) {
    panel->ShowPanel(PanelType::ItemFull, {});
    Step(10);
    panel->okBtn->onClick().Invoke();
    Step(10);
    EXPECT_FALSE(panel->mainObj->activeSelf());
}

// A new slide starts where the running one left the body and replaces it.
TEST_F(AlertTest, AFadeReplacesTheRunningOne) {
    panel->FadeMain(true, {});
    // Three frames are 0.06 s of the 0.15 s slide. The two assertions below make sure the body is
    // strictly between its ends, without which the later comparison would prove nothing.
    Step(3);
    const float midway = BodyY();
    ASSERT_GT(midway, panel->mainHidePosition);
    ASSERT_LT(midway, 40.0f);
    int ends = 0;
    panel->FadeMain(false, [&] { ++ends; });
    // One frame into the new slide the body must already be below the midway height, which shows
    // that the upward slide no longer moves it.
    Step();
    EXPECT_LT(BodyY(), midway);
    Step(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(BodyY(), panel->mainHidePosition);
}

TEST_F(AlertTest, AnUnknownKindIsLogged) {
    testing_support::LogCapture log;
    panel->ShowPanel(static_cast<PanelType>(7), {});
    EXPECT_TRUE(log.Contains("Please setting a new Panel type"));
    // An unknown kind is logged, yet the dimmer still comes up.
    EXPECT_TRUE(panel->bgPanelImg->gameObject()->activeSelf());
}

// The home's playroom entry: the room of the saved cast's entry for the character, else the playroom.
TEST_F(PlayRoomServicesTest, TheSavedRoomOfACharacter) {
    using Zerezore3V::CharacterInstantiate;
    EXPECT_EQ(Zerezore3V::SavedPlayroom::Scene(CharacterType::Pira), SceneName::ZereZore3V) << "no saved cast";
    CharacterInstantiate::MemorizeCharacters cast{
        .selected = CharacterType::Pira,
        .infos = {{.type = CharacterType::Pira, .scene = SceneName::Zerezore3VClassRoom},
                  {.type = CharacterType::Dovo, .scene = SceneName::ZereZore3V}}};
    // Written under the cast's own file and folder constants, so the lookup below finds it where
    // the room would have saved it.
    Quor::Services::WriteJson(cast, CharacterInstantiate::kFile, CharacterInstantiate::kFolder);
    Step();
    EXPECT_EQ(Zerezore3V::SavedPlayroom::Scene(CharacterType::Pira), SceneName::Zerezore3VClassRoom);
    EXPECT_EQ(Zerezore3V::SavedPlayroom::Scene(CharacterType::Ombly), SceneName::ZereZore3V) << "no entry";
}

} // namespace
