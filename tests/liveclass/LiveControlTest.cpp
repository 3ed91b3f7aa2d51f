#include "tests/liveclass/LiveClassFixture.h"

#include "liveclass/control/TextDisplay.h"

#include "tests/support/LogCapture.h"

#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/OverlayCanvas.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Toggle.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using liveclass_testing::LiveClassFixture;
using Strings = std::vector<std::string>;

class LiveControlTest : public LiveClassFixture {
protected:
    ~LiveControlTest() override { engine::Clock::Reset(); }

    // Every download progress event of the class data, as "<text> <percent>".
    void RecordProgress() {
        Data().OnDownloadProgressEvent.Add([this](std::string text, float fraction) {
            progress.push_back(text + " " + std::to_string(static_cast<int>(fraction * 100.0f + 0.5f)));
        });
    }
    Strings progress;
};

// The week's classes are asked from its Sunday to the next Sunday, in developer mode from 100
// days before that Sunday; a Sunday and a Saturday belong to the week they are in.
TEST_F(LiveControlTest, TheWeekRunsFromSundayToSunday) {
    struct Case {
        engine::DateTime today;
        int week;
        bool dev;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {engine::DateTime(2026, 12, 30), 0, false, "2026-12-27", "2027-01-03"},
        {engine::DateTime(2026, 12, 30), 1, false, "2027-01-03", "2027-01-10"},
        {engine::DateTime(2026, 12, 30), 0, true, "2026-09-18", "2027-01-03"},
        {engine::DateTime(2026, 12, 27), 0, false, "2026-12-27", "2027-01-03"},
        {engine::DateTime(2027, 1, 2), 0, false, "2026-12-27", "2027-01-03"},
    };
    OpenScene();
    // The lobby asks for this week when it opens; the requests after it are the test's.
    ASSERT_TRUE(Await([this] { return !On("/api/live/bytime").empty(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        engine::Clock::Set(c.today.AddHours(10), engine::TimeSpan());
        engine::PlayerPrefs::SetInt(LiveClass::LiveDataControl::kDevModeKey, c.dev ? 1 : 0);
        Data().weekTimeToClassRoom.clear();
        const std::size_t before = On("/api/live/bytime").size();
        Data().GetClassByTime(c.week, nullptr);
        ASSERT_TRUE(Await([&] { return On("/api/live/bytime").size() > before; }));
        const auto asked = On("/api/live/bytime").back();
        EXPECT_EQ(asked.Query("startAt"), c.start);
        EXPECT_EQ(asked.Query("endAt"), c.end);
    }
}

// The download run leaves out a resource without data, one of a type it does not know and one
// without an address, and still calls back; the progress names only what it fetches.
TEST_F(LiveControlTest, TheDownloadRunSkipsWhatItCannotFetch) {
    OpenScene();
    RecordProgress();
    auto resources = engine::JsonUtility::FromJson<std::vector<LiveClass::LiveResourceData>>(
        R"([{"_id":"no-data","type":"image"},{"_id":"doc","type":"pdf","data":{"uri":"x"}},)"
        R"({"_id":"blank","type":"image","data":{"uri":""}},)"
        R"({"_id":"pic-a","type":"image","data":{"uri":")" +
        PictureUri("pic-a") + R"("}}])");
    ASSERT_TRUE(resources);
    bool done = false;
    Data().LoadResourceList(*resources, [&done] { done = true; });
    ASSERT_TRUE(Await([&done] { return done; }));
    EXPECT_EQ(progress, (Strings{"pic-a 75", "The class will start soon. 100"}));
    EXPECT_EQ(On("/pic/pic-a.png").size(), 1u);
    progress.clear();
    done = false;
    Data().LoadResourceList(std::nullopt, [&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(progress, Strings{"The class will start soon. 100"});
}

// A class that starts in 1 h 5 min 10 s counts down the minutes within the hour; one already
// started shows no countdown.
TEST_F(LiveControlTest, TheCountdownShowsMinutesWithinTheHour) {
    engine::Clock::Set(engine::DateTime(2026, 12, 30, 9, 0, 0), engine::TimeSpan());
    OpenScene();
    JoinClass(ClassJson("[]", "[]", "2026-12-30T10:05:10"));
    engine::Text& message = *Control().progress.messageTxt;
    Step();
    EXPECT_TRUE(message.text().ends_with(" 05:10")) << message.text();
    ASSERT_NE(message.GetComponent<LiveClass::TextDisplay>(), nullptr);
    Control().progress.SetTextDisplay("2026-12-30T08:59:00");
    Step();
    EXPECT_EQ(message.GetComponent<LiveClass::TextDisplay>(), nullptr);
}

// Without a waiting video of the class or the remote configuration the build's one plays.
TEST_F(LiveControlTest, TheWaitingScreenFallsBackToTheBuildsVideo) {
    Setting("live_default_waiting_video", liveclass_testing::Clip("live_waiting").string());
    OpenScene();
    std::string json = ClassJson("[]");
    json.replace(json.find(liveclass_testing::Clip("live_waiting").string()),
                 liveclass_testing::Clip("live_waiting").string().size(), "");
    JoinClass(json);
    EXPECT_EQ(Control().progress.streamingUrl, liveclass_testing::Clip("live_waiting").string());
    EXPECT_TRUE(Control().progress.target->activeSelf());
    ASSERT_TRUE(Await([this] { return Control().progress.media->CanPlay(); }));
}

// A refused join shows the dialog, whose OK leads back to the lobby.
TEST_F(LiveControlTest, ARefusedJoinShowsTheDialogAndLeaves) {
    OpenScene();
    classJson = "nope";
    auto room = engine::JsonUtility::FromJson<LiveClass::ClassRoom>(ClassJson("[]"));
    ASSERT_TRUE(room);
    Control().JoinClass(*room);
    ASSERT_TRUE(Await([] { return VorlexDialog::Instance() && VorlexDialog::Instance()->dialog; }, 20000));
    EXPECT_EQ(VorlexDialog::Dialog()->contentText->text(), "Can not connect this class");
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    ASSERT_TRUE(Await([this] { return Control().lobby->gameObject()->activeSelf(); }));
    EXPECT_FALSE(Room().gameObject()->activeSelf());
}

// The overlay canvas (made here with the scene's services, after the controller) scales in
// Expand while the controller is enabled, and back when it is not.
TEST_F(LiveControlTest, TheOverlayCanvasExpandsWhileTheControllerIsEnabled) {
    OpenScene();
    ASSERT_TRUE(OverlayCanvas::Instance());
    auto* scaler = OverlayCanvas::Instance()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    Control().enabled(false);
    EXPECT_EQ(scaler->screenMatchMode(), engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    Control().enabled(true);
    EXPECT_EQ(scaler->screenMatchMode(), engine::CanvasScaler::ScreenMatchMode::Expand);
    Control().enabled(false);
    EXPECT_EQ(scaler->screenMatchMode(), engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
}

// Stars never go below 0.
TEST_F(LiveControlTest, DecreasingStarsStopsAtZero) {
    OpenScene();
    Data().StarAmount(3);
    Data().DecreaseStar(5);
    EXPECT_EQ(Data().StarAmount(), 0);
    Data().IncreaseStar(2);
    EXPECT_EQ(Data().StarAmount(), 2);
}

// Elsewhere the switch shows the stored mode; changing it asks "DevMode :" first, and OK stores
// the new mode and opens the scene again.
TEST_F(LiveControlTest, TheDeveloperSwitchStoresItsModeAfterTheDialog) {
    engine::PlayerPrefs::SetInt(LiveClass::LiveDataControl::kDevModeKey, 1);
    OpenScene();
    engine::Toggle& toggle = *Data().devModeToggle;
    EXPECT_TRUE(toggle.gameObject()->activeSelf());
    EXPECT_TRUE(toggle.isOn());
    toggle.isOn(false);
    ASSERT_TRUE(Await([] { return VorlexDialog::Instance() && VorlexDialog::Instance()->dialog; }));
    EXPECT_EQ(VorlexDialog::Dialog()->contentText->text(), "DevMode :False");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LiveClass::LiveDataControl::kDevModeKey), 1);
    const engine::Ref<LiveClass::LiveControl> before = &Control();
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    ASSERT_TRUE(Await([] { return engine::PlayerPrefs::GetInt(LiveClass::LiveDataControl::kDevModeKey) == 0; }));
    // The scene opens again: its first controller goes.
    ASSERT_TRUE(Await([&before] { return !before; }));
}

// On the Production server a stored developer mode is switched off and the switch hidden.
TEST_F(LiveControlTest, ProductionSwitchesDeveloperModeOff) {
    engine::PlayerPrefs::SetInt(LiveClass::LiveDataControl::kDevModeKey, 1);
    Setting("production_api", server.BaseUrl() + "/api/");
    Net().serverAddress = VorlexNetworkManager::ServerAddress::Production;
    OpenScene();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LiveClass::LiveDataControl::kDevModeKey), 0);
    EXPECT_FALSE(Data().devModeToggle->gameObject()->activeSelf());
}

} // namespace
