#include "backend/startup/StoreReview.h"
#include "foundation/core/Singleton.h"
#include "home/scene/GameDirector.h"
#include "home/scene/GameManager.h"
#include "home/scene/HomePanels.h"
#include "tests/support/EngineFixture.h"

#include "engine/app/Application.h"

#include <gtest/gtest.h>

namespace {

using newLearningPath::GameManager;
using newLearningPath::HomePanels;
using newLearningPath::Page;

struct SharedService : Singleton<SharedService> {};

// One test's life: the fixture every test uses, which resets nothing by hand.
struct OneTest : testing_support::EngineFixture {
    void TestBody() override {}
    using EngineFixture::Step;
};

// The home scene's seams, remembered values and singletons that one
// test leaves behind are back to their defaults in the next test.
TEST(HomeStateTest, WhatOneTestLeavesIsGoneInTheNext) {
    {
        OneTest first;
        GameManager::isFirstTime = true;
        GameManager::lastPage = Page::PLAYGROUND;
        StoreReview::isShow = true;
        HomePanels::markInboxRead = [] {};
        GameDirector::checkSchoolFlow = [](std::function<void()> done) { done(); };
        ASSERT_NE(SharedService::Instance(), nullptr);
        // A quitting application hands out no singleton any more.
        engine::Application::Quit();
        first.Step(2);
        EXPECT_EQ(SharedService::Instance(), nullptr);
    }
    {
        OneTest second;
        EXPECT_FALSE(GameManager::isFirstTime);
        EXPECT_EQ(GameManager::lastPage, Page::HOMEPAGE);
        EXPECT_FALSE(StoreReview::isShow);
        EXPECT_FALSE(HomePanels::markInboxRead);
        EXPECT_FALSE(GameDirector::checkSchoolFlow);
        EXPECT_FALSE(SharedService::IsLive());
        EXPECT_NE(SharedService::Instance(), nullptr);
    }
}

} // namespace
