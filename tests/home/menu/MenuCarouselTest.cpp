/*
 * Builds the whole menu screen in code and drives it with simulated pointer input and direct
 * calls. A selection in the scroll view updates the menu's remembered index and sets the pivot
 * turning, while the guide standing on it faces the way it runs until the pivot stops. A tap on
 * the middle card asks for a scene change. The remembered index and the entry list are static, so
 * they have to be set before the screen is opened and they outlive a scene change.
 */
#include "home/menu/CharacterControl.h"
#include "home/menu/CharacterMove.h"
#include "home/menu/MenuControl.h"
#include "home/menu/ScrollView.h"
#include "home/menu/Station.h"

#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using MenuFancy::CellItem;
using MenuFancy::MenuControl;

// Makes an object with a RectTransform of the given size; a null parent leaves it at the root. The
// parent is set without keeping the world pose, so the new rectangle takes its place relative to
// the parent.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* rt = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name)->transform());
    if (parent) rt->SetParent(parent, false);
    rt->sizeDelta(size);
    return rt;
}

// Stands in for the card's "scroll" animation: a card sits across the view by
// its place on the curve and leans away from the middle.
class CurvePose : public engine::MonoBehaviour {
protected:
    // A position of 0.5 is the middle: no shift and no lean. At 0.75 the offset is 0.25, which
    // puts the card 250 units to the right and leans it by -25 degrees.
    void Update() override {
        const float offset = GetComponent<CellItem>()->currentPosition - 0.5f;
        transform()->localPosition({offset * 1000.0f, 0.0f, 0.0f});
        transform()->localEulerAngles({0.0f, 0.0f, offset * -100.0f});
    }
};

// Builds the card that the scroll view clones. Image and Button sit on the root, so a tap anywhere
// on the 180 x 300 card can reach the button.
engine::GameObject* BuildCard() {
    engine::RectTransform* root = Rect("Card", nullptr, {180, 300});
    root->gameObject()->AddComponent<engine::Image>();
    auto* card = root->gameObject()->AddComponent<CellItem>();
    card->button = root->gameObject()->AddComponent<engine::Button>();
    for (const char* name : {"StationA", "StationB"}) {
        auto* station = Rect(name, root, {180, 300})->gameObject()->AddComponent<Station>();
        station->title = Rect("Title", station->transform(), {180, 40})->gameObject()->AddComponent<engine::Text>();
        // Both stations start hidden, so a card shows none until it is given an entry and picks
        // one as its current station.
        station->gameObject()->SetActive(false);
        card->stations.emplace_back(station);
    }
    root->gameObject()->AddComponent<CurvePose>();
    return root->gameObject();
}

engine::GameObject* BuildGuide() {
    auto* model = engine::GameObject::Create("Dovo");
    model->AddComponent<MenuFancy::CharacterAnimation>();
    return model;
}

HomeMenuData Entry(const std::string& json) { return engine::JsonUtility::FromJson<HomeMenuData>(json).value(); }

// The menu screen on a 1000 x 600 screen: the carousel over the whole canvas,
// the guide (Dovo) on its pivot, and the scene switch behind the cards.
class MenuCarouselTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    // Prepares the static state that the screen reads: profile, guide model and four entries. Only
    // the second entry has type 2; the tests rely on this order, so index 0 is the lab and index 1
    // the game.
    MenuCarouselTest() {
        engine::Screen::SetResolution(1000, 600);
        auto profile = std::make_shared<ChildrenProfile>();
        profile->guideTour = 1;
        LocalDataPlayer::ChildrenProfile(profile);
        // Open creates the guide's control without giving it a model, so the model has to be
        // registered under this path beforehand.
        engine::ObjectTemplate::Register("GamePrefabs/NewHomeWorld/Dovo", &BuildGuide);
        MenuControl::HomeMenuDatas = {
            Entry(R"({"_id":"lab","type":4,"data":{"name":"key_lab","type":2}})"),
            Entry(R"({"_id":"game","type":2,"data":{"type":0,"game_id":"g"}})"),
            Entry(R"({"_id":"video","type":4,"data":{"name":"key_video","type":3}})"),
            Entry(R"({"_id":"chat","type":4,"data":{"name":"key_chat","type":1}})"),
        };
    }

    // Builds and wires the screen in the running scene. The view, pivot and guide are linked
    // before the menu is created and before the first frame runs, so no component wakes up to a
    // half-wired screen. It can be called again after a scene change and then replaces the
    // pointers below.
    void Open() {
        engine::RectTransform* canvasRect = Rect("Canvas", nullptr, {1000, 600});
        canvasRect->gameObject()->AddComponent<engine::Canvas>();
        canvasRect->gameObject()->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        engine::RectTransform* area = Rect("Carousel", canvasRect, {1000, 600});
        area->gameObject()->AddComponent<engine::Graphic>();
        scroller = area->gameObject()->AddComponent<engine::curved::Scroller>();
        view = area->gameObject()->AddComponent<MenuFancy::ScrollView>();
        view->scroller = scroller;
        view->cellPrefab = engine::ObjectTemplate("Card", &BuildCard);

        pivot = engine::GameObject::Create("Pivot")->AddComponent<MenuFancy::CharacterMove>();
        pivot->speed = 20.0f;
        pivot->scrollView = view;
        guide = engine::GameObject::Create("Guide")->AddComponent<MenuFancy::CharacterControl>();
        guide->transform()->SetParent(pivot->transform(), false);
        pivot->character = guide;
        view->characterMove = pivot;

        menu = engine::GameObject::Create("Menu")->AddComponent<MenuControl>();
        menu->scrollView = view;
        Step(30);  // the carousel settles on the entry
    }

    int32_t Selected() const { return view->Context().SelectedIndex; }
    // Finds the card that shows an entry. Pooled cards can be hidden while still holding an index,
    // so visibility is checked too; the result is null when the entry is out of view.
    CellItem* Card(int32_t index) const {
        for (const auto& card : view->Pool())
            if (card->IsVisible() && card->Index() == index) return card.get();
        return nullptr;
    }
    float GuideTurn() const { return guide->target->transform()->localEulerAngles().y; }
    float PivotZ() const { return pivot->transform()->eulerAngles().z; }

    // Moves the pointer and runs a frame, so the event system sees the new place before a button
    // changes.
    void Pointer(engine::Vector2 p) {
        engine::Input::SetMousePosition({p.x, p.y, 0});
        Step();
    }
    // Press and release fall on separate frames; within a single frame the event system could miss
    // the click.
    void Tap(engine::Vector2 p) {
        Pointer(p);
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        Step();
    }
    // Moves in equal parts with a frame for each, ending exactly on the target. From x 900 to 200
    // in 7 steps the pointer passes 800, 700 and so on down to 200. The cast keeps the fraction
    // from being cut to 0 by integer division.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        Pointer(from);
        engine::Input::PressMouseButton(0);
        Step();
        for (int i = 1; i <= steps; ++i) Pointer(from + (to - from) * (static_cast<float>(i) / steps));
        engine::Input::ReleaseMouseButton(0);
        Step();
    }

    // Null until Open has run. A scene change leaves these pointing at the old screen, so they
    // must not be used again before the next Open.
    engine::curved::Scroller* scroller = nullptr;
    MenuFancy::ScrollView* view = nullptr;
    MenuFancy::CharacterMove* pivot = nullptr;
    MenuFancy::CharacterControl* guide = nullptr;
    MenuControl* menu = nullptr;
};

TEST_F(MenuCarouselTest, OpensOnTheRememberedEntryOrTheFirstWhenTheListShrank) {
    MenuControl::currentIndex = 2;
    Open();
    EXPECT_EQ(Selected(), 2);
    ASSERT_NE(Card(2), nullptr);
    // Stations alternate with the card's index.
    EXPECT_EQ(Card(2)->currentStation->name(), "StationA");
    EXPECT_EQ(Card(2)->currentStation->title->text(), "key_video");
    ASSERT_NE(Card(3), nullptr);
    EXPECT_EQ(Card(3)->currentStation->name(), "StationB");

    // Back from the menu with fewer entries than the remembered index.
    MenuControl::HomeMenuDatas.resize(2);
    // Loading another scene clears away the first screen, so the second Open does not add a second
    // canvas and event system beside it.
    manager->LoadScene(SceneName::Dictionary);
    ASSERT_TRUE(Await([this] { return !manager->IsLoading(); }));
    Open();
    // Index 2 does not exist in a list of two, so the menu falls back to 0 and writes that back to
    // the remembered index.
    EXPECT_EQ(MenuControl::currentIndex, 0);
    EXPECT_EQ(Selected(), 0);

    // With two entries, -1 and 2 lie outside the list and 0 is already selected; none of them may
    // change the selection.
    for (int32_t ignored : {-1, 2, 0}) {
        view->SelectCell(ignored);
        EXPECT_EQ(Selected(), 0) << ignored;
    }
}

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves away from zero
// would give 3 for 2.5 and fail here.
TEST_F(MenuCarouselTest, ScrollPositionsRoundHalvesToEven) {
    Open();
    const std::vector<std::pair<float, int32_t>> cases = {{2.5f, 2}, {3.5f, 4}, {1.5f, 2}, {0.5f, 0},
                                                          {2.49f, 2}, {2.51f, 3}};
    for (const auto& [position, rounded] : cases) {
        view->OnValueChanged(position);
        EXPECT_EQ(view->positionIndex, rounded) << position;
    }
}

TEST_F(MenuCarouselTest, TappingTheMiddleCardGoesToItsDestination) {
    Open();
    // The game entry in the middle is not a director entry: nothing happens.
    const SceneName before = manager->CurrentScene();
    view->SelectCell(1);
    // The scroll has to come to rest first, or the tap at the centre of the screen could hit
    // another card.
    Step(30);
    Tap({500, 300});
    Step(5);
    EXPECT_EQ(manager->CurrentScene(), before);
    EXPECT_EQ(MenuControl::currentIndex, 1);

    // A side card comes to the middle when tapped through the context, then
    // its tap goes through the game director.
    Card(0)->Context()->OnCellClicked(0);
    Step(30);
    Tap({500, 300});
    Step();
    // The first entry carries data type 2, which leads to the speech lab.
    EXPECT_EQ(manager->CurrentScene(), SceneName::SpeechLab);
    EXPECT_EQ(MenuControl::currentIndex, 0);
}

TEST_F(MenuCarouselTest, TheGuideTurnsToTheNewMiddleCardAndStops) {
    Open();
    EXPECT_FALSE(pivot->isTween);
    // A drag of most of the view's width brings the next card to the middle;
    // the pivot, leaning after the first card, runs left.
    Drag({900, 550}, {200, 550}, 7);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(MenuControl::currentIndex, 1);
    EXPECT_TRUE(pivot->isTween);
    // Angles are reported from 0 to 360, so 300 is a turn of -60 degrees, the pose for running
    // left; 60 is the one for running right.
    EXPECT_NEAR(GuideTurn(), 300.0f, 1e-3f);
    ASSERT_TRUE(RunUntil([this] { return !pivot->isTween; }));
    // The guide faces forward again on the frame after the pivot has stopped, hence one more step.
    Step();
    EXPECT_NEAR(GuideTurn(), 0.0f, 1e-3f);

    // Standing straight tells no side: a warning, and it runs left.
    pivot->transform()->eulerAngles({0.0f, 0.0f, 0.0f});
    // Cleared so that the warning found below must come from this selection.
    log.Clear();
    view->SelectNextCell();
    EXPECT_TRUE(log.Contains("Error direction angles : 0"));
    EXPECT_NEAR(GuideTurn(), 300.0f, 1e-3f);
    ASSERT_TRUE(RunUntil([this] { return !pivot->isTween; }));

    // Leaning far round, it runs right to the next card, turning at its speed.
    pivot->transform()->eulerAngles({0.0f, 0.0f, 200.0f});
    view->SelectNextCell();
    EXPECT_EQ(Selected(), 3);
    EXPECT_NEAR(GuideTurn(), 60.0f, 1e-3f);
    Step(50);  // one second
    // At a speed of 20 degrees a second the pivot goes from 200 to 220 in 50 frames.
    EXPECT_NEAR(PivotZ(), 220.0f, 0.5f);
    ASSERT_TRUE(RunUntil([this] { return !pivot->isTween; }));
    Step();
    EXPECT_NEAR(GuideTurn(), 0.0f, 1e-3f);
    // Only sideways runs have a turn angle, so a vertical direction is rejected with an exception.
    EXPECT_THROW(guide->Run(engine::curved::MovementDirection::Up), std::out_of_range);
}

} // namespace
