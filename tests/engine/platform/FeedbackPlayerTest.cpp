/*
 * Plays feedbacks on components and checks the record that FeedbackPlayer keeps of them.
 * PlayFeedbacks on a player adds a request to one static list, which Requests and PlayedCount then
 * read for all players together.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/FeedbackPlayer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::FeedbackPlayer;

class FeedbackPlayerTest : public testing_support::EngineFixture {
protected:
    // Makes a new object on every call, so two calls with the same name give two objects with one
    // player each.
    FeedbackPlayer* Make(const std::string& object, const std::string& sequence) {
        auto* player = engine::GameObject::Create(object)->AddComponent<FeedbackPlayer>();
        player->sequence = sequence;
        player->effects = {"CameraShake", "Squash"};
        return player;
    }
};

TEST_F(FeedbackPlayerTest, RecordsEachRequestInOrder) {
    FeedbackPlayer* landing = Make("Runner", "Landing");
    FeedbackPlayer* jump = Make("Runner", "Jump");
    landing->PlayFeedbacks();
    // Lets engine time move on, so that the second request gets a later time than the first.
    Step(5);
    jump->PlayFeedbacks();
    landing->PlayFeedbacks();
    const auto& requests = FeedbackPlayer::Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].object, "Runner");
    EXPECT_EQ(requests[0].sequence, "Landing");
    EXPECT_EQ(requests[0].effects, (std::vector<std::string>{"CameraShake", "Squash"}));
    EXPECT_EQ(requests[1].sequence, "Jump");
    EXPECT_GT(requests[1].time, requests[0].time);
    EXPECT_EQ(FeedbackPlayer::PlayedCount("Landing"), 2u);
    EXPECT_EQ(FeedbackPlayer::PlayedCount("Hit"), 0u);
}

// Covers both ways to silence a player: its object is inactive, or the component itself is
// disabled. Such a call leaves no request behind.
TEST_F(FeedbackPlayerTest, AnInactiveOrDisabledPlayerPlaysNothing) {
    FeedbackPlayer* hidden = Make("Hidden", "Hit");
    hidden->gameObject()->SetActive(false);
    hidden->PlayFeedbacks();
    FeedbackPlayer* off = Make("Off", "Hit");
    off->enabled(false);
    off->PlayFeedbacks();
    EXPECT_TRUE(FeedbackPlayer::Requests().empty());
}

// The record of one engine is gone in the next.
TEST_F(FeedbackPlayerTest, StartsEmpty) {
    // Fails if requests of a test that ran earlier in the process are still there.
    EXPECT_TRUE(FeedbackPlayer::Requests().empty());
    Make("Runner", "Jump")->PlayFeedbacks();
    EXPECT_EQ(FeedbackPlayer::Requests().size(), 1u);
}

} // namespace
