/*
 * Exercises the static Application state that engine code reads: platform, frame rate, opened
 * addresses, deep links and quitting. Since that state is shared by the whole process, the tests
 * change it through setters and injection calls, read it back through the getters of the same
 * name, and use Reset to return to launch values. Events are checked by subscribing small lambdas
 * that record what they saw.
 */
#include "engine/app/Application.h"
#include "tests/support/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Application;

using ApplicationTest = testing_support::EngineFixture;

TEST_F(ApplicationTest, LaunchStateIsAnAndroidPlayerAndResetRestoresIt) {
    // Several values are moved away from their launch state first, so that the checks after Reset
    // cannot pass on untouched defaults.
    Application::targetFrameRate(30);
    Application::platform(engine::RuntimePlatform::WindowsEditor);
    Application::OpenURL("https://example.org");
    Application::Quit();
    Application::Reset();

    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::systemLanguage(), engine::SystemLanguage::English);
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, PlatformKindFollowsThePlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        bool mobile;
        bool editor;
    };
    // The two flags are not opposites: the WebGL and Linux players are neither mobile nor editor.
    for (auto c : {Case{engine::RuntimePlatform::IPhonePlayer, true, false},
                   Case{engine::RuntimePlatform::WebGLPlayer, false, false},
                   Case{engine::RuntimePlatform::LinuxPlayer, false, false},
                   Case{engine::RuntimePlatform::WindowsEditor, false, true}}) {
        Application::platform(c.platform);
        EXPECT_EQ(Application::isMobilePlatform(), c.mobile) << static_cast<int>(c.platform);
        EXPECT_EQ(Application::isEditor(), c.editor) << static_cast<int>(c.platform);
    }
}

TEST_F(ApplicationTest, OpenURLIsRecordedAndLogged) {
    // The capture has to exist before the calls whose messages it is asked about.
    testing_support::LogCapture log;
    Application::OpenURL("https://example.org/a?b=1");
    Application::OpenURL("mailto:x@example.org");
    EXPECT_EQ(Application::openedURLs(),
              (std::vector<std::string>{"https://example.org/a?b=1", "mailto:x@example.org"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "https://example.org/a?b=1"));
}

TEST_F(ApplicationTest, DeepLinkSetsAbsoluteURLBeforeRaisingTheEvent) {
    Application::absoluteURL("app://launch");
    std::vector<std::string> seen;
    // The handler joins its argument with absoluteURL as read during the event. Raising the event
    // before storing the address would put the launch address after the bar.
    Application::deepLinkActivated.Add(
        [&](const std::string& url) { seen.push_back(url + "|" + Application::absoluteURL()); });
    Application::ActivateDeepLink("app://open?id=3");
    EXPECT_EQ(seen, std::vector<std::string>{"app://open?id=3|app://open?id=3"});
    EXPECT_EQ(Application::absoluteURL(), "app://open?id=3");
}

TEST_F(ApplicationTest, QuitIsARequestUntilMarkQuittingRaisesQuittingOnce) {
    int raised = 0;
    Application::quitting.Add([&] { ++raised; });
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(raised, 0);

    // The second call must change nothing: the count stays at 1, so quitting handlers may rely on
    // running once.
    Application::MarkQuitting();
    Application::MarkQuitting();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(raised, 1);

    // Reset drops the subscribers as well as the flags, so no handler holding a reference to the
    // local counter stays behind.
    Application::Reset();
    EXPECT_TRUE(Application::quitting.Empty());
    EXPECT_FALSE(Application::isQuitting());
}

TEST(SystemLanguageName, UsesTheEnglishEnumerationNames) {
    EXPECT_EQ(engine::SystemLanguageName(engine::SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(engine::SystemLanguageName(engine::SystemLanguage::Thai), "Thai");
    EXPECT_EQ(engine::SystemLanguageName(engine::SystemLanguage::Unknown), "Unknown");
    // A number that matches no enumerator falls back to the Unknown name.
    EXPECT_EQ(engine::SystemLanguageName(static_cast<engine::SystemLanguage>(99)), "Unknown");
}

} // namespace
