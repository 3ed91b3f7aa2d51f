/*
 * Runs the media data singleton against a stubbed category route, counting server replies apart
 * from callbacks, to show that a repeated load is served from data already held and how the play
 * mode changes the category returned.
 */
#include "learning/video/MediaDataManager.h"

#include "tests/learning/video/VideoFixture.h"

#include "backend/storage/LocalDataPlayer.h"

#include <gtest/gtest.h>

namespace video_testing {
namespace {

class MediaDataManagerTest : public VideoFixture {};

// The categories load once; the school play mode shows the school's own set
// and without one keeps the chosen category.
TEST_F(MediaDataManagerTest, LoadsOnceAndPrefersTheSchoolSet) {
    int answered = 0;
    Route("/api/game/category", [&](const testing_support::RecordedRequest&) {
        ++answered;
        return testing_support::Reply(200, R"([{"category":"A"},{"category":"WEXA"},{"category":"B"}])");
    });
    MediaDataManager& media = *MediaDataManager::Instance();
    int called = 0;
    media.LoadData([&] { ++called; });
    ASSERT_TRUE(Await([&] { return called == 1; }));
    media.LoadData([&] { ++called; });
    // There is no wait before this check: the second callback has run by the time LoadData
    // returns.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(answered, 1);
    ASSERT_EQ(media.MediaCollections().size(), 3u);

    media.SelectIndex = 2;
    EXPECT_EQ(media.GetData()->category, "B");
    LocalDataPlayer::ChangeMode(true);
    EXPECT_EQ(media.GetData()->category, "WEXA");
    // With WEXA erased the list is A, B, so index 0 gives A although the school mode is still on.
    media.medieCollections.erase(media.medieCollections.begin() + 1);
    media.SelectIndex = 0;
    EXPECT_EQ(media.GetData()->category, "A");
    LocalDataPlayer::ChangeMode(false);
}

} // namespace
} // namespace video_testing
