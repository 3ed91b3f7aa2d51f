#include "account/BoardingManager.h"
#include "account/FacebookManager.h"
#include "account/ParentVerify.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/platform/SocialLogin.h"

#include <gtest/gtest.h>

namespace {

class AccountSeamsTest : public backend_testing::BackendFixture {
protected:
    ~AccountSeamsTest() override {
        BoardingManager::loadLearningPath = nullptr;
        ParentVerify::panel = nullptr;
    }

    static void Store(const std::string& parent, const std::string& child, const std::string& code) {
        LocalDataPlayer::ParentToken(parent);
        LocalDataPlayer::ChildToken(child);
        auto account = LocalDataPlayer::UserData();
        account->invitation_code = code;
        LocalDataPlayer::UserData(account);
    }
};

TEST_F(AccountSeamsTest, PreLoadDataStartsTheLoadOnlyWithBothTokensAndAnInvitationCode) {
    int loads = 0;
    BoardingManager::loadLearningPath = [&](BoardingManager::LoadCallback done) {
        ++loads;
        done(false);
    };
    struct Case {
        const char* parent;
        const char* child;
        const char* code;
        bool starts;
    };
    const Case cases[] = {
        {"", "c", "INV", false},
        {"p", "", "INV", false},
        {"p", "c", "", false},
        {"p", "c", "INV", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + "/" + c.child + "/" + c.code);
        loads = 0;
        Store(c.parent, c.child, c.code);
        EXPECT_EQ(BoardingManager::PreLoadData(), c.starts);
        EXPECT_EQ(loads, c.starts ? 1 : 0);
    }
}

TEST_F(AccountSeamsTest, TheSocialLoginStartsOnceAndReportsInALaterFrame) {
    testing_support::LogCapture log;
    FacebookManager::InitFacebook();
    EXPECT_FALSE(engine::SocialLogin::IsInitialized());
    Step();
    EXPECT_TRUE(engine::SocialLogin::IsInitialized());
    EXPECT_TRUE(log.Contains("Facebook SDK initialized"));

    FacebookManager::InitFacebook();
    EXPECT_EQ(engine::SocialLogin::InitCalls(), 1);
    EXPECT_TRUE(log.Contains("Already Initialized"));
}

TEST_F(AccountSeamsTest, AGatePassedRecentlyIsSkippedUnlessTheCallerAsksForItAtOnce) {
    std::vector<bool> reports;
    auto record = [&](bool passed) { reports.push_back(passed); };
    ParentVerify::Show(record);
    EXPECT_EQ(reports, std::vector<bool>{false}) << "without a panel the gate cannot be passed";

    int asked = 0;
    ParentVerify::panel = [&](ParentVerify::Callback answer) {
        ++asked;
        answer(true);
    };
    ParentVerify::Show(false, record);
    ParentVerify::Show(false, record);
    ParentVerify::Show(true, record);
    EXPECT_EQ(asked, 2);
    Step(1, ParentVerify::rememberSeconds + 1.0f);
    ParentVerify::Show(false, record);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(reports, (std::vector<bool>{false, true, true, true, true}));
}

} // namespace
