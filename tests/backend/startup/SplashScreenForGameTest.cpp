#include "backend/startup/SplashScreenForGame.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/components/VideoPlayer.h"
#include "engine/platform/Attribution.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

const std::filesystem::path kOneSecondVideo =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "engine/media/data/tiny_1s_32x32.mp4";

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

    testing_support::LoopbackServer server;
};

// The earliest sample at or after `from` that satisfies the test; its time.
template <typename Test>
float When(const std::vector<Sample>& samples, float from, Test test) {
    for (const Sample& s : samples)
        if (s.time >= from && test(s)) return s.time;
    return -1.0f;
}

TEST_F(SplashScreenForGameTest, TheIntroVideoComesFirstThenEachLogoFadesInHoldsAndFadesOutThenTheAppOpens) {
    auto* video = engine::GameObject::Create("IntroVideo")->AddComponent<engine::VideoPlayer>();
    video->playOnAwake(false);
    video->clip(std::make_shared<engine::VideoClip>(engine::VideoClip{"intro", kOneSecondVideo.string()}));
    auto* splash = engine::GameObject::Create("Splash")->AddComponent<SplashScreenForGame>();
    splash->videoPlayer = video;
    engine::CanvasGroup* logos[2];
    for (auto*& logo : logos) {
        logo = engine::GameObject::Create("Logo")->AddComponent<engine::CanvasGroup>();
        splash->logoScreen.emplace_back(logo);
    }

    std::vector<Sample> samples;
    const float start = engine::Time::time();
    ASSERT_TRUE(Await([&] {
        samples.push_back({engine::Time::time() - start, logos[0]->alpha(), logos[1]->alpha(),
                           !engine::Attribution::Events().empty()});
        return samples.back().opened;
    }));
    EXPECT_FALSE(video->gameObject()->activeSelf()) << "the video hides when it ends";

    const float hidden = When(samples, 0, [](const Sample& s) { return s.first <= 0.0f && s.second <= 0.0f; });
    ASSERT_GE(hidden, 0.0f);
    const float in = When(samples, hidden, [](const Sample& s) { return s.first > 0.0f; });
    EXPECT_GE(in - hidden, 1.0f) << "the first logo waits for the one-second video";
    const float shown = When(samples, in, [](const Sample& s) { return s.first >= 1.0f; });
    const float fading = When(samples, shown, [](const Sample& s) { return s.first < 1.0f; });
    const float gone = When(samples, fading, [](const Sample& s) { return s.first <= 0.0f; });
    const float secondIn = When(samples, gone, [](const Sample& s) { return s.second > 0.0f; });
    const float secondGone = When(samples, secondIn + 3.5f, [](const Sample& s) { return s.second <= 0.0f; });
    const float opened = When(samples, 0, [](const Sample& s) { return s.opened; });
    constexpr float kFrame = 0.05f;
    EXPECT_NEAR(shown - in, 1.0f, kFrame);
    EXPECT_NEAR(fading - shown, 2.0f, kFrame);
    EXPECT_NEAR(gone - fading, 1.0f, kFrame);
    EXPECT_NEAR(secondIn - gone, 0.0f, kFrame);
    EXPECT_NEAR(secondGone - secondIn, 4.0f, 2 * kFrame);
    EXPECT_NEAR(opened - secondGone, 0.0f, kFrame);
    EXPECT_TRUE(splash->isFinish);
    EXPECT_TRUE(splash->logoScreen.empty());
}

} // namespace
