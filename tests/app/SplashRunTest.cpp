/*
 * Runs the app's start-up from scene 0 against a loopback host and checks where it ends: in
 * onboarding, in the home scene, or at a dialog that holds it. A test sets the host's switches and
 * the stored data, launches, then takes turns waiting for a scene or dialog and pressing OK. Two
 * records tell how far a run got and how often it repeated: the splash's progress texts, gathered
 * in one list, and the host's request counts per path. The host has to be set up before the
 * launch, and the texts can be followed only once a splash object exists.
 */
#include "account/BoardingManager.h"
#include "account/ParentVerify.h"
#include "app/AppScenes.h"
#include "backend/localization/LocalizationService.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/SplashScreenForGame.h"
#include "backend/storage/DeviceConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SplashHost.h"

#include "engine/app/Application.h"
#include "engine/app/BuildSettings.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/SocialLogin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;
using testing_support::SplashHost;

// The app as it starts: its scenes registered, the first one loaded, every
// address on a loopback host. The learning-path data loads at once.
class SplashRunTest : public backend_testing::BackendFixture {
protected:
    // Settings, version and scenes have to stand before scene 0 is loaded, so they are set here
    // and not in Launch. The learning-path hook answers true within the call and counts itself in
    // `loads`, which lets a test tell whether a run got as far as asking for that data.
    SplashRunTest() : host(dataPath() / "host") {
        engine::BuildSettings::Set(host.Settings());
        engine::Application::version(SplashHost::kAppVersion);
        vorlex::RegisterAppScenes();
        BoardingManager::loadLearningPath = [this](BoardingManager::LoadCallback done) {
            ++loads;
            done(true);
        };
    }

    static SplashScreenForGame* Splash() { return engine::Object::FindObjectOfType<SplashScreenForGame>(); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    // The checks run left to right: the instance is asked for only when one is live, and its panel
    // is read only when it is set. A gate that exists but is hidden counts as not shown.
    static bool GateShown() {
        return ParentVerify::IsLive() && ParentVerify::Instance()->panel &&
               ParentVerify::Instance()->panel->activeInHierarchy();
    }

    // Loads the app's first scene and follows the splash's progress texts.
    void Launch() {
        engine::SceneManager::LoadScene(0);
        // Follow dereferences the splash, so it has to wait until the loaded scene has one.
        ASSERT_TRUE(Await([] { return Splash() != nullptr; }));
        Follow();
    }
    // Bundle percentages are left out: how many frames a download takes varies.
    void Follow() {
        // The listener hangs on the splash found now. After a reload the new splash has to be
        // followed again, as the watchdog test does.
        Splash()->OnProgressProcess.Add([this](const std::string& text) {
            if (!text.ends_with('%')) progress.push_back(text);
        });
    }
    // The tables a previous run downloaded, so the first dialogs are translated.
    void TablesOfAPreviousRun() {
        // The folder is made first, as the file is written into it. The stored language is set to
        // match the file's name, English.csv.
        engine::Files::CreateFolder(dataPath() / "Localization");
        engine::Files::WriteText(dataPath() / "Localization" / "English.csv", SplashHost::Table());
        LocalDataPlayer::Localization("English");
    }

    // The message of the dialog on screen (the game stands still meanwhile), or "".
    static std::string ShownDialog() {
        // A dialog counts as shown only while the time scale is exactly 0. The instance and its
        // dialog are checked before the text is read, so this can be polled in frames where
        // neither exists yet.
        if (engine::Time::timeScale() != 0.0f || !VorlexDialog::Instance() || !VorlexDialog::Instance()->dialog)
            return "";
        return VorlexDialog::Dialog()->contentText->text();
    }
    bool AwaitDialog(const std::string& message) { return Await([&] { return ShownDialog() == message; }); }
    static void PressOk() { VorlexDialog::Dialog()->positiveBtn->onClick().Invoke(); }

    // A scene change may come only after the whole start-up, hence 8000 frames here in place of
    // Await's default of 5000.
    bool AwaitScene(const std::string& name) { return Await([&] { return ActiveScene() == name; }, 8000); }
    // The list keeps growing over retries, so the count of one text tells how many rounds reached
    // that step.
    std::size_t Count(const std::string& text) const { return std::count(progress.begin(), progress.end(), text); }

    // Tokens, account and child are what the start-up finds as a sign-in; an empty code makes it
    // an incomplete one. The account and child records are read, changed and stored back, so one
    // field is replaced and the rest stay as they were.
    static void SignIn(const std::string& invitationCode) {
        LocalDataPlayer::ParentToken("parent-tok");
        LocalDataPlayer::ChildToken("child-tok");
        auto account = LocalDataPlayer::UserData();
        account->invitation_code = invitationCode;
        LocalDataPlayer::UserData(account);
        auto child = LocalDataPlayer::ChildrenProfile();
        child->firstname = "Mali";
        LocalDataPlayer::ChildrenProfile(child);
    }

    SplashHost host;
    Strings progress;
    int loads = 0;
};

// The same text serves a failed health check and the 30 s watchdog, so a test tells the two apart
// by the progress texts or the time.
constexpr const char* kNoConnection = "Please check your internet connection.";

// The cases share one engine and one host, and a pass does not clear the tokens. The signed-in
// case therefore comes last: placed earlier, it would leave its tokens to the cases that need
// none.
TEST_F(SplashRunTest, WithoutACompleteSignInTheRunEndsInOnboardingWithoutTheLoadingScreen) {
    struct Case {
        const char* what;
        bool signedIn;
        bool master;
    };
    const Case cases[] = {
        {"no master configuration on a first run: the built-in addresses serve", false, false},
        {"no tokens", false, true},
        {"tokens without an invitation code", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.signedIn) SignIn("");
        host.master = c.master;
        int switches = 0;
        // The listener writes to a local of this pass, so it is removed at the end of the pass,
        // before `switches` goes out of scope.
        LoadingSceneManager::OnStartLoadScene.Add([&] { ++switches; });
        Launch();
        ASSERT_TRUE(AwaitScene("Onboarding"));
        EXPECT_EQ(switches, 0);
        EXPECT_EQ(loads, 0);
        EXPECT_EQ(ShownDialog(), "");
        // The whole list is compared, so a missing, extra or swapped step fails. It is cleared
        // after each case to give the next one a list of its own.
        EXPECT_EQ(progress, (Strings{"Connecting", "Connecting server status", "Bundle loading..", "Prepare localization",
                                     "Done"}));
        if (c.signedIn) {
            // The onboarding scene asks for the account's code, which this host does not give.
            ASSERT_TRUE(AwaitDialog("message_AddInvitationCodeFail"));
            PressOk();
            EXPECT_GE(host.Count("/api/invitation/code/addInvitationCode"), 1u);
        }
        // At least one request and not exactly one, because the same host serves all the cases and
        // is not reset between them.
        for (const char* path : {"/master/vorlex_master.json", "/healthcheck", "/api/server_status", "/api/server",
                                 "/api/config_onboarding", "/content/English.csv", "/bundles/bundles.json",
                                 "/bundles/font.bundle"})
            EXPECT_GE(host.Count(path), 1u) << path;
        EXPECT_TRUE(engine::SocialLogin::IsInitialized());
        LoadingSceneManager::OnStartLoadScene.RemoveAll();
        progress.clear();
    }
}

// The counterpart of the onboarding cases: with a code and a child stored, the learning-path data
// is asked for exactly once, and the last text is "initialize data" where those runs stop at
// "Done".
TEST_F(SplashRunTest, ASignedInParentWithAChosenChildEndsInTheHomeScene) {
    SignIn("INV-42");
    Launch();
    ASSERT_TRUE(AwaitScene("newLearningPath"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(progress.back(), "initialize data");
    EXPECT_FALSE(LoadingSceneManager::Instance()->IsLoading()) << "the home scene took the loading screen away";
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok");
}

// The app-open event goes out only once the logos are done: two logos of 4 s each.
TEST_F(SplashRunTest, TheAppOpenEventFollowsTheLogosAndEveryRetry) {
    host.healthy = false;
    Launch();
    // Taken once the splash exists. The dialog may come no earlier than 2 x 4 s = 8 s later, even
    // though the health check can fail long before that.
    const float start = engine::Time::time();
    ASSERT_TRUE(AwaitDialog(kNoConnection));
    EXPECT_GE(engine::Time::time() - start, 8.0f);
    EXPECT_EQ(engine::Attribution::Events(), Strings{"ob_1_splash"});
    EXPECT_EQ(progress, (Strings{"Connecting", "Connect failed"}));

    PressOk();
    // The second "Connect failed" is awaited before the dialog, since both rounds show the same
    // message and the first dialog could otherwise pass for the second.
    ASSERT_TRUE(Await([&] { return Count("Connect failed") == 2; }));
    ASSERT_TRUE(AwaitDialog(kNoConnection));
    EXPECT_EQ(engine::Attribution::Events(), (Strings{"ob_1_splash", "ob_1_splash"}));

    // Switched before the OK, because the press starts the next check. That makes three health
    // checks in all: the first, the failed retry and the one that passes.
    host.healthy = true;
    PressOk();
    ASSERT_TRUE(AwaitScene("Onboarding"));
    EXPECT_EQ(host.Count("/healthcheck"), 3u);
}

TEST_F(SplashRunTest, MaintenanceShowsTheTranslatedMessageAndOkChecksAgain) {
    host.serverOn = false;
    TablesOfAPreviousRun();
    Launch();
    ASSERT_TRUE(AwaitDialog("The server is under maintenance."));
    EXPECT_EQ(progress.back(), "The server is under maintenance.");
    EXPECT_EQ(host.Count("/bundles/font.bundle"), 0u) << "nothing is prepared while the server is down";

    PressOk();
    // The second request proves that a new round has begun; the dialog's text alone is the same in
    // both rounds. "Connecting" then stands twice in the list, as the checks start again from the
    // top.
    ASSERT_TRUE(Await([&] { return host.Count("/healthcheck") == 2; }));
    ASSERT_TRUE(AwaitDialog("The server is under maintenance."));
    EXPECT_EQ(Count("Connecting"), 2u);
}

// The first refusal of a first run, before any table is on the device: the message
// waits for the English table, and without one shows the start-up's own text, never its key.
struct FirstRefusal {
    // Becomes the test's name once its spaces are removed, so it has to stay unique among the
    // cases without them.
    const char* what;
    bool serverOn;
    bool tables;
    // Expected in two places: on the dialog and as the last progress text.
    const char* message;
    bool held = false; // the tables are not answered at all
};

class SplashFirstRefusalTest : public SplashRunTest, public ::testing::WithParamInterface<FirstRefusal> {};

TEST_P(SplashFirstRefusalTest, ShowsTheTranslatedTextFromTheFirstDialogOn) {
    const FirstRefusal& c = GetParam();
    host.serverOn = c.serverOn;
    host.tables = c.tables;
    host.tablesHeld = c.held;
    // Only the cases with a running server narrow the version list, so that the version is what
    // stops them and not the maintenance.
    if (c.serverOn) host.Versions({"2.0.0"});
    Launch();
    // Waits for any dialog and compares afterwards, so a wrong first text fails with the text that
    // was shown and not with a timeout.
    ASSERT_TRUE(Await([] { return !ShownDialog().empty(); }));
    EXPECT_EQ(ShownDialog(), c.message);
    EXPECT_EQ(progress.back(), c.message);
    PressOk();
    // Only maintenance repeats the check straight after the OK. After an update dialog the parent
    // gate comes first, which the test below covers.
    if (!c.serverOn) {
        ASSERT_TRUE(Await([&] { return host.Count("/healthcheck") == 2; }));
        ASSERT_TRUE(AwaitDialog(c.message)) << "the second dialog says the same";
    }
}

// Tables that are held back expect the same built-in text as tables that are missing, so a server
// that stays silent must not keep the dialog away.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplashFirstRefusalTest,
    ::testing::Values(FirstRefusal{"maintenance", false, true, "The server is under maintenance."},
                      FirstRefusal{"maintenance without tables", false, false,
                                   "The server is under maintenance. Please come back a little later."},
                      FirstRefusal{"maintenance with tables not answered", false, true,
                                   "The server is under maintenance. Please come back a little later.", true},
                      FirstRefusal{"an old version", true, true, "Please update the app to go on."},
                      FirstRefusal{"an old version without tables", true, false,
                                   "A new version of the app is ready. Please update it to keep learning."}),
    [](const ::testing::TestParamInfo<FirstRefusal>& info) {
        std::string name = info.param.what;
        // GoogleTest allows no spaces in a parameter name: "an old version" becomes
        // "anoldversion".
        std::erase(name, ' ');
        return name;
    });

// An app version the record does not list: update dialog, then the parent
// gate; only a passed gate opens the store page, and either way the checks repeat.
TEST_F(SplashRunTest, AnOldVersionLeadsThroughTheParentGateToTheStorePage) {
    // The list holds 2.0.0 alone, so the running version is refused in each round. The update text
    // then counts the rounds: 1 after the launch, 2 after the closed gate, 3 after the passed one.
    host.Versions({"2.0.0"});
    TablesOfAPreviousRun();
    Launch();
    const std::string update = "Please update the app to go on.";
    ASSERT_TRUE(AwaitDialog(update));
    EXPECT_FALSE(GateShown()) << "the gate waits for the OK";

    PressOk();
    ASSERT_TRUE(Await(&GateShown));
    ParentVerify::Instance()->Hide();  // the parent closes the gate
    ASSERT_TRUE(Await([&] { return Count(update) == 2; }));
    EXPECT_TRUE(engine::Application::openedURLs().empty());

    // The progress text may come before the dialog is up, so the dialog is awaited too before its
    // button is pressed.
    ASSERT_TRUE(AwaitDialog(update));
    PressOk();
    ASSERT_TRUE(Await(&GateShown));
    ParentVerify::Instance()->SendAnswers(true);
    ASSERT_TRUE(Await([&] { return Count(update) == 3; }));
    // One link over all the rounds: the closed gate added none.
    EXPECT_EQ(engine::Application::openedURLs(), Strings{host.StoreLink()});
    EXPECT_EQ(host.Count("/healthcheck"), 3u);
}

TEST_F(SplashRunTest, BundlesNotReadyWithin30sShowTheWatchdogDialogWhoseOkReloadsTheSplash) {
    // The font request stays open, so the preparation neither succeeds nor fails and only the
    // watchdog can end it.
    host.fontBundle = SplashHost::Font::Held;
    Launch();
    ASSERT_TRUE(Await([&] { return Count("Prepare localization") == 1; }));
    // The localization text marks the start of the 30 s. The half second of tolerance takes in the
    // frames stepped while waiting, so 29.5 to 30.5 s passes.
    const float armed = engine::Time::time();
    ASSERT_TRUE(AwaitDialog(kNoConnection));
    EXPECT_NEAR(engine::Time::time() - armed, 30.0f, 0.5f);
    const std::size_t texts = progress.size();
    Step(50);
    EXPECT_EQ(progress.size(), texts) << "the preparation stopped";

    // The reference turns null when the old splash is destroyed. Without it the wait below would
    // be met at once by the splash that is still there.
    engine::Ref<SplashScreenForGame> old(Splash());
    PressOk();
    ASSERT_TRUE(Await([&] { return !old && Splash() != nullptr; }));
    EXPECT_EQ(ActiveScene(), "SplashScene");
    Follow();
    ASSERT_TRUE(Await([&] { return Count("Connecting") == 1; }));
}

// A font bundle that cannot be had is reported once, and the start-up goes on without it.
struct UnusableFont {
    const char* what;
    SplashHost::Font font;
    // A part of the message is enough: the "NotFound" text stops before the address, which is left
    // out of the comparison.
    const char* line; // logged once
};

class SplashFontTest : public SplashRunTest, public ::testing::WithParamInterface<UnusableFont> {};

TEST_P(SplashFontTest, LeavesTheTextsTheirFontsAndTheRunGoesOn) {
    // Set up before the launch, so that it catches errors from the first frame on.
    testing_support::LogCapture log;
    host.fontBundle = GetParam().font;
    Launch();
    ASSERT_TRUE(AwaitScene("Onboarding"));
    EXPECT_EQ(ShownDialog(), "");
    EXPECT_EQ(progress,
              (Strings{"Connecting", "Connecting server status", "Bundle loading..", "Prepare localization", "Done"}));
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.type == engine::LogType::Error) errors.push_back(entry.message);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find(GetParam().line) != std::string::npos; }),
              1)
        << ::testing::PrintToString(errors);
    // The failed bundle must not lead to a second error further on, from reading its content as a
    // list of names.
    for (const auto& line : errors) EXPECT_EQ(line.find("is not a list of names"), std::string::npos) << line;
    EXPECT_EQ(host.Count("/bundles/font.bundle"), 1u) << "the font bundle is not asked for again";
    EXPECT_FALSE(Localization::LocalizationService::Instance()->isAvalible());
}

// The refused bundle announces 1073741824 bytes (1 GiB) for one entry, four times the limit of
// 268435456 (256 MiB). It is turned down on the announced size.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplashFontTest,
    ::testing::Values(UnusableFont{"NotFound", SplashHost::Font::Missing, "cannot load the bundle 'font' from "},
                      UnusableFont{"Refused", SplashHost::Font::Refused,
                                   "bundle refused: the entry 'templates.json' announces 1073741824 bytes, more than "
                                   "the 268435456 an entry may unpack to in the AssetBundle 'font'"}),
    [](const ::testing::TestParamInfo<UnusableFont>& info) { return std::string(info.param.what); });

TEST_F(SplashRunTest, AFirstRunTakesTheDeviceLanguageOnce) {
    struct Case {
        const char* what;
        bool chosenBefore;
        const char* language;
    };
    const Case cases[] = {{"first run", false, "Thai"}, {"language chosen before", true, "English"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three values are set again in each pass, as the first one leaves Thai stored and the
        // flag true. With the flag false the device's Thai replaces the stored English; with it
        // true English stays. Both passes end with the flag true.
        engine::Application::systemLanguage(engine::SystemLanguage::Thai);
        LocalDataPlayer::Localization("English");
        DeviceConfig::Instance()->ChooseLanguageFirst(c.chosenBefore);
        Launch();
        ASSERT_TRUE(AwaitScene("Onboarding"));
        EXPECT_EQ(LocalDataPlayer::Localization(), c.language);
        EXPECT_TRUE(DeviceConfig::Instance()->ChooseLanguageFirst());
    }
}

} // namespace
