/*
 * Checks what the analytics calls post to the relay, down to the order of the properties, with a
 * loopback server and a clock moved by hand. A test calls the manager, waits until a record with
 * the event's key turns up among the posted bodies, and compares it. Time moves only through
 * Advance, so durations are exact numbers. The manager keeps start times and the joined class
 * between calls, so the order of the calls is part of what is tested.
 */
#include "backend/analytics/AnalyticsManager.h"
#include "backend/storage/UserData.h"
#include "seams/liveclass/LiveClassRoomSeam.h"
#include "tests/backend/RequestFixture.h"

#include "engine/platform/Attribution.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Strings = std::vector<std::string>;

class AnalyticsEventsTest : public backend_testing::RequestFixture {
protected:
    // The clock is fixed at `now` with an offset of seven hours before the manager is first used.
    // The stored account starts at 4 played units, which the unit event below raises to 5.
    AnalyticsEventsTest() {
        AnswerTheRest();
        engine::Clock::Set(now, TimeSpan::FromHours(7));
        Net();
        // Names that tell which indices were read: {0, 1} is "n0.1".
        AnalyticsManager::learningPathName = [](const std::vector<std::int32_t>& path) {
            std::string name = "n";
            for (std::size_t i = 0; i < path.size(); ++i) name += (i ? "." : "") + std::to_string(path[i]);
            return name;
        };
        user.created_at = (now - TimeSpan::FromDays(400)).ToString("yyyy-MM-dd'T'HH:mm:ssK");
        auto stored = std::make_shared<UserData>();
        stored->unit_played = 4;
        LocalDataPlayer::UserData(stored);
    }

    AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }

    // Steps add up from the fixed `now`, not from the last clock value: 3 and then 2.5 set the
    // clock to `now` plus 5.5 s.
    void Advance(double seconds) {
        elapsed += seconds;
        engine::Clock::Set(now + TimeSpan::FromSeconds(elapsed), TimeSpan::FromHours(7));
    }

    // The Track records of the event posted so far.
    Strings Tracked(const std::string& key) const {
        Strings found;
        // The search text starts at the record type and runs past the key's closing quote, so
        // "Game End" does not also find "Story Game End".
        for (const auto& body : RelayBodies())
            if (body.find(R"("type":"Track","key":")" + key + R"(",)") != std::string::npos) found.push_back(body);
        return found;
    }
    // Returns the latest record of the key, or a readable placeholder if none came in time, so
    // that the comparison fails with a clear text. A record already posted ends the wait at once,
    // so a key should be awaited once per test.
    std::string AwaitTrack(const std::string& key) {
        Await([&] { return !Tracked(key).empty(); });
        const Strings found = Tracked(key);
        return found.empty() ? std::string("(nothing sent)") : found.back();
    }
    Strings AccountUpdates() const {
        Strings bodies;
        for (const auto& request : server.Requests())
            if (request.path == "/api/users") bodies.push_back(request.body);
        return bodies;
    }

    const DateTime now = DateTime(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Local);
    double elapsed = 0;
    // Handed to the end calls, which add the play time to it. It is a separate object from the
    // stored account, where the unit count is kept.
    UserData user;
};

// Each event with its properties in order; the tail every Track record ends with.
std::string Sent(const std::string& props, const std::string& key) {
    // The comma is added only after properties, so an empty list still gives valid JSON. With
    // "system":"Android" and the key "ShortStory Record" the result is
    // {"system":"Android","type":"Track","key":"ShortStory Record","distinct_id":"pid"}.
    return "{" + props + (props.empty() ? "" : ",") + R"("type":"Track","key":")" + key + R"(","distinct_id":"pid"})";
}

TEST_F(AnalyticsEventsTest, EveryEventSendsItsPropertiesInOrderWithItsClock) {
    struct Case {
        std::string key;
        // May move the clock between a start and an end call, which is where the row's duration
        // comes from.
        std::function<void()> send;
        std::string props;
    };
    AnalyticsManager& a = Analytics();
    // The order of the rows matters: an end row measures from the start row before it. Labels
    // count from 1 while names take the raw indices, so EndUnit(1, 2) sends "L2", "U3" and "n2"; a
    // story's number is sent as it is. Scores become stars, 0.85 giving 2 and 0.49 giving 0, and
    // 2000 s in the playroom are sent as 1800.
    const Case cases[] = {
        {"Level Start", [&] { a.StartLevel(0); }, R"("level":"L1","system":"Android")"},
        {"Unit End", [&] { a.EndUnit(1, 2); }, R"("level":"L2","unit":"U3","unit_name":"n2","system":"Android")"},
        {"Lesson Start", [&] { a.StartLesson(0, 1, 2); },
         R"("level":"L1","unit":"U2","lesson":"LE3","unit_name":"n1","lesson_name":"n1.2","system":"Android")"},
        {"Activity End", [&] { a.EndActivity(0, 0, 1, 2); },
         R"("level":"L1","unit":"U1","lesson":"LE2","activity":"A3","unit_name":"n0","lesson_name":"n0.1",)"
         R"("activity_name":"n0.1.2")"},
        {"Game Start", [&] { a.StartGame(0, 0, 0, 0, 1); },
         R"("level":"L1","unit":"U1","lesson":"LE1","activity":"A1","game":"G2","unit_name":"n0",)"
         R"("lesson_name":"n0.0","activity_name":"n0.0.0","game_name":"n0.0.0.1","system":"Android")"},
        {"Game End", [&] { Advance(3); a.EndGame(0, 0, 0, 0, 1, user); },
         R"("level":"L1","unit":"U1","lesson":"LE1","activity":"A1","game":"G2","unit_name":"n0",)"
         R"("lesson_name":"n0.0","activity_name":"n0.0.0","game_name":"n0.0.0.1","duration":3.0)"},
        {"Story Start", [&] { a.StartStoryActivity(1, 0, 2); },
         R"("story":1,"lesson":"LE1","activity":"A3","lesson_name":"n1.0","activity_name":"n1.0.2",)"
         R"("system":"Android")"},
        {"Story End", [&] { a.EndStoryActivity(0, 1, 0); },
         R"("story":0,"lesson":"LE2","activity":"A1","lesson_name":"n0.1","activity_name":"n0.1.0")"},
        {"Story Game Start", [&] { a.StartStoryGame(0, 1, 0, 3); },
         R"("story":0,"lesson":"LE2","activity":"A1","game":"G4","lesson_name":"n0.1","activity_name":"n0.1.0",)"
         R"("game_name":"n0.1.0.3","system":"Android")"},
        {"Story Game End", [&] { Advance(2.5); a.EndStoryGame(0, 1, 0, 3, user); },
         R"("story":0,"lesson":"LE2","activity":"A1","game":"G4","lesson_name":"n0.1","activity_name":"n0.1.0",)"
         R"("game_name":"n0.1.0.3","duration":2.5)"},
        {"Lesson Download End",
         [&] {
             // Start and end name different lessons on purpose of the check: the record takes its
             // labels from the end call, (2, 0, 1) giving "L3", "U1", "LE2", and just the time
             // from the start.
             a.StartDownloadLessonVideo(0, 0, 0);
             Advance(4);
             a.EndDownloadLessonVideo(2, 0, 1);
         },
         R"("level":"L3","unit":"U1","lesson":"LE2","unit_name":"n0","lesson_name":"n0.1","duration":4.0,)"
         R"("system":"Android")"},
        {"Playground Start", [&] { a.StartFreeplayWalkabout("rooms"); },
         R"("game":"walkabout","category":"rooms","title":"","system":"Android")"},
        {"Playground End", [&] { Advance(2); a.EndFreeplayDictionary(user, "animals", "cat"); },
         R"("game":"dictionary","category":"animals","title":"cat","duration":2.0,"system":"Android")"},
        {"Mic Time", [&] { a.StartMicrophone(); Advance(1.5); a.EndMicrophone("cat", 0.85f); },
         R"("word":"cat","star_level":2,"duration":1.5,"system":"Android")"},
        {"Speech Lab Start", [&] { a.TrackStartSpeechLab({"cat", "dog"}, "animals"); },
         R"("words":["cat","dog"],"tag":"animals","system":"Android")"},
        {"Speech Lab End", [&] { Advance(5); a.TrackEndSpeedLab({"cat"}, "animals", 0.5f); },
         R"("words":["cat"],"tag":"animals","total_score":0.5,"duration":5.0,"system":"Android")"},
        {"Exit Playroom", [&] { a.TrackOpenPlayRoom(); Advance(2000); a.TrackExitPlayRoom(); },
         R"("duration":1800.0,"system":"Android")"},
        {"Pay Reward Item", [&] { a.TrackPayRewardItem("hat", 30); },
         R"("reward_name":"hat","system":"Android","amount":30)"},
        {"Close Share", [&] { a.TrackCloseShare("line", "ok"); },
         R"("language":"English","share_target":"line","result":"ok","system":"Android")"},
        {"Open LiveClass", [&] { a.TrackOpenLiveClass(); }, R"("language":"English","system":"Android")"},
        {"Play Voice", [&] { a.TrackPlayVoice("cat", 0.49f); }, R"("word":"cat","star_level":0,"system":"Android")"},
        {"Close Learningpath Tutorial", [&] { a.TrackLearningpathTutorialClose(3); },
         R"("page_readed":3,"language":"English","system":"Android")"},
        {"ShortStory Record", [&] { a.TrackShortStoryRecord(); }, R"("system":"Android")"},
        {"Page View", [&] { a.TrackScreenView("pid", "Home"); }, R"("sceneview":"Home","system":"Android")"},
    };
    // Each record is awaited before the next row runs, so a row's clock steps cannot reach the
    // record of the row before.
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(AwaitTrack(c.key), Sent(c.props, c.key)) << c.key;
    }
    Settle();
    // The end rows' further effects: the unit count sent alone, the play time of both games.
    const Strings updates = AccountUpdates();
    EXPECT_NE(std::find(updates.begin(), updates.end(), R"({"id":"pid","unit_played":5})"), updates.end());
    EXPECT_EQ(LocalDataPlayer::UserData()->unit_played, 5);
    // In milliseconds: 3 s and 2.5 s from the two games and 2 s from the playground make 7500. The
    // download, microphone, speech lab and playroom times are not added.
    EXPECT_EQ(user.total_second1000, 3000 + 2500 + 2000);
    // The page view set the identity first, once.
    EXPECT_EQ(Tracked("login").size(), 1u);
}

// The game and the download share one start time. The game starts at 0 s, the download at 10 s,
// and the game ends at 14 s: 4 s are sent and added to the play time, not 14.
TEST_F(AnalyticsEventsTest, TheLessonVideoDownloadRestartsTheGameClockOfARunningGame) {
    Analytics().StartGame(0, 0, 0, 0, 0);
    Advance(10);
    Analytics().StartDownloadLessonVideo(0, 0, 0);
    Advance(4);
    Analytics().EndGame(0, 0, 0, 0, 0, user);
    EXPECT_NE(AwaitTrack("Game End").find(R"("duration":4.0,)"), std::string::npos);
    EXPECT_EQ(user.total_second1000, 4000);
}

TEST_F(AnalyticsEventsTest, LiveClassRowsNeedARoomAndChatIsSentOncePerJoinedClass) {
    Analytics().TrackJoinLiveClass(); // outside a class: nothing
    std::optional<LiveClass::ClassRoom> joined;
    // The hook reads the local through a reference, so filling `joined` afterwards puts the next
    // calls in that class. It has to be cleared before the test returns, as it would otherwise
    // refer to a local that is gone.
    LiveClassRoomSeam::currentClassRoom = [&joined] { return joined; };
    joined.emplace();
    joined->class_code = "C7";
    joined->title = "Animals";
    joined->teacher_name = "Ms Ann";
    const std::string room = R"("class_id":"C7","class_name":"Animals","teacher_name":"Ms Ann",)";

    Analytics().TrackJoinLiveClass();
    EXPECT_EQ(AwaitTrack("Join LiveClass"),
              Sent(room + R"("language":"English","system":"Android")", "Join LiveClass"));
    Analytics().TrackChatLiveClass(); // the joined class: nothing
    Analytics().TrackRateClass(4);
    EXPECT_EQ(AwaitTrack("Track Rate Class"),
              Sent(room + R"("star_amount":4,"language":"English","system":"Android")", "Track Rate Class"));
    Analytics().TrackEndLiveClass();
    AwaitTrack("End LiveClass");
    Analytics().TrackEndLiveClass(); // no longer joined: nothing
    // The class has been left, so the first chat sends a record and the second, for the same
    // class, sends none.
    Analytics().TrackChatLiveClass();
    Analytics().TrackChatLiveClass();
    AwaitTrack("Chat LiveClass");
    // Gives a surplus record the time to arrive before the counts are read; without it a late
    // duplicate could go unseen.
    Settle();
    EXPECT_EQ(Tracked("Join LiveClass").size(), 1u);
    EXPECT_EQ(Tracked("End LiveClass").size(), 1u);
    EXPECT_EQ(Tracked("Chat LiveClass").size(), 1u);
    EXPECT_EQ(Analytics().joinedClassId, "C7");
    LiveClassRoomSeam::currentClassRoom = nullptr;
}

TEST_F(AnalyticsEventsTest, TheFunnelTellsTheAttributionSdkAndSendsPageViewsOnlyWithAParentId) {
    Analytics().InputEmail();
    Analytics().DefineLevel();
    Analytics().LearingPath();
    EXPECT_EQ(AwaitTrack("Onboarding"), Sent(R"("page_name":"Child level","system":"Android")", "Onboarding"));
    EXPECT_EQ(AwaitTrack("Page View"), Sent(R"("sceneview":"Define child level","system":"Android")", "Page View"));

    // Without a parent id the step still reaches the attribution list, as "ob_7_tocs", but posts
    // nothing to the relay: the counts of both keys stay at 1.
    LocalDataPlayer::ParentID("");
    Analytics().TermsAndCondition();
    Settle();
    // The list is compared in call order. The first three calls make four entries, "af_login"
    // among them, and the terms step adds the fifth.
    EXPECT_EQ(engine::Attribution::Events(),
              (Strings{"ob_2_email", "ob_4_level", "af_login", "ob_10_learning_path", "ob_7_tocs"}));
    EXPECT_EQ(Tracked("Page View").size(), 1u);
    EXPECT_EQ(Tracked("Onboarding").size(), 1u);
}

} // namespace
