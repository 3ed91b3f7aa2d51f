/*
 * Checks which settings take effect at once, which wait for a restart question on closing, and
 * which switches the panel shows. A test fills the version record through Report and Languages
 * first and then calls Open, which stores the server kind, replaces the network manager and waits
 * for that record. Close presses the back button; if a dialog follows, its answer decides whether
 * the pending choices are stored.
 */
#include "account/onboarding/LanguagePanel.h"
#include "account/panels/SettingPanel.h"
#include "backend/localization/LocalizationService.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/PlayerDataManager.h"
#include "tests/account/panels/PanelsFixture.h"

#include "engine/app/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

namespace {

using testing_support::Reply;
using ServerAddress = VorlexNetworkManager::ServerAddress;

// The settings panel of app version 3.2.1; the version record's test-mode
// list is set by Report, its language files by Languages.
class SettingPanelTest : public panels_testing::PanelsFixture {
protected:
    SettingPanelTest() : PanelsFixture("OK,OK\r\nCancel,Cancel\r\n") {
        // Must match the entry the tests put in the report list, since the tester switches on a
        // production device depend on finding this version there.
        engine::Application::version("3.2.1");
        server.On("GET", "/api/server_status", Reply(200, R"({"status":true})"));
        // The handler runs on the server's thread, which can still be answering
        // (the panel and its language list each ask) while a test changes the
        // record or the fixture is torn down: the record is shared and locked.
        server.On("GET", "/api/server", [record = record_](const testing_support::RecordedRequest&) {
            std::lock_guard<std::mutex> lock(record->mutex);
            return Reply(200, R"({"version":["3.2.1"],"report":)" + record->report + R"(,"localized_files":)" +
                                  record->languages + "}");
        });
        AnswerTheRest();
    }

    // Opens the panel on a device stored on that server kind and lets the
    // version record arrive.
    newUI::SettingPanel& Open(ServerAddress kind) {
        // Every server kind a case stores asks the loopback server.
        for (const char* key : {"production_api", "development_api", "local_api"})
            Setting(key, server.BaseUrl() + "/api/");
        // The kind is stored and the old manager removed before Net() is called, so the panel does
        // not work with a manager left from another kind.
        LocalDataPlayer::Server(static_cast<int>(kind));
        if (VorlexNetworkManager* old = VorlexNetworkManager::Instance())
            engine::Object::DestroyImmediate(old->gameObject());
        Net();
        panel = newUI::SettingPanel::Build(canvas);
        panel->Show();
        // Told once the version record is in (the panel's own listener joins at its Start).
        auto told = std::make_shared<bool>(false);
        VorlexVersions::Instance()->DebugMode([told](bool) { *told = true; });
        Await([told] { return *told; });
        Slide();
        return *panel;
    }
    // Takes one toggle from the server switch and one from the A/B switch; a single hidden one is
    // enough for false.
    bool TesterSwitchesShown() const {
        return panel->devToggle->gameObject()->activeInHierarchy() && panel->aToggle->gameObject()->activeInHierarchy();
    }
    void Close() {
        // Steps on without waiting for the panel to slide away, so a dialog can be checked at
        // once. A test that shows the panel again calls Slide first.
        panel->backButton->onClick().Invoke();
        Step();
    }

    // Takes the text of a JSON array, such as ["3.2.1"], which goes into the reply as it is. The
    // lock is needed because the server's thread reads the same string.
    void Report(const std::string& list) {
        std::lock_guard<std::mutex> lock(record_->mutex);
        record_->report = list;
    }
    void Languages(const std::string& files) {
        std::lock_guard<std::mutex> lock(record_->mutex);
        record_->languages = files;
    }

    newUI::SettingPanel* panel = nullptr;

private:
    struct VersionRecord {
        std::mutex mutex;
        // The empty lists mean that no version is in test mode and no language file is on offer
        // unless a test says otherwise.
        std::string report = "[]";
        std::string languages = "[]";
    };
    // The server's handler holds a copy of this pointer from the constructor on. Assigning a new
    // record here would leave the handler on the old one, so the setters change the contents
    // instead.
    std::shared_ptr<VersionRecord> record_ = std::make_shared<VersionRecord>();
};

TEST_F(SettingPanelTest, SoundVolumesAndFrameRateTakeEffectAtOnceAndAreKept) {
    Open(ServerAddress::Production);
    SoundManager& sound = *SoundManager::Instance();
    // Confirms the starting state, so that turning on the opposite toggles further down is a real
    // change.
    EXPECT_TRUE(panel->soundOnToggle->isOn());
    EXPECT_TRUE(panel->saveBatteryOffToggle->isOn());
    panel->bgmSlider->value(0.25f);
    panel->sfxSlider->value(0.5f);
    EXPECT_FLOAT_EQ(sound.musicVolum(), 0.25f);
    EXPECT_FLOAT_EQ(sound.soundVolum(), 0.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("BGM"), 0.25f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SFX"), 0.5f);
    panel->soundOffToggle->isOn(true);
    EXPECT_FLOAT_EQ(sound.GlobalVolum(), 0.0f);
    // Battery saving means 30 frames per second and its opposite 60. The rate goes to the engine
    // and, as checked for 30, to the stored settings as well.
    panel->saveBatteryOnToggle->isOn(true);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(LocalDataPlayer::FrameRate(), 30);
    panel->saveBatteryOffToggle->isOn(true);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(panel->versionText->text(), "V.3.2.1 P");
    Close();
    EXPECT_EQ(ShownDialog(), "") << "these choices need no restart";
}

TEST_F(SettingPanelTest, TesterSwitchesExistOnlyInTestBuilds) {
    struct Case {
        ServerAddress kind;
        const char* report;
        bool shown;
    };
    // The list matters for the production kind: "[]" hides the switches and ["3.2.1"] shows them,
    // because it names the running version. The other two kinds show them even with an empty list.
    const Case cases[] = {
        {ServerAddress::Production, "[]", false},
        {ServerAddress::Production, R"(["3.2.1"])", true},
        {ServerAddress::Development, "[]", true},
        {ServerAddress::Local, "[]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + " on kind " + std::to_string(static_cast<int>(c.kind)));
        Relaunch();
        engine::Application::version("3.2.1");
        // Set before Open, which waits for the record to be fetched; a later change would miss
        // that fetch.
        Report(c.report);
        Open(c.kind);
        EXPECT_EQ(TesterSwitchesShown(), c.shown);
        // Removes this case's panel so that the next round does not build a second one beside it.
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(SettingPanelTest, AChangedServerAsksForARestartThatStoresItAndDropsTheSession) {
    Open(ServerAddress::Local);
    // Local is stored while Production is logged. A close that compared the shown server with the
    // stored kind would therefore ask about a change nobody made.
    EXPECT_TRUE(log.Contains("Server :Production"));
    Close();
    EXPECT_EQ(ShownDialog(), "") << "an untouched switch asks nothing, whatever the stored kind";
    Slide();

    panel->Show();
    Slide();
    // Two choices are pending, the server and the A/B group. One question appears, yet accepting
    // it stores both: server 0 and A/B id 1.
    panel->devToggle->isOn(true);
    panel->bToggle->isOn(true);
    Close();
    EXPECT_EQ(ShownDialog(), "switch server pls,restart app") << "only the server question";
    // Taken before the answer because accepting ends the session. The reference turns false if the
    // object is destroyed, so the ASSERT can guard the read that follows.
    engine::Ref<PlayerDataManager> players(PlayerDataManager::Instance());
    AnswerDialog(true);
    EXPECT_EQ(LocalDataPlayer::Server(), 0);
    ASSERT_TRUE(players);
    EXPECT_EQ(players->AbTestId(), 1);
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "");
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "");
    EXPECT_EQ(LocalDataPlayer::ParentID(), "");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(SettingPanelTest, OnlyTheFinalChoiceCountsAndCancelStoresNothing) {
    // Puts the running version in test mode; without it a production device does not show the
    // switches used here.
    Report(R"(["3.2.1"])");
    Open(ServerAddress::Production);
    // Switches away and back. The choice at closing time equals the stored one, so the detour must
    // leave no question behind.
    panel->devToggle->isOn(true);
    panel->proToggle->isOn(true);
    Close();
    EXPECT_EQ(ShownDialog(), "") << "back on the stored kind";
    Slide();

    panel->Show();
    Slide();
    panel->bToggle->isOn(true);
    Close();
    EXPECT_EQ(ShownDialog(), "switch Mode pls,restart app");
    AnswerDialog(false);
    Slide();
    // Cancel still closes the panel, but the A/B id stays 0, the session keeps its token and no
    // quit is requested.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(PlayerDataManager::Instance()->AbTestId(), 0);
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok");
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(SettingPanelTest, TheLanguageButtonOpensTheListWhoseItemsSwitchTheLanguage) {
    // Thai comes first in the record and English first in the panel, so the checks on items 0 and
    // 1 cannot pass by merely keeping the server's order.
    Languages(R"([{"name":"Thai","display":"Thai label"},{"name":"English","display":"English label"}])");
    LocalDataPlayer::ActiveWexa(true);
    Open(ServerAddress::Production);
    EXPECT_FALSE(panel->parentSettingButton->gameObject()->activeSelf()) << "hidden in the school edition";
    Onboarding::LanguagePanel& list = *panel->languagePanel;
    ASSERT_FALSE(list.gameObject()->activeSelf());

    panel->languageButton->onClick().Invoke();
    EXPECT_TRUE(list.gameObject()->activeSelf());
    // The items are built after the list has arrived; the test stops here if they are missing,
    // because the next lines index them.
    ASSERT_TRUE(Await([&] { return list.items.size() == 2; }));
    EXPECT_EQ(list.items[0]->name(), "English");
    EXPECT_EQ(list.items[1]->GetComponentInChildren<engine::Text>()->text(), "Thai label");
    ASSERT_TRUE(list.currentItem);
    EXPECT_EQ(list.currentItem->name(), "English") << "the stored language is selected";

    list.items[1]->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(Localization::LocalizationService::Localization(), "Thai");
    EXPECT_TRUE(Await([&] { return !list.gameObject()->activeSelf(); }, 120)) << "choosing closes the list";
}

} // namespace
