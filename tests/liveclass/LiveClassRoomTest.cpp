#include "tests/liveclass/LiveClassFixture.h"

#include "liveclass/handlers/ActionImageHandle.h"
#include "liveclass/net/LiveNetworking.h"

#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using liveclass_testing::LiveClassFixture;

std::string Action(const std::string& type, const std::string& time, const std::string& data) {
    return R"({"action_type":")" + type + R"(","video_time":")" + time + R"(","data":)" + data + "}";
}
std::string Star(const std::string& time, int amount) {
    return Action("give_star", time, R"({"amount":)" + std::to_string(amount) + "}");
}
std::string ShowPicture(const std::string& time, const std::string& id) {
    return Action("update_image", time, R"({"resource_id":")" + id + R"(","is_active":true})");
}

class LiveClassRoomTest : public LiveClassFixture {
protected:
    std::string Picture(const std::string& id) const {
        return R"({"_id":")" + id + R"(","type":"image","data":{"uri":")" + PictureUri(id) + R"("}})";
    }
    bool Pooled(const std::string& id) {
        const auto& pool = Room().actionImageHandle->poolObjects;
        return pool.contains(id) && pool.at(id) && pool.at(id)->activeSelf();
    }
    // The other student "other"'s answer to a picture at `videoTime`, from the realtime database.
    static FeedbackActionEvent Answer(const std::string& user, const std::string& videoTime) {
        FeedbackActionEvent answer;
        answer.user_id = user;
        answer.action_type = "update_image";
        answer.data = engine::JsonValue::object({{"resource_id", "pic-a"}, {"video_time", videoTime}});
        return answer;
    }
    static std::size_t LikeEffects() {
        std::size_t count = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            if (root->name().starts_with("LorraLike")) ++count;
        return count;
    }
};

// Due once the position passes the whole seconds of the time: 00:00:05,900 waits at 5.0 s and
// runs at 5.1 s; the later star stays for its own time.
TEST_F(LiveClassRoomTest, AnActionIsDueAfterTheWholeSecondsOfItsTime) {
    OpenScene();
    JoinClass(ClassJson("[" + Star("00:00:05,900", 1) + "," + Star("00:00:30,000", 4) + "]"));
    StartStreamAt(4.9);
    Step(LiveClass::LiveClassRoom::kCheckEveryFrames);
    EXPECT_EQ(Data().StarAmount(), 0);
    SeekAndCheck(5.0);
    EXPECT_EQ(Data().StarAmount(), 0);
    SeekAndCheck(5.1);
    EXPECT_EQ(Data().StarAmount(), 1);
    EXPECT_EQ(Room().actions().size(), 1u);
}

// At 15.1 s the star due at 5 s is lost and the one due at 6 s still runs; a late picture is
// still shown; an unreadable time is dropped without stopping the pass; an earlier action behind
// a later one in the list runs, and the later one waits for its time.
TEST_F(LiveClassRoomTest, LateActionsAreLostButUpdatesStillApplyAndTheListNeedNotBeSorted) {
    testing_support::LogCapture log;
    OpenScene();
    JoinClass(ClassJson("[" + Star("00:00:30,000", 4) + "," + Star("00:00:0x,000", 100) + "," +
                            Star("00:00:05,900", 1) + "," + Star("00:00:06,000", 2) + "," +
                            ShowPicture("00:00:01,000", "pic-a") + "]",
                        "[" + Picture("pic-a") + "]"));
    StartStreamAt(15.1);
    Step(LiveClass::LiveClassRoom::kCheckEveryFrames);
    EXPECT_EQ(Data().StarAmount(), 2);
    EXPECT_TRUE(Pooled("pic-a"));
    EXPECT_TRUE(log.Contains("[LiveClassRoom] LostAction Type:give_star"));
    EXPECT_TRUE(log.Contains("[LiveClassRoom] LostAction Type:update_image"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "00:00:0x,000"));
    ASSERT_EQ(Room().actions().size(), 1u);
    SeekAndCheck(30.5);
    EXPECT_EQ(Data().StarAmount(), 6);
    EXPECT_TRUE(Room().actions().empty());
}

// Joining three minutes in: minute 3 is handled, minute 4's picture preloaded, what minute 2 no
// longer needs released from the pool; the pictures of minutes 2 and 3 are never preloaded.
TEST_F(LiveClassRoomTest, JoiningThreeMinutesInPreloadsTheNextMinuteAndReleasesThePastOne) {
    OpenScene();
    // Minute 2's picture is animated: lost at the join, its action is dropped.
    JoinClass(ClassJson("[" + Action("update_animate", "00:02:10,000", R"({"resource_id":"pic-2","is_active":true})") +
                            "," + ShowPicture("00:03:10,000", "pic-3") + "," + ShowPicture("00:04:10,000", "pic-4") +
                            "]",
                        "[" + Picture("pic-2") + "," + Picture("pic-3") + "," + Picture("pic-4") + "]"));
    // The picture of minute 2 is in the pool, as an action shown in that minute leaves it.
    Room().actionImageHandle->GetPoolObject("pic-2");
    StartStreamAt(181.0, "live_long");
    Step(LiveClass::LiveClassRoom::kCheckEveryFrames);
    EXPECT_EQ(Room().resTimeIndex, 3);
    ASSERT_TRUE(Await([this] { return !On("/pic/pic-4.png").empty(); }));
    EXPECT_TRUE(On("/pic/pic-2.png").empty());
    EXPECT_TRUE(On("/pic/pic-3.png").empty());
    EXPECT_FALSE(Room().actionImageHandle->poolObjects.contains("pic-2"));
}

// Members: twice online counts once, an unknown member's offline changes nothing, a longer id
// holding the leaving one stays, and the count reads "{n} student(s)" until the panel goes.
TEST_F(LiveClassRoomTest, MembersAreCountedOnceAndLeaveByTheirOwnId) {
    OpenScene();
    Room().isNewLiveClass = true;
    JoinClass(ClassJson("[]"));
    struct Case {
        const char* id;
        const char* status;
        const char* text;
        std::size_t entries;
    };
    const Case cases[] = {
        {"u-1", "online", "1 student", 1},   {"u-1", "online", "1 student", 1},  {"u-10", "online", "2 students", 2},
        {"u-9", "offline", "2 students", 2}, {"u-1", "offline", "1 student", 1}, {"", "online", "1 student", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.status);
        Room().OnMemberEventAdded(MemberEvent{c.id, std::string("name ") + c.id, c.status}, "k");
        EXPECT_EQ(Room().onlineUserText->text(), c.text);
        EXPECT_EQ(Room().liveUserItemList.size(), c.entries);
    }
    ASSERT_EQ(Room().liveUserItemList.size(), 1u);
    EXPECT_EQ(Room().liveUserItemList[0]->UserId(), "u-10");
    EXPECT_EQ(Room().liveUserItemList[0]->UserNameText(), "name u-10");
    Room().gameObject()->SetActive(false);
    EXPECT_EQ(Room().onlineUserText->text(), "0 student");
    EXPECT_TRUE(Room().member.empty());
}

// Another student's answer shows the like effect only within 10 s of its time; one's own never.
TEST_F(LiveClassRoomTest, AnotherStudentsAnswerShowsTheLikeEffectOnlyWithinTenSeconds) {
    OpenScene();
    JoinClass(ClassJson("[]"));
    StartStreamAt(20.0);
    Step();
    Room().OnFeedbackActionAdded(Answer("pid", "00:00:19,000"), "k1");
    Room().OnFeedbackActionAdded(Answer("other", "00:00:09,900"), "k2");
    Step();
    EXPECT_EQ(LikeEffects(), 0u);
    Room().OnFeedbackActionAdded(Answer("other", "00:00:10,000"), "k3");
    Step();
    EXPECT_EQ(LikeEffects(), 1u);
}

// The reaction counters go to their texts; other keys are left alone.
TEST_F(LiveClassRoomTest, ReactionCountersFillTheirTexts) {
    OpenScene();
    JoinClass(ClassJson("[]"));
    engine::OrderedMap<std::string, std::int32_t> counts;
    counts["react_1"] = 3;
    counts["react_3"] = 7;
    counts["react_9"] = 1;
    Room().OnInteractiveChanged(counts, "i1");
    EXPECT_EQ(Room().likeText->text(), "3");
    EXPECT_EQ(Room().loveText->text(), "0");
    EXPECT_EQ(Room().confuseText->text(), "7");
}

// At the stream's end: 10 stars go straight to the rating with the parent data saved, 23 to the
// conversion first.
TEST_F(LiveClassRoomTest, TheEndShowsTheRatingAtTenStarsAndTheConversionFromEleven) {
    OpenScene();
    JoinClass(ClassJson("[]"));
    for (const int stars : {10, 23}) {
        SCOPED_TRACE(stars);
        Room().rateClass->Hide();
        Room().convertStar->Hide();
        Data().StarAmount(stars);
        const std::size_t saves = On("/api/live_class/parent").size();
        Room().OnVideoEvent(Room().streaming.get(), engine::MediaPlayerEvent::EventType::FinishedPlaying,
                            engine::MediaPlayerEvent::ErrorCode::None);
        EXPECT_EQ(Room().rateClass->gameObject()->activeSelf(), stars == 10);
        EXPECT_EQ(Room().convertStar->gameObject()->activeSelf(), stars == 23);
        if (stars == 10) {
            ASSERT_TRUE(Await([&] { return On("/api/live_class/parent").size() > saves; }));
            EXPECT_NE(On("/api/live_class/parent").back().body.find("\"star_amount\":10"), std::string::npos);
        }
    }
    ASSERT_TRUE(Await([this] { return !On("/api/live/history/finish").empty(); }));
}

// Chat mode: once the start time has passed no stream opens and the timeline never runs, but a
// chat-channel action runs at once.
TEST_F(LiveClassRoomTest, ChatModeRunsOnlyTheChatChannelsActions) {
    OpenScene();
    Room().isNewLiveClass = true;
    JoinClass(ClassJson("[" + Star("00:00:00,000", 5) + "]", "[]", "2001-01-01T00:00:00"));
    Step(3 * LiveClass::LiveClassRoom::kCheckEveryFrames);
    EXPECT_FALSE(Room().isStart);
    EXPECT_FALSE(Room().streaming->CanPlay());
    EXPECT_EQ(Data().StarAmount(), 0);
    LiveActionConfig star;
    star.action_type = "give_star";
    star.data = engine::JsonValue::object({{"amount", 2}});
    Room().OnActionEventAdded(star, "a1");
    EXPECT_EQ(Data().StarAmount(), 2);
}

} // namespace
