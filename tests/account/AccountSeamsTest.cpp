/*
 * Checks when BoardingManager::PreLoadData starts loading the learning path. The loader is
 * replaced by one that counts its calls, the tokens and the code are stored case by case, and the
 * returned value is checked against the count.
 */
#include "account/BoardingManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"

#include <gtest/gtest.h>

namespace {

class AccountSeamsTest : public backend_testing::BackendFixture {
protected:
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
        // The returned value tells that a load was started, not that it succeeded: the last case
        // expects true although the loader answers false here.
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

} // namespace
