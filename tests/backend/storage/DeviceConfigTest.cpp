/*
 * Checks that DeviceConfig keeps its flags in DeviceConfig.json through creation, changes, a
 * relaunch, a sign-out and an unreadable file. A setter has to write at once, so the tests read
 * the file straight after the call, with no save or frame between. After Relaunch, whatever
 * Device() returns must have come from that file.
 */
#include "backend/storage/DeviceConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"

#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class DeviceConfigTest : public backend_testing::BackendFixture {
protected:
    std::filesystem::path File() const { return dataPath() / "DeviceConfig.json"; }
    // The marker keeps an absent file apart from an empty one, which is what a fresh install is
    // expected to have.
    std::string FileText() const { return engine::Files::ReadText(File()).value_or("<missing>"); }
    // Asks for the instance on each call, so that a test reaches the new run's object after
    // Relaunch.
    DeviceConfig& Device() { return *DeviceConfig::Instance(); }
};

TEST_F(DeviceConfigTest, AFreshInstallCreatesAnEmptyFileAndReadsAllFlagsOff) {
    // Comes before the file is read, because asking for the instance is what creates it.
    DeviceConfig& device = Device();
    EXPECT_EQ(FileText(), "");
    EXPECT_FALSE(device.ChooseLanguageFirst());
    EXPECT_FALSE(device.TutorialSelectChild());
    EXPECT_EQ(device.TutorialMicrophoneChild(), 0);
    EXPECT_FALSE(device.RateApp());
    EXPECT_FALSE(device.TutorialLearningPath());
    EXPECT_FALSE(device.TutorialShortStory());
    EXPECT_FALSE(device.TutorialPlayroom());
    EXPECT_TRUE(device.NewsVersion().empty());
}

// Each setter writes the whole record at once, and the next run reads it back.
TEST_F(DeviceConfigTest, EverySetterRewritesTheWholeFile) {
    struct Case {
        const char* key;
        std::function<void(DeviceConfig&)> set;
        engine::JsonValue expected;
    };
    // The cases build on each other in this order. The microphone case adds 3 to the value it
    // reads, which is 0 in a new record, so 3 is expected.
    const Case cases[] = {
        {"chooseLanguageFirst", [](DeviceConfig& d) { d.ChooseLanguageFirst(true); }, true},
        {"tutorialSelectChild", [](DeviceConfig& d) { d.TutorialSelectChild(true); }, true},
        {"tutorialMicrophoneChild", [](DeviceConfig& d) { d.TutorialMicrophoneChild(d.TutorialMicrophoneChild() + 3); }, 3},
        {"rateApp", [](DeviceConfig& d) { d.RateApp(true); }, true},
        {"tutorialLearningPath", [](DeviceConfig& d) { d.TutorialLearningPath(true); }, true},
        {"tutorialShortStory", [](DeviceConfig& d) { d.TutorialShortStory(true); }, true},
        {"tutorialPlayroom", [](DeviceConfig& d) { d.TutorialPlayroom(true); }, true},
        {"newsVersion", [](DeviceConfig& d) { d.NewsVersion({"1.0.0", "1.1.0"}); }, {"1.0.0", "1.1.0"}},
    };
    // The full key order holds from the first write on, since even a single changed flag writes
    // the whole record.
    const std::vector<std::string> order = {"chooseLanguageFirst", "tutorialSelectChild", "tutorialMicrophoneChild",
                                            "rateApp", "tutorialLearningPath", "tutorialShortStory",
                                            "tutorialPlayroom", "newsVersion"};
    // Starts as the default record and gains one key per case without being reset, so a setter
    // that lost an earlier value would fail here.
    engine::JsonValue expected = engine::JsonUtility::ToJsonValue(DeviceConfig::Info{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.set(Device());
        expected[c.key] = c.expected;
        auto written = engine::JsonUtility::Parse(FileText());
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, expected);
        std::vector<std::string> keys;
        for (const auto& [key, value] : written->items()) keys.push_back(key);
        EXPECT_EQ(keys, order);
    }

    Relaunch();
    EXPECT_EQ(engine::JsonUtility::ToJsonValue(Device().config), expected);
    EXPECT_EQ(Device().TutorialMicrophoneChild(), 3);
    EXPECT_EQ(Device().NewsVersion(), (std::vector<std::string>{"1.0.0", "1.1.0"}));
}

TEST_F(DeviceConfigTest, ASignOutLeavesTheFileAlone) {
    Device().ChooseLanguageFirst(true);
    Device().TutorialPlayroom(true);
    const std::string before = FileText();
    // Neither call may touch this file: its flags belong to the device and outlast the session.
    LocalDataPlayer::Reset();
    DownloadFuntion::RemoveSave();
    EXPECT_EQ(FileText(), before);
    Relaunch();
    EXPECT_TRUE(Device().ChooseLanguageFirst());
    EXPECT_TRUE(Device().TutorialPlayroom());
}

TEST_F(DeviceConfigTest, AFileThatDoesNotReadGivesANewRecord) {
    // The closing brace is missing and the flag is a string, so the text gives no record. The flag
    // reads as off, and the next setter replaces the file with valid JSON.
    ASSERT_TRUE(engine::Files::WriteText(File(), "{\"rateApp\":\"yes\""));
    EXPECT_FALSE(Device().RateApp());
    Device().RateApp(true);
    EXPECT_TRUE(engine::JsonUtility::Parse(FileText()));
}

} // namespace
