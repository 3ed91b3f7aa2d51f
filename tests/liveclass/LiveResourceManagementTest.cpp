/*
 * Checks the index that sorts a class's resources into steps, one per minute of its video, and
 * says what to load and what to release at each. Every test builds a class from JSON, hands it to
 * Init on the shared instance and then asks by step number. A step no action has made gives an
 * absent list, which differs from a step that exists with nothing to load. Release depends on the
 * last use of a resource's file, so the tests place uses just before, on and after minute
 * boundaries.
 */
#include "liveclass/resources/LiveResourceManagement.h"

#include "tests/support/EngineFixture.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LiveClass::ClassRoom;
using LiveClass::LiveResourceData;
using LiveClass::LiveResourceManagement;
using Ids = std::vector<std::string>;

// A class of the resources and timeline given as JSON lists.
ClassRoom Class(const char* resources, const char* actions) {
    auto room = engine::JsonUtility::FromJson<ClassRoom>(std::string(R"({"resources":)") + resources +
                                                         R"(,"action_templates":)" + actions + "}");
    EXPECT_TRUE(room) << room.error();
    // gtest's ASSERT macros need a function returning void, so a failed read is recorded by EXPECT
    // and an empty class goes back, which avoids dereferencing a missing result.
    return room ? *room : ClassRoom{};
}

// Absent and empty lists both come out as no ids, so a test that must tell them apart checks the
// optional itself. Each resource must have an _id, since it is dereferenced unchecked.
Ids IdsOf(const std::optional<std::vector<LiveResourceData>>& resources) {
    Ids ids;
    for (const auto& resource : resources.value_or(std::vector<LiveResourceData>{})) ids.push_back(*resource._id);
    return ids;
}

// p1 and p2 are two resources with one file, which the release test relies on; bare has no data
// and so no file to load.
const char* const kResources =
    R"([{"_id":"p1","type":"image","data":{"uri":"same.png"}},{"_id":"p2","type":"image","data":{"uri":"same.png"}},)"
    R"({"_id":"bg1","type":"image","data":{"uri":"bg1.png"}},{"_id":"bg2","type":"image","data":{"uri":"bg2.png"}},)"
    R"({"_id":"s1","type":"sound","data":{"uri":"s.mp3"}},{"_id":"v1","type":"video","data":{"uri":"v.mp4"}},)"
    R"({"_id":"bare","type":"image"}])";

class LiveResourceManagementTest : public testing_support::EngineFixture {
protected:
    LiveResourceManagement& Index() { return *LiveResourceManagement::Instance(); }
};

TEST_F(LiveResourceManagementTest, NothingInTheFirstMinuteLoadsNothingAtTheJoinButASoundStillMakesItsStep) {
    Index().Init(Class(kResources,
                       R"([{"action_type":"play_sound","video_time":"00:01:10,000","data":{"resource_id":"s1"}},)"
                       R"({"action_type":"update_image","video_time":"00:02:00,000","data":{"resource_id":"bare"}},)"
                       R"({"action_type":"update_image","video_time":"","data":{"resource_id":"p1"}},)"
                       R"(null,{"action_type":"give_star","video_time":"00:03:00,000"}])"));
    // The entry with the empty time does not count as minute 0. With no step 0, the class's sound
    // and video are not handed out at the join either.
    EXPECT_FALSE(Index().GetResourcesByTimeIndex(0));
    EXPECT_EQ(Index().liveResourceByStep.size(), 2u); // minutes 1 and 2, both empty
    EXPECT_EQ(IdsOf(Index().GetResourcesByTimeIndex(1)), Ids{});
    EXPECT_EQ(IdsOf(Index().GetResourcesByTimeIndex(2)), Ids{});
    // The give_star at minute 3 names no resource and makes no step.
    EXPECT_FALSE(Index().GetResourcesByTimeIndex(3));
}

TEST_F(LiveResourceManagementTest, TheFirstStepBringsSoundsVideosAndTheSecondStepsPictures) {
    Index().Init(Class(kResources,
                       R"([{"action_type":"update_image","video_time":"00:00:10,000","data":{"resource_id":"p1"}},)"
                       R"({"action_type":"update_image","video_time":"00:01:59,999","data":{"resource_id":"bg1"}},)"
                       R"({"action_type":"update_image","video_time":"00:02:00,000","data":{"resource_id":"bg2"}}])"));
    // The order counts: the step's own picture, then s1 and v1, which no action here mentions,
    // then the picture of step 1. The time 00:01:59,999 is 119999 ms and still in step 1, while
    // 120000 ms opens step 2, so bg2 is not brought forward.
    EXPECT_EQ(IdsOf(Index().GetResourcesByTimeIndex(0)), (Ids{"p1", "s1", "v1", "bg1"}));
    // bg1 stays listed in its own step although step 0 has already brought it.
    EXPECT_EQ(IdsOf(Index().GetResourcesByTimeIndex(1)), Ids{"bg1"});
    EXPECT_EQ(IdsOf(Index().GetResourcesByTimeIndex(2)), Ids{"bg2"});
}

TEST_F(LiveResourceManagementTest, ASharedFileIsReleasedOnlyAtTheStepOfItsLaterUse) {
    Index().Init(Class(kResources,
                       R"([{"action_type":"update_image","video_time":"00:02:00,000","data":{"resource_id":"p1"}},)"
                       R"({"action_type":"update_image","video_time":"00:05:00,000","data":{"resource_id":"p2"}},)"
                       R"({"action_type":"update_image","video_time":"00:05:30,000","data":{"resource_id":"p2"}}])"));
    EXPECT_EQ(IdsOf(Index().GetRemoveableResourceAtTimeIndex(2)), Ids{}); // p2 still holds the file
    EXPECT_FALSE(Index().GetRemoveableResourceAtTimeIndex(3));
    // The last use, at 330000 ms, falls inside minute 5, which ends at 360000. p2 appears once for
    // each of its two actions, so whoever releases from this list must cope with repeats.
    EXPECT_EQ(IdsOf(Index().GetRemoveableResourceAtTimeIndex(5)), (Ids{"p2", "p2"}));
}

TEST_F(LiveResourceManagementTest, ABackgroundStaysInUseUntilTheNextOneAndIsNeverReleasedByTheIndex) {
    Index().Init(
        Class(kResources,
              R"([{"action_type":"update_background","video_time":"00:01:00,000","data":{"resource_id":"bg1"}},)"
              R"({"action_type":"update_background","video_time":"00:04:30,000","data":{"resource_id":"bg2"}}])"));
    // bg1 is set at 60000 ms, but its use is stretched to the moment bg2 replaces it: 4 * 60000 +
    // 30000 = 270000.
    EXPECT_EQ(Index().liveResources.at("bg1")->usageTimeMillisec, 270000);
    EXPECT_EQ(Index().resourceBackgroundId, "bg2");
    // Step 1 ends at 120000 ms, well before bg1's use does, so the step holds it back.
    EXPECT_EQ(IdsOf(Index().GetRemoveableResourceAtTimeIndex(1)), Ids{});
    EXPECT_EQ(IdsOf(Index().GetRemoveableResourceAtTimeIndex(4)), Ids{"bg2"}); // the later one's own step
    EXPECT_EQ(Index().liveUriHandles.at("bg1.png"), Ids{"bg1"});
}

TEST_F(LiveResourceManagementTest, AStepsPictureIsReleasedWhenItsLastUseEndsBeforeTheStepDoes) {
    Index().Init(Class(kResources,
                       R"([{"action_type":"update_image","video_time":"00:00:59,999","data":{"resource_id":"bg1"}},)"
                       R"({"action_type":"update_image","video_time":"00:01:00,000","data":{"resource_id":"bg2"}},)"
                       R"({"action_type":"update_image","video_time":"00:01:59,999","data":{"resource_id":"bg2"}}])"));
    // 59999 ms lies in step 0 and 60000 ms in step 1. The sound and video that a step 0 loads are
    // not in its release list, and bg2, fetched early, is still to be used.
    EXPECT_EQ(IdsOf(Index().GetRemoveableResourceAtTimeIndex(0)), Ids{"bg1"});
    EXPECT_EQ(IdsOf(Index().GetRemoveableResourceAtTimeIndex(1)), (Ids{"bg2", "bg2"}));
}

TEST_F(LiveResourceManagementTest, InitForANewClassForgetsThePreviousOne) {
    Index().Init(
        Class(kResources,
              R"([{"action_type":"update_background","video_time":"00:00:01,000","data":{"resource_id":"bg1"}}])"));
    // The second class has no background and nothing in minute 0, so a step, background id,
    // resource or file left from the first would show in the checks below.
    Index().Init(Class(R"([{"_id":"q","type":"image","data":{"uri":"q.png"}}])",
                       R"([{"action_type":"update_image","video_time":"00:03:00,000","data":{"resource_id":"q"}}])"));
    EXPECT_FALSE(Index().GetResourcesByTimeIndex(0));
    EXPECT_EQ(Index().resourceBackgroundId, "");
    EXPECT_EQ(Index().liveResources.size(), 1u);
    EXPECT_EQ(Index().liveUriHandles.size(), 1u);
    EXPECT_EQ(IdsOf(Index().GetResourcesByTimeIndex(3)), Ids{"q"});
}

} // namespace
