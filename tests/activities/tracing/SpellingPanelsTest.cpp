// The easy spelling scene's buttons and panels, pressed through the engine's
// input: the start button before and once the game is ready, the start text,
// the settings panel's object-mode switch both ways and the popup's delayed
// next word.
#include "tests/activities/tracing/SpellingFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using spelling_testing::EasySpellingGameUIController;
using spelling_testing::SpellingFixture;
using spelling_testing::State;

using SpellingPanelsTest = SpellingFixture;

engine::GameObject& Named(engine::GameObject* under, const std::string& name) {
    engine::Transform* found = under->transform()->Find(name);
    EXPECT_TRUE(found) << name;
    return *found->gameObject();
}

// Pressed while the introduction still plays, the start button only logs and
// leaves the panel up; in "ready" it hides the panel and builds the first word.
TEST_F(SpellingPanelsTest, TheStartButtonWaitsForTheGameToBeReady) {
    OneDeck(Word("cat", "0") + "," + Word("dog", "0"),
            R"(,"introduction_voice_uri":")" + Media("long-intro.wav") + "\"");
    OpenActivity();
    ASSERT_TRUE(Await([] { return Found() && Manager().testSpr.size() == 2u; }));
    Ui().ShowInitPanel(true);
    Ui().ShowStartBTN(false);
    EXPECT_EQ(Ui().StartPanelText->text(), "Prepairing . .");
    EXPECT_TRUE(Ui().StartPanelAnimation->GetBool(EasySpellingGameUIController::kPanelShow));
    testing_support::LogCapture log;
    engine::GameObject& start = Named(Ui().InitPanel.get(), "StartButton");
    Tap(start);
    EXPECT_TRUE(log.Contains("Game is loading"));
    EXPECT_EQ(Manager().state, State::none);
    EXPECT_TRUE(Ui().InitPanel->activeSelf());

    Ui().ShowStartBTN(true);
    EXPECT_EQ(Ui().StartPanelText->text(), "READY");
    EXPECT_TRUE(Ui().StartPanelAnimation->GetBool(EasySpellingGameUIController::kPanelReady));
    Manager().ChangeState(State::ready);
    log.Clear();
    Tap(start);
    EXPECT_FALSE(log.Contains("Game is loading"));
    EXPECT_FALSE(Ui().InitPanel->activeSelf());
    EXPECT_EQ(Manager().state, State::waiting_input);
    AwaitWord(3);
}

// The settings button opens its panel; the object-mode switch shows the
// object-input panel with "Object Mode" and hides it again with "Touch Mode".
TEST_F(SpellingPanelsTest, TheObjectModeSwitchNamesTheModeBothWays) {
    OneDeck(Word("cat", "0"));
    OpenActivity();
    AwaitWord(3);
    engine::GameObject* root = Ui().gameObject();
    EXPECT_EQ(Ui().SettingInputDisplay->text(), "Touch Mode");
    Tap(Named(root, "SettingButton"));
    ASSERT_TRUE(Ui().SettingPanel->activeSelf());
    engine::GameObject& mode = Named(Ui().SettingPanel.get(), "ObjectModeButton");
    Tap(mode);
    EXPECT_TRUE(Ui().ObjectInputHelperUI->activeSelf());
    EXPECT_EQ(Ui().SettingInputDisplay->text(), "Object Mode");
    Tap(mode);
    EXPECT_FALSE(Ui().ObjectInputHelperUI->activeSelf());
    EXPECT_EQ(Ui().SettingInputDisplay->text(), "Touch Mode");
    Tap(Named(root, "SettingButton"));
    EXPECT_FALSE(Ui().SettingPanel->activeSelf());
}

// The popup's next button moves to the next word 2 s later, not before.
TEST_F(SpellingPanelsTest, ThePopupsNextButtonMovesOnAfterTwoSeconds) {
    OneDeck(Word("cat", "0") + "," + Word("dog", "0"));
    OpenActivity();
    AwaitWord(3);
    Ui().ShowPopup(true);
    ASSERT_TRUE(Ui().PopupPanel->activeSelf());
    Tap(Named(Ui().PopupPanel.get(), "NextButton"));
    Wait(1.9f);
    EXPECT_EQ(Manager().currenrCardIndex, 0);
    Wait(0.2f);
    EXPECT_EQ(Manager().currenrCardIndex, 1);
}

} // namespace
