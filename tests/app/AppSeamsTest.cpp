#include "account/welcome/NotifyIcon.h"
#include "app/AppScenes.h"
#include "foundation/ui/DialogTexts.h"
#include "learning/ActivityManager.h"
#include "seams/school/WexaAnalytics.h"
#include "speech/recognition/SttManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// One test's life: the fixture every test uses, which resets nothing by hand.
struct OneTest : testing_support::EngineFixture {
    void TestBody() override {}
};

// The seams the composition root connects, and those other subsystems fill in
// during a run, are empty again in the next test although no fixture touches them.
TEST(AppSeamsTest, WhatTheAppConnectsInOneTestIsGoneInTheNext) {
    {
        OneTest first;
        vorlex::RegisterAppScenes();
        ASSERT_TRUE(ActivityManager::advanceOneClick);
        ASSERT_TRUE(NotifyIcon::isNewMessage);
        ASSERT_TRUE(NotifyIcon::listenNewMessage);
        WEXA::WexaAnalytics::TrackEndActivity = [](const std::string&) {};
        VorlexService::DialogTexts::listenLanguageChange = [](std::function<void()>) {
            return VorlexService::DialogTexts::Unsubscribe{};
        };
        SttManager::ActiveLessonGame() = [] { return std::optional<SttManager::SoundRecordGame>{}; };
    }
    {
        OneTest second;
        EXPECT_FALSE(ActivityManager::advanceOneClick);
        EXPECT_FALSE(NotifyIcon::isNewMessage);
        EXPECT_FALSE(NotifyIcon::listenNewMessage);
        EXPECT_FALSE(WEXA::WexaAnalytics::TrackEndActivity);
        EXPECT_FALSE(VorlexService::DialogTexts::listenLanguageChange);
        EXPECT_FALSE(SttManager::ActiveLessonGame());
    }
}

} // namespace
