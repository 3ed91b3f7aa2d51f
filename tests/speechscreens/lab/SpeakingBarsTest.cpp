// The speaking game's header bar, mic handle, tag title and phonics-card filters against a
// fake game, the clock stepped.
#include "tests/speechscreens/lab/FakeSpeakingGame.h"

#include "speechscreens/lab/SpeakingScreens.h"
#include "speechscreens/lab/SpeechLabFilter.h"
#include "speechscreens/lab/SpeechLebHeaderBar.h"
#include "speechscreens/lab/SpeechLebMicHandle.h"

#include "tests/support/EngineFixture.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"
#include "seams/school/WexaAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

using lab_testing::FakeSpeakingGame;
using Stage = DicVovodeGame::StageDictGame;

class SpeakingBarsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        game = engine::GameObject::Create("Game")->AddComponent<FakeSpeakingGame>();
        canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0)->transform();
    }

    // A toggle that starts off.
    static engine::Toggle* MakeToggle(const char* name, engine::Transform* parent) {
        auto* toggle = QuorUI::MakeWith<engine::Toggle>(name, parent, QuorUI::At({0.0f, 0.0f}, {60.0f, 60.0f}));
        toggle->SetIsOnWithoutNotify(false);
        return toggle;
    }
    static float Y(engine::Component* part) {
        return static_cast<engine::RectTransform*>(part->transform())->anchoredPosition().y;
    }

    FakeSpeakingGame* game = nullptr;
    engine::Transform* canvas = nullptr;
};

// The bar shows on the main and end stages and hides on the others;
// while the school edition runs an assignment the stages leave it as it is.
TEST_F(SpeakingBarsTest, TheHeaderBarFollowsTheStagesOutsideAnAssignment) {
    game->stageGame = Stage::Main;
    auto* bar =
        QuorUI::MakeRect("Header", canvas, QuorUI::Fill())->gameObject()->AddComponent<SpeechLeb::SpeechLebHeaderBar>();
    Step();
    EXPECT_TRUE(bar->isShow) << "the current stage is taken at the start";
    const std::vector<std::pair<Stage, bool>> stages = {{Stage::Result, false},
                                                        {Stage::Main, true},
                                                        {Stage::Speaking, false},
                                                        {Stage::EndGame, true},
                                                        {Stage::PlayGame, false}};
    for (const auto& [stage, shown] : stages) {
        game->ChangeStage(stage);
        EXPECT_EQ(bar->isShow, shown) << static_cast<int>(stage);
    }
    WEXA::WexaAssignment::assignmentMode = [] { return true; };
    game->ChangeStage(Stage::Main);
    EXPECT_FALSE(bar->isShow);
    WEXA::WexaAssignment::assignmentMode = {};
    game->ChangeStage(Stage::Main);
    EXPECT_TRUE(bar->isShow);
}

// The daily practice's title comes with its calendar; the lab's title is translated and
// leaves the calendar as it is.
TEST_F(SpeakingBarsTest, TheDailyTitleShowsTheCalendar) {
    auto* bar =
        QuorUI::MakeRect("Header", canvas, QuorUI::Fill())->gameObject()->AddComponent<SpeechLeb::SpeechLebHeaderBar>();
    bar->nameText = QuorUI::MakeText("Title", bar->transform(), QuorUI::Fill());
    bar->calendarImage = QuorUI::MakeRect("Calendar", bar->transform(), QuorUI::Fill())->gameObject();
    bar->calendarImage->SetActive(false);
    bar->SetHeadDailyText(false);
    EXPECT_EQ(bar->nameText->text(), StringExtension::Translate("speech_lab_title"));
    EXPECT_FALSE(bar->calendarImage->activeSelf());
    bar->SetHeadDailyText(true);
    EXPECT_EQ(bar->nameText->text(), "Daily practice");
    EXPECT_TRUE(bar->calendarImage->activeSelf());
    bar->SetHeadDailyText(false);
    EXPECT_TRUE(bar->calendarImage->activeSelf());
}

// The tag popup's special filter starts hidden with the pinyin on, and shows its mode and
// level lists only in special mode.
TEST_F(SpeakingBarsTest, TheSpecialFilterShowsItsListsOnlyInSpecialMode) {
    LocalDataPlayer::Pinyin(false);
    auto* filter = QuorUI::MakeRect("Special", canvas, QuorUI::Fill())->gameObject()->AddComponent<SpecialFilter>();
    filter->modeDp = QuorUI::MakeWith<engine::Dropdown>("Mode", canvas, QuorUI::Fill());
    filter->lvDp = QuorUI::MakeWith<engine::Dropdown>("Level", canvas, QuorUI::Fill());
    filter->clonePanel = QuorUI::MakeRect("Clone", canvas, QuorUI::Fill())->gameObject();
    Step();
    EXPECT_FALSE(filter->gameObject()->activeSelf());
    EXPECT_TRUE(LocalDataPlayer::Pinyin());
    for (bool on : {false, true}) {
        filter->ActiveSpecialMode(on);
        EXPECT_EQ(filter->modeDp->gameObject()->activeSelf(), on);
        EXPECT_EQ(filter->lvDp->gameObject()->activeSelf(), on);
        EXPECT_EQ(filter->clonePanel->activeSelf(), on);
    }
}

// An empty tag shows the translated "random" text; the school edition hides the title.
TEST_F(SpeakingBarsTest, AnEmptyTagShowsTheRandomText) {
    auto* panel =
        QuorUI::MakeRect("TagBar", canvas, QuorUI::Fill())->gameObject()->AddComponent<SpeechLeb::SpeechLebGamePanel>();
    panel->tagText = QuorUI::MakeText("Tag", panel->transform(), QuorUI::Fill());
    panel->symbolObject = QuorUI::MakeRect("Symbol", panel->transform(), QuorUI::Fill())->gameObject();
    panel->SetTag("");
    EXPECT_EQ(panel->tagText->text(), StringExtension::Translate("tag_random_translate"));
    panel->SetTag("Animals");
    EXPECT_EQ(panel->tagText->text(), "Animals");
    EXPECT_TRUE(panel->symbolObject->activeSelf());
    LocalDataPlayer::ActiveWexa(true);
    panel->SetTag("Animals");
    EXPECT_FALSE(panel->symbolObject->activeSelf());
    EXPECT_FALSE(panel->tagText->gameObject()->activeSelf());
}

// After a reset two calls to show slide the buttons up once, taking no touches while they
// move; a button that is not active is put down at once, without a slide.
TEST_F(SpeakingBarsTest, TwoShowsSlideTheButtonsOnceAndAnInactiveButtonJumps) {
    auto* handle = QuorUI::MakeRect("MicHandle", canvas, QuorUI::Fill())
                       ->gameObject()
                       ->AddComponent<SpeechLeb::SpeechLebMicHandle>();
    handle->startYPos = -400;
    handle->playYPos = -250;
    handle->phonicWordBtn = QuorUI::MakeButton("Phonic", canvas, QuorUI::At({-200.0f, -400.0f}, {80.0f, 80.0f}));
    handle->phonicFullWordBtn = QuorUI::MakeButton("FullWord", canvas, QuorUI::At({200.0f, -400.0f}, {80.0f, 80.0f}));
    handle->blockPanel = QuorUI::MakeRect("Block", canvas, QuorUI::Fill())->gameObject();
    handle->blockPanel->SetActive(false);
    Step();
    handle->ResetPositionBtn();
    EXPECT_EQ(Y(handle->phonicWordBtn.get()), -400.0f) << "a reset moves nothing";
    handle->SetShowBtnBeforeSpeak(true);
    Step(25);
    const float halfway = Y(handle->phonicWordBtn.get());
    EXPECT_GT(halfway, -400.0f);
    EXPECT_LT(halfway, -250.0f);
    EXPECT_FALSE(handle->phonicWordBtn->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    handle->SetShowBtnBeforeSpeak(true);
    Step();
    EXPECT_GE(Y(handle->phonicWordBtn.get()), halfway) << "the second call starts no slide";
    Step(40);
    EXPECT_EQ(Y(handle->phonicWordBtn.get()), -250.0f);
    EXPECT_EQ(Y(handle->phonicFullWordBtn.get()), -250.0f);
    EXPECT_TRUE(handle->phonicWordBtn->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    // Hiding or showing an inactive button puts it down at once.
    for (bool show : {false, true}) {
        handle->phonicFullWordBtn->gameObject()->SetActive(false);
        static_cast<engine::RectTransform*>(handle->phonicFullWordBtn->transform())->anchoredPosition({200.0f, 0.0f});
        handle->SetScaleObj(handle->phonicFullWordBtn->gameObject(), show);
        EXPECT_EQ(Y(handle->phonicFullWordBtn.get()), -400.0f) << show;
    }
    // The phonic button plays the phonic behind the blocker.
    handle->phonicWordBtn->onClick().Invoke();
    EXPECT_EQ(game->phonicPlays, 1);
    EXPECT_TRUE(handle->blockPanel->activeSelf());
    game->phonicEnd();
    EXPECT_FALSE(handle->blockPanel->activeSelf());
}

class FilterTest : public SpeakingBarsTest {
protected:
    void SetUp() override {
        SpeakingBarsTest::SetUp();
        SpeakingScreens::MakeSlideMarkers(canvas);
        auto* card = QuorUI::MakeRect("Card", canvas, QuorUI::Fill())->gameObject()->AddComponent<DicSpkPhonic>();
        card->phonicToggle = MakeToggle("Phonic", card->transform());
        card->rectWordTransform =
            QuorUI::MakeRect("WordPanel", card->transform(), QuorUI::At({320.0f, 0.0f}, {400.0f, 300.0f}));
        card->rectImageTransform =
            QuorUI::MakeRect("PicturePanel", card->transform(), QuorUI::At({-320.0f, 0.0f}, {400.0f, 300.0f}));
        filter = QuorUI::MakeRect("Filter", canvas, QuorUI::Fill())->gameObject()->AddComponent<SpeechLabFilter>();
        filter->soundToggle = MakeToggle("Sound", filter->transform());
        filter->textToggle = MakeToggle("Text", filter->transform());
        filter->imageToggle = MakeToggle("Image", filter->transform());
        filter->dicSpkPhonic = card;
        filter->blockPanel = QuorUI::MakeRect("Block", canvas, QuorUI::Fill())->gameObject();
        filter->blockPanel->SetActive(false);
        Step();
    }
    // Waits until the panels have settled and the blocker is down.
    void Settle() {
        ASSERT_TRUE(RunUntil([this] { return !filter->blockPanel->activeSelf(); }, 300));
    }

    SpeechLabFilter* filter = nullptr;
};

// The picture switched on locks the text toggle until it is switched off again.
TEST_F(FilterTest, ThePictureLocksTheTextUntilItIsSwitchedOff) {
    filter->imageToggle->isOn(true);
    EXPECT_FALSE(filter->textToggle->interactable());
    EXPECT_TRUE(filter->blockPanel->activeSelf());
    EXPECT_FALSE(filter->dicSpkPhonic->IsDisableImage);
    Settle();
    EXPECT_FALSE(filter->textToggle->interactable());
    filter->imageToggle->isOn(false);
    EXPECT_FALSE(filter->textToggle->interactable()) << "unlocked once the panels are back";
    Settle();
    EXPECT_TRUE(filter->textToggle->interactable());
    EXPECT_TRUE(filter->dicSpkPhonic->IsDisableImage);
}

// The text switched while the card's phonics are off locks the picture toggle; a later text
// change that finds the phonics on unlocks it once the panels are in.
TEST_F(FilterTest, TheTextWithThePhonicsOffLocksThePictureUntilALaterChangeFindsThemOn) {
    filter->textToggle->isOn(true);
    EXPECT_FALSE(filter->imageToggle->interactable());
    EXPECT_TRUE(filter->dicSpkPhonic->phonicToggle->isOn()) << "the card's phonics follow the text toggle";
    EXPECT_FALSE(filter->dicSpkPhonic->IsDisableText);
    EXPECT_TRUE(filter->dicSpkPhonic->IsWaitDisableWordPanel);
    Settle();
    EXPECT_FALSE(filter->imageToggle->interactable());
    filter->textToggle->isOn(false);
    Settle();
    EXPECT_TRUE(filter->imageToggle->interactable());
    EXPECT_FALSE(filter->dicSpkPhonic->IsWaitDisableWordPanel);
    EXPECT_TRUE(filter->dicSpkPhonic->IsDisableText);
}

// The sound toggle turns the game's sounds off and on.
TEST_F(FilterTest, TheSoundToggleSwitchesTheGamesSounds) {
    EXPECT_TRUE(game->isSound);
    filter->soundToggle->isOn(true);
    EXPECT_FALSE(game->isSound);
    filter->soundToggle->isOn(false);
    EXPECT_TRUE(game->isSound);
}

} // namespace
