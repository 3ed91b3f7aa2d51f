#include "playroom/room/InteractableObject3D.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/ItemProgression.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/UnpickableItem3D.h"
#include "tests/playroom/room/RoomScene.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/utility/HelperExtension.h"
#include "learning/rewards/ResultParticleManage.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Zerezore3V::ItemProgression;

// Bars of Dovo's use of an item, each with its coin badge, in the room.
class ItemProgressionTest : public room_tests::RoomScene {
protected:
    ItemProgressionTest() {
        engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
        engine::GameObject::Create("PlayRoomSoundManager")->AddComponent<PlayRoom::PlayRoomSoundManager>()->isInit =
            true;
    }
    ItemProgression* Bar(std::int32_t reward, SceneName scene = SceneName{0},
                         Zerezore3V::InteractableObject3D* item = nullptr) {
        auto* bar = engine::GameObject::Create("ItemProgression")->AddComponent<ItemProgression>();
        engine::RectTransform* badge = QuorUI::MakeRect("Badge", bar->transform(), {40.0f, 40.0f});
        bar->coinText = QuorUI::MakeRect("Coins", badge, {40.0f, 40.0f})->gameObject()->AddComponent<engine::Text>();
        bar->gameButton =
            QuorUI::MakeRect("Game", bar->transform(), {40.0f, 40.0f})->gameObject()->AddComponent<engine::Button>();
        bar->Show(scene, dovo, Zerezore3V::CharacterDailyLife::NeedType::Fun, 10.0f, {}, item, reward);
        return bar;
    }
    static bool BadgeShown(const ItemProgression& bar) {
        return bar.coinText->transform()->parent()->gameObject()->activeSelf();
    }
    static std::vector<ResultParticleManage*> Panels() {
        return engine::Object::FindObjectsOfType<ResultParticleManage>();
    }
};

// The badge shows the reward until, a second into the use, one coin panel pays it.
TEST_F(ItemProgressionTest, TheRewardIsPaidOneSecondIntoTheUse) {
    ItemProgression* bar = Bar(3);
    EXPECT_TRUE(BadgeShown(*bar));
    EXPECT_EQ(bar->coinText->text(), "x 3");
    Step(48);
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(BadgeShown(*bar));
    Step(4);
    auto panels = Panels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->coinValue, 3);
    EXPECT_FALSE(BadgeShown(*bar));
    EXPECT_TRUE(RunUntil([] { return Panels().empty(); }, 2000)) << "the panel goes once it has shown the coins";
}

// A use stopped within its first second pays nothing; a reward of 0 never shows the badge.
TEST_F(ItemProgressionTest, AUseStoppedEarlyPaysNothingAndNoRewardShowsNoBadge) {
    Bar(3)->Hide();
    Step(100);
    EXPECT_TRUE(Panels().empty());
    EXPECT_FALSE(BadgeShown(*Bar(0)));
}

// The game button selects the bar's character and remembers who sits at the item's stations
// for the scene; with no scene it does nothing.
TEST_F(ItemProgressionTest, TheGameButtonHandsTheSceneTheCharacterAndTheSeatedOnes) {
    auto* bed = engine::GameObject::Create("Bed")->AddComponent<Zerezore3V::UnpickableItem3D>();
    bed->stations.resize(2);
    bed->stations[1].character = zebra;
    controller->SelectedCharacter(zebra);
    Zerezore3V::GameController::ClearStations();
    Bar(0, SceneName{0}, bed)->gameButton->onClick().Invoke();
    EXPECT_EQ(controller->SelectedCharacter(), zebra);
    EXPECT_TRUE(Zerezore3V::GameController::StationCharacters().empty());
    Bar(0, SceneName::ZereZore3V, bed)->gameButton->onClick().Invoke();
    EXPECT_EQ(controller->SelectedCharacter(), dovo);
    EXPECT_EQ(Zerezore3V::GameController::StationCharacters(), std::vector<CharacterType>{CharacterType::Zebra});
}

// Over a station the bar takes the station's x and height and keeps the character's depth.
TEST_F(ItemProgressionTest, TheBarStandsAboveItsStationAtTheCharactersDepth) {
    engine::RectTransform* area = QuorUI::MakeRect("Area", nullptr, {1280.0f, 720.0f});
    auto* bar = QuorUI::MakeRect("Bar", area, {40.0f, 40.0f})->gameObject()->AddComponent<ItemProgression>();
    engine::Transform* station = engine::GameObject::Create("Seat")->transform();
    station->position({1.0f, 0.5f, 5.0f});
    bar->referenceTransform = station;
    bar->Show(SceneName{0}, zebra, Zerezore3V::CharacterDailyLife::NeedType::Fun, 10.0f, {}, nullptr, 0);
    const engine::Vector2 expected = HelperExtension::WorldToAnchorPosition({1.0f, 3.5f, 2.0f}, room->Camera(), area);
    const engine::Vector2 shown = static_cast<engine::RectTransform*>(bar->transform())->anchoredPosition();
    EXPECT_NEAR(shown.x, expected.x, 1e-3f);
    EXPECT_NEAR(shown.y, expected.y, 1e-3f);
    EXPECT_NE(expected, HelperExtension::WorldToAnchorPosition({1.0f, 3.5f, 5.0f}, room->Camera(), area));
}

// An item's use puts the bar of the template on the display: the icon of the item's need, the
// badge of the reward, a fill that follows the use, above the character.
TEST_F(ItemProgressionTest, AnItemsUseShowsTheBarOnTheDisplayWithItsNeedsIcon) {
    Zerezore3V::InterfaceControl* hud =
        Zerezore3V::InterfaceControl::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform());
    auto fun = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    hud->needResources = {{Zerezore3V::CharacterDailyLife::NeedType::Hunger, nullptr},
                          {Zerezore3V::CharacterDailyLife::NeedType::Fun, fun}};
    auto* toy = engine::GameObject::Create("Toy")->AddComponent<Zerezore3V::InteractableObject3D>();
    toy->needData.type = Zerezore3V::CharacterDailyLife::NeedType::Fun;
    toy->progressionDuration = 2.0f;
    toy->Pick(*dovo);
    ItemProgression* bar = toy->ProgressionOf(*dovo);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform()->parent(), hud->transform());
    EXPECT_EQ(bar->iconImage->sprite(), fun);
    EXPECT_TRUE(BadgeShown(*bar));
    EXPECT_EQ(bar->coinText->text(), "x 1") << "no coin setting for the need: one coin";
    EXPECT_EQ(bar->progressImage->fillAmount(), 0.0f);
    Step(50);
    EXPECT_NEAR(bar->progressImage->fillAmount(), 0.5f, 0.02f);
    const engine::Vector2 above = HelperExtension::WorldToAnchorPosition(
        {0.0f, 3.0f, 0.0f}, room->Camera(), static_cast<engine::RectTransform*>(hud->transform()));
    const engine::Vector2 shown = static_cast<engine::RectTransform*>(bar->transform())->anchoredPosition();
    EXPECT_NEAR(shown.x, above.x, 1e-3f);
    EXPECT_NEAR(shown.y, above.y, 1e-3f);
}

} // namespace
