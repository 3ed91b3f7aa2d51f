/*
 * Runs the splash screen frame by frame in engine time. Its normal course is intro video, then
 * each logo in turn, then the app-open event, while the start-up checks go on alongside. One test
 * samples the logos' alphas on each polled frame and measures the phases afterwards; the other
 * breaks the health check and follows the loop of dialog, replayed video and repeated check. Both
 * rely on the test video lasting one second.
 */
#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/DevTools.h"
#include "backend/startup/SplashScreenForGame.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestFiles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/components/VideoPlayer.h"
#include "engine/platform/Attribution.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// The length matters: both tests take one second as the least time between the start of the video
// and what follows it.
const std::filesystem::path kOneSecondVideo = testing_support::TinyVideo();

// What one frame showed: the clock, the two logos' alphas and whether the app-open event was out.
struct Sample {
    float time;
    float first;
    float second;
    bool opened;
};

class SplashScreenForGameTest : public backend_testing::BackendFixture {
protected:
    // The master configuration is not found; the start-up goes on regardless.
    SplashScreenForGameTest() { Setting("master_bucket", server.BaseUrl() + "/master/"); }

    // A splash with the one-second intro video and two logos.
    void Build() {
        video = engine::GameObject::Create("IntroVideo")->AddComponent<engine::VideoPlayer>();
        // The player must not start by itself, so any playback seen in the tests was started by
        // the splash.
        video->playOnAwake(false);
        video->clip(std::make_shared<engine::VideoClip>(engine::VideoClip{"intro", kOneSecondVideo.string()}));
        splash = engine::GameObject::Create("Splash")->AddComponent<SplashScreenForGame>();
        // The fields are filled in straight after AddComponent, before the test lets a frame run.
        splash->videoPlayer = video;
        for (auto*& logo : logos) {
            logo = engine::GameObject::Create("Logo")->AddComponent<engine::CanvasGroup>();
            // The order in this list is the order of appearance, so logos[0] has to finish before
            // logos[1] starts.
            splash->logoScreen.emplace_back(logo);
        }
    }

    testing_support::LoopbackServer server;
    engine::VideoPlayer* video = nullptr;
    SplashScreenForGame* splash = nullptr;
    engine::CanvasGroup* logos[2] = {};
};

// The earliest sample at or after `from` that satisfies the test; its time.
template <typename Test>
float When(const std::vector<Sample>& samples, float from, Test test) {
    for (const Sample& s : samples)
        if (s.time >= from && test(s)) return s.time;
    // Stands for "not found". Passed on as the next `from` it would begin the search at the first
    // sample, so the time differences checked later would come out wrong and fail.
    return -1.0f;
}

TEST_F(SplashScreenForGameTest, TheIntroVideoComesFirstThenEachLogoFadesInHoldsAndFadesOutThenTheAppOpens) {
    Build();
    // The splash looks this object up by name, so it has to exist before the frames run; the
    // test's last check finds the overlay on it.
    auto* viewer = engine::GameObject::Create(SplashScreenForGame::kLogViewerName);

    std::vector<Sample> samples;
    const float start = engine::Time::time();
    ASSERT_TRUE(Await([&] {
        // The condition doubles as the recorder: each poll adds one sample, and the sample in
        // which the event first appears ends the wait.
        samples.push_back({engine::Time::time() - start, logos[0]->alpha(), logos[1]->alpha(),
                           !engine::Attribution::Events().empty()});
        return samples.back().opened;
    }));
    EXPECT_FALSE(video->gameObject()->activeSelf()) << "the video hides when it ends";

    // The logos may still be visible in the first samples, so measuring starts where both are at
    // zero.
    const float hidden = When(samples, 0, [](const Sample& s) { return s.first <= 0.0f && s.second <= 0.0f; });
    ASSERT_GE(hidden, 0.0f);
    const float in = When(samples, hidden, [](const Sample& s) { return s.first > 0.0f; });
    EXPECT_GE(in - hidden, 1.0f) << "the first logo waits for the one-second video";
    const float shown = When(samples, in, [](const Sample& s) { return s.first >= 1.0f; });
    const float fading = When(samples, shown, [](const Sample& s) { return s.first < 1.0f; });
    const float gone = When(samples, fading, [](const Sample& s) { return s.first <= 0.0f; });
    const float secondIn = When(samples, gone, [](const Sample& s) { return s.second > 0.0f; });
    // A logo lasts 1 s fading in, 2 s held and 1 s fading out. Starting 3.5 s after its first
    // visible frame puts the search inside the fade-out, so the first zero found is the end.
    const float secondGone = When(samples, secondIn + 3.5f, [](const Sample& s) { return s.second <= 0.0f; });
    const float opened = When(samples, 0, [](const Sample& s) { return s.opened; });
    constexpr float kFrame = 0.05f;
    EXPECT_NEAR(shown - in, 1.0f, kFrame);
    EXPECT_NEAR(fading - shown, 2.0f, kFrame);
    EXPECT_NEAR(gone - fading, 1.0f, kFrame);
    EXPECT_NEAR(secondIn - gone, 0.0f, kFrame);
    // Start and end are each known only to within a frame, and the span covers three phases, so it
    // gets twice the tolerance.
    EXPECT_NEAR(secondGone - secondIn, 4.0f, 2 * kFrame);
    EXPECT_NEAR(opened - secondGone, 0.0f, kFrame);
    EXPECT_TRUE(splash->isFinish);
    // Logos leave the list once shown, so an empty list means that none is still waiting.
    EXPECT_TRUE(splash->logoScreen.empty());
    EXPECT_NE(viewer->GetComponent<DevTools>(), nullptr) << "the log viewer gets the developer overlay";
}

// Without a connection every OK plays the intro video again, and its end repeats the checks.
TEST_F(SplashScreenForGameTest, EachOkOfTheConnectionDialogReplaysTheVideoThenChecksAgain) {
    // The connection is cut without a reply, which the start-up takes as having no connection.
    server.On("GET", "/healthcheck", testing_support::Reply().Dropped());
    Setting("health_check_url", server.BaseUrl() + "/healthcheck");
    engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
    // The dialog has to be in the scene before the first check fails, since the splash reports the
    // failure through it.
    engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
        VorlexService::RegisterDialogTemplate();
    Build();
    std::vector<std::string> progress;
    splash->OnProgressProcess.Add([&](const std::string& text) { progress.push_back(text); });
    // Each failed round adds one such text, so the count tells which round the start-up has
    // reached.
    auto failures = [&] { return std::count(progress.begin(), progress.end(), "Connect failed"); };

    ASSERT_TRUE(Await([&] { return failures() == 1; }));
    EXPECT_EQ(VorlexDialog::Dialog()->contentText->text(), "Please check your internet connection.");
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    // The video object was hidden when the first playback ended, so its becoming active again
    // marks the start of the replay.
    ASSERT_TRUE(Await([&] { return video->gameObject()->activeSelf(); }));
    const float replay = engine::Time::time();
    ASSERT_TRUE(Await([&] { return failures() == 2; }));
    EXPECT_GE(engine::Time::time() - replay, 1.0f) << "the checks wait for the video's end";
    EXPECT_FALSE(video->gameObject()->activeSelf());
    EXPECT_EQ(server.Requests().size(), 3u); // the master and two health checks
}

} // namespace
