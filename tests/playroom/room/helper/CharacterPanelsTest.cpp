#include "playroom/room/helper/CharacterShortHelper.h"
#include "playroom/room/helper/Character_Helper.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UiBuild.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "tests/playroom/room/BuiltRoom.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace room_tests {
namespace {

using Zerezore3V::Character_Helper;
using Zerezore3V::CharacterBehaviour;
using Zerezore3V::CharacterShortHelper;
using Zerezore3V::InterfaceControl;
using NeedType = Zerezore3V::CharacterDailyLife::NeedType;

const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const std::vector<NeedType> kNeeds{NeedType::Bladder, NeedType::Hunger, NeedType::Energy, NeedType::Fun,
                                   NeedType::Hygiene};

// The built room with the display over it, its need panel and character card as the display
// builds them; the characters' needs are told by hand (their own models are stopped).
class CharacterPanelsTest : public BuiltRoom {
protected:
    CharacterPanelsTest() {
        engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
        engine::GameObject::Create("PlayRoomSoundManager")->AddComponent<PlayRoom::PlayRoomSoundManager>()->isInit =
            true;
        hud = InterfaceControl::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 3)->transform());
        panel = hud->characterNeedPanel.get();
        card = panel->characterInfo.get();
        for (CharacterBehaviour* character : controller->GetComponentsInChildren<CharacterBehaviour>())
            if (character->dailyLife) character->dailyLife->enabled(false);
        Step(5);
    }

    // The selected character's need model tells these percents in need order.
    void Tell(const std::vector<float>& percents) const {
        controller->SelectedCharacter()->dailyLife->OnNeedProgress.Invoke(kNeeds, percents);
    }
    engine::RectTransform* Outline() const { return panel->outlinePanel.get(); }
    void OpenOn(NeedType need = NeedType::Hunger, float duration = -1.0f) const {
        hud->ShowHideNeedPanel(true, need, duration);
    }
    // The pointer held down at the screen point for one frame, then let go.
    void PressAt(engine::Vector2 at) {
        engine::Input::SetMousePosition({at.x, at.y, 0.0f});
        engine::Input::PressMouseButton(0);
        Step(1);
        engine::Input::ReleaseMouseButton(0);
        Step(1);
    }
    engine::Vector2 InsidePanel() const {
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, Outline()->position());
    }
    bool IsOpen() const { return Outline()->gameObject()->activeSelf(); }

    InterfaceControl* hud = nullptr;
    Character_Helper* panel = nullptr;
    CharacterShortHelper* card = nullptr;
};

// The card shows the first two needs below the alert threshold (or the first needs after them),
// each in red below 40 and green from 40 on, with its name.
TEST_F(CharacterPanelsTest, TheCardShowsTheTwoMostUrgentNeeds) {
    struct Case {
        std::vector<float> percents;
        const char* first;
        const char* second;
        engine::Color firstColour;
        engine::Color secondColour;
    };
    const std::vector<Case> cases{
        {{80, 30, 20, 90, 50}, "Hunger", "Energy", kRed, kRed},
        {{30, 50, 60, 70, 80}, "Bladder", "Hunger", kRed, kGreen},
        {{50, 60, 70, 80, 90}, "Bladder", "Hunger", kGreen, kGreen},
        {{40, 39.9f, 100, 100, 100}, "Hunger", "Bladder", kRed, kGreen},
    };
    card->Show();
    for (const Case& c : cases) {
        Tell(c.percents);
        EXPECT_EQ(card->progressTexts[0]->text(), c.first) << c.percents[0];
        EXPECT_EQ(card->progressTexts[1]->text(), c.second) << c.percents[0];
        EXPECT_EQ(card->progressImages[0]->color(), c.firstColour) << c.first;
        EXPECT_EQ(card->progressImages[1]->color(), c.secondColour) << c.second;
    }
    // Arrays of different lengths are not shown.
    controller->SelectedCharacter()->dailyLife->OnNeedProgress.Invoke(kNeeds, {10, 10});
    EXPECT_EQ(card->progressTexts[0]->text(), "Hunger");
}

// The panel that showed last gets the selected character's needs: the card stops hearing them
// once the need panel opens, and the gauges fill by percent in their alert colour.
TEST_F(CharacterPanelsTest, ThePanelShownLastHearsTheNeeds) {
    card->Show();
    OpenOn();
    Tell({80, 30, 40, 90, 50});
    EXPECT_EQ(card->progressTexts[0]->text(), "");
    EXPECT_FLOAT_EQ(panel->progressBars[1]->fillAmount(), 0.3f);
    EXPECT_EQ(panel->progressBars[1]->color(), kRed);
    EXPECT_EQ(panel->progressBars[2]->color(), kGreen);
    EXPECT_EQ(panel->activeDailyLife.get(), controller->SelectedCharacter()->dailyLife.get());
    EXPECT_TRUE(panel->statusPanel->activeSelf());
    // The status part is not shown for the robot.
    Zerezore3V::GameControllerSeam::SelectedCharacterType = CharacterType::Robot;
    OpenOn();
    EXPECT_FALSE(panel->statusPanel->activeSelf());
}

// The left button shows unless the selected character is the first of the room's characters, the
// right one unless it is the last; a step is refused while the character communicates.
TEST_F(CharacterPanelsTest, TheStepButtonsHideAtTheEnds) {
    ASSERT_GE(panel->characters.size(), 2u);
    CharacterBehaviour* first = panel->characters.front().get();
    CharacterBehaviour* last = panel->characters.back().get();
    controller->SelectedCharacter(first);
    Step(1);
    EXPECT_FALSE(panel->leftButton->gameObject()->activeSelf());
    EXPECT_TRUE(panel->rightButton->gameObject()->activeSelf());
    controller->SelectedCharacter(last);
    Step(1);
    EXPECT_TRUE(panel->leftButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->rightButton->gameObject()->activeSelf());

    last->Mode(CharacterBehaviour::ActivityMode::Communicate);
    panel->leftButton->onClick().Invoke();
    EXPECT_EQ(controller->SelectedCharacter(), last);
    last->Mode(CharacterBehaviour::ActivityMode::Normal);
    panel->leftButton->onClick().Invoke();
    EXPECT_EQ(controller->SelectedCharacter(), panel->characters[panel->characters.size() - 2].get());
}

// A press outside the open panel closes it, but not during its first half second, not during a
// slide, and not on the panel itself.
TEST_F(CharacterPanelsTest, APressOutsideClosesThePanelOnlyWhenItMayHide) {
    const engine::Vector2 outside{5.0f, 5.0f};
    const float shownX = 0.5f * Outline()->rect().width + Character_Helper::kMargin;
    // Shown and still there a slide's time later.
    const auto stillShown = [&](const char* when) {
        Step(60);
        EXPECT_TRUE(IsOpen()) << when;
        EXPECT_FLOAT_EQ(Outline()->anchoredPosition().x, shownX) << when;
    };
    Step(30);
    ASSERT_TRUE(panel->canHide) << "half a second after the panel's first frame";
    OpenOn();
    Step(10);
    ASSERT_TRUE(panel->isClick);
    PressAt(outside);
    stillShown("a press during the slide");
    ASSERT_FALSE(panel->isClick);
    PressAt(InsidePanel());
    stillShown("a press on the panel");
    panel->canHide = false;
    PressAt(outside);
    stillShown("a press before the half second");

    panel->canHide = true;
    PressAt(outside);
    Step(60);
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(Outline()->anchoredPosition().x, -0.5f * Outline()->rect().width);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(card->transform())->anchoredPosition().y,
                    Character_Helper::kCardShownY);
}

// The frame of the gauge the panel opens on flashes toward red for the given seconds and ends on
// its default colour; the card slides in and out, and stays out while the character may not be
// disturbed.
TEST_F(CharacterPanelsTest, TheGaugeFrameFlashesForItsSecondsAndTheCardSlides) {
    OpenOn(NeedType::Energy, 1.0f);
    auto* frame = panel->progressBars[2]->transform()->parent()->GetComponent<engine::Image>();
    const auto flashed = [&] {
        const float f = engine::Mathf::PingPong(engine::Time::time(), Character_Helper::kFlashDepth);
        return engine::Color::Lerp(panel->outlineColorDefault, kRed, f);
    };
    Step(20);
    EXPECT_EQ(frame->color(), flashed());
    Step(27);
    EXPECT_EQ(frame->color(), flashed()) << "still within the second";
    Step(5);
    EXPECT_EQ(frame->color(), panel->outlineColorDefault);
    EXPECT_EQ(panel->progressBars[1]->transform()->parent()->GetComponent<engine::Image>()->color(),
              panel->outlineColorDefault);

    auto* rect = static_cast<engine::RectTransform*>(card->transform());
    panel->ShowHideCharacterIcon(true);
    Step(60);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, Character_Helper::kCardShownY);
    controller->SelectedCharacter()->dontDisturb = true;
    panel->ShowHideCharacterIcon(true);
    Step(60);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, Character_Helper::kCardHiddenY);
}

} // namespace
} // namespace room_tests
