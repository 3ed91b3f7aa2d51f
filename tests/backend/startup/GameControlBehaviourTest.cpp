/*
 * Checks that GetMySelf compares the stored login name with the third field of each client, so an
 * equal second field does not count and an empty room gives false.
 */
#include "backend/startup/GameControlBehaviour.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"

#include <gtest/gtest.h>

namespace {

using GameControlBehaviourTest = backend_testing::BackendFixture;

TEST_F(GameControlBehaviourTest, TheSignedInUserIsFoundAmongARoomsClientsByLoginName) {
    LocalDataPlayer::Username("mali");
    using Client = GameControlBehaviour::Client;
    EXPECT_TRUE(GameControlBehaviour::GetMySelf({Client{"s1", "u1", "nok"}, Client{"s2", "u2", "mali"}}));
    EXPECT_FALSE(GameControlBehaviour::GetMySelf({Client{"s1", "mali", "nok"}})) << "the user id is not the name";
    EXPECT_FALSE(GameControlBehaviour::GetMySelf({}));
}

} // namespace
