/*
 * Exercises a back button and a pause overlay by invoking their buttons' click events directly,
 * with no pointer input. The fixture builds both overlays with the menu panel closed and steps the
 * engine once, so tests begin after wake-up. Clicks then leave traces in a list of names, in the
 * global time scale and in the log as sound keys, and the tests read them from there. This state
 * carries on through a test, so the order of clicks and checks matters.
 */
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Button;
using engine::GameObject;

class OverlaysTest : public testing_support::EngineFixture {
protected:
    // The pause fields are filled after AddComponent but before Step, so start-up code that runs
    // in that step finds the buttons and the panel in place. Resume and Exit sit under an inactive
    // panel; tests still reach them because Invoke does not go through pointer input.
    OverlaysTest() {
        GameObject::Create("Sound")->AddComponent<SoundManager>();
        GameObject* backObj = GameObject::Create("Back");
        backObj->AddComponent<engine::Image>();
        backObj->AddComponent<Button>();
        back = backObj->AddComponent<UniversalBack>();

        GameObject* pauseObj = GameObject::Create("Pause");
        pause = pauseObj->AddComponent<UniversalPause>();
        pause->pauseBtn = MakeButton("PauseButton", pauseObj);
        pause->menuPanel = GameObject::Create("Menu");
        pause->menuPanel->transform()->SetParent(pauseObj->transform());
        pause->menuPanel->SetActive(false);
        pause->resumeBtn = MakeButton("Resume", pause->menuPanel.get());
        pause->exitBtn = MakeButton("Exit", pause->menuPanel.get());
        Step();
    }

    static Button* MakeButton(const std::string& name, GameObject* parent) {
        GameObject* obj = GameObject::Create(name);
        obj->transform()->SetParent(parent->transform());
        return obj->AddComponent<Button>();
    }
    // Shown means fully opaque and able to take pointer hits at once, so a half-faded overlay
    // counts as hidden.
    bool BackShown() const { return back->canvas->alpha() == 1.0f && back->graphic->raycastTarget(); }
    bool PauseShown() const { return pause->canvas->alpha() == 1.0f && pause->canvas->blocksRaycasts(); }
    std::vector<std::string> Sounds() const { return testing_support::SoundKeys(log); }

    // Members are built before the constructor body runs, so the capture already exists while the
    // overlays are created and woken.
    testing_support::LogCapture log;
    UniversalBack* back = nullptr;
    UniversalPause* pause = nullptr;
    std::vector<std::string> ran;
};

TEST_F(OverlaysTest, BackButtonKeepsOnlyTheLastActionAndVisibilityKeepsIt) {
    EXPECT_TRUE(back->isInit);
    EXPECT_FALSE(BackShown()) << "it wakes hidden";
    back->ShowButton([&] { ran.push_back("a"); });
    // The second call replaces the first action instead of adding to it, so one click yields just
    // "b".
    back->ShowButton([&] { ran.push_back("b"); });
    EXPECT_TRUE(back->IsActive);
    EXPECT_TRUE(BackShown());
    back->backBtn->onClick().Invoke();
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});

    back->Hide();
    EXPECT_FALSE(BackShown());
    back->Show();
    back->backBtn->onClick().Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "b"})) << "Hide and Show keep the action";

    back->HideButton();
    EXPECT_FALSE(BackShown());
    EXPECT_FALSE(back->IsActive);
    // Invoke reaches the button even while it is hidden. The unchanged count therefore shows that
    // HideButton dropped the action, which plain Hide had kept.
    back->backBtn->onClick().Invoke();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(OverlaysTest, ShowButtonBeforeWakeUpOnlyLogs) {
    // A component on an inactive object does not wake, so ShowButton runs here ahead of
    // initialisation and has to leave IsActive false.
    GameObject* sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    auto* early = sleeping->AddComponent<UniversalBack>();
    early->ShowButton([&] { ran.push_back("early"); });
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Fail call function before Init"));
    EXPECT_FALSE(early->IsActive);
}

TEST_F(OverlaysTest, BackOperationsLogTheirNamesOnlyWithLogDev) {
    // The silent case comes first because the log keeps earlier messages; after the second
    // HideButton the tag is present for good.
    back->HideButton();
    EXPECT_FALSE(log.Contains("[UniversalBack]"));
    back->LOG_DEV = true;
    back->HideButton();
    EXPECT_TRUE(log.Contains("[UniversalBack] HideButton"));
    EXPECT_TRUE(log.Contains("[UniversalBack] Hide"));
}

TEST_F(OverlaysTest, DefaultPauseAndResumeStopAndRunTimeAndExitResumesBeforeLeaving) {
    // Neither the stopped scale (0) nor the running one (1), so an exit action that never ran
    // would show up as -1.
    float scaleAtExit = -1.0f;
    pause->SetEvent([&] { scaleAtExit = engine::Time::timeScale(); }, nullptr, nullptr);
    EXPECT_TRUE(PauseShown());

    pause->pauseBtn->onClick().Invoke();
    EXPECT_TRUE(pause->menuPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    pause->resumeBtn->onClick().Invoke();
    EXPECT_FALSE(pause->menuPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Exit is clicked while the scale is 0. The exit action then reads 1, which proves that the
    // resume step runs before it.
    pause->pauseBtn->onClick().Invoke();
    pause->exitBtn->onClick().Invoke();
    EXPECT_EQ(scaleAtExit, 1.0f);
    EXPECT_FALSE(pause->menuPanel->activeSelf());
    EXPECT_FALSE(PauseShown());
    EXPECT_FALSE(pause->m_OnExit || pause->m_OnPause || pause->m_OnResume);
    // Three selects come from pause, resume and the second pause; the cancel comes from exit.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_ClickSelect", "SFX_ClickSelect", "SFX_ClickSelect",
                                                  "SFX_ClickCancel"}));

    pause->pauseBtn->onClick().Invoke();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "after exit no action is left until the next SetEvent";
}

TEST_F(OverlaysTest, GivenPauseAndResumeActionsReplaceTheDefaults) {
    // The default pause would set the scale to 0 and the default resume back to 1; here the given
    // actions run in their place.
    pause->SetEvent(nullptr, [&] { ran.push_back("pause"); }, [&] { ran.push_back("resume"); });
    pause->pauseBtn->onClick().Invoke();
    pause->resumeBtn->onClick().Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(OverlaysTest, HideKeepsTheActionsAndDisposeClearsThemHarmlesslyTwice) {
    // Null for pause and resume selects the default actions, which stop and restart time.
    pause->SetEvent(nullptr, nullptr, nullptr);
    pause->pauseBtn->onClick().Invoke();
    pause->Hide();
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(pause->menuPanel->activeSelf()) << "hiding leaves an open menu open";
    // Time still stands at 0 here, so its return to 1 after the click shows that the resume action
    // outlived Hide.
    pause->Show();
    pause->resumeBtn->onClick().Invoke();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    pause->Dispose();
    pause->Dispose();
    EXPECT_FALSE(PauseShown());
    // A surviving default action would stop time, so a scale of 1 shows that Dispose cleared it.
    pause->pauseBtn->onClick().Invoke();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
