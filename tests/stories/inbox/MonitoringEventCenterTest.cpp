/*
 * Drives the inbox centre against a test server and checks what it stores, shows and sends. A test
 * usually prepares the server's side with AddMessage and Templates, calls Refresh so that the
 * centre takes it in, then triggers an event and steps frames until the sends arrive. Sends go
 * through a queue, one at a time with a gap, so several tests measure engine time as well as
 * order. The centre keeps a loaded list apart from a local copy in storage, and the first tests
 * pin when one replaces the other.
 */
#include "backend/storage/ServiceFunction.h"
#include "backend/storage/UserData.h"
#include "learning/ActivityDataCenter.h"
#include "stories/inbox/MonitoringEventCenter.h"
#include "tests/stories/inbox/InboxFixture.h"

#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KMInbox::MonitoringEventCenter;
using KMInbox::MsgScheduleType;

// One published template as the server lists it.
std::string Template(const std::string& id, MsgScheduleType type, const std::string& text,
                     const std::string& schedule = {}, bool active = true) {
    // The pieces are pasted in without escaping, so text must hold no quotes or backslashes.
    // schedule is a run of ready JSON members without braces, such as "level":2,"unit":1, and is
    // placed after the type.
    return R"({"_id":")" + id + R"(","text":")" + text +
           R"(","sender_id":"admin","send_date":"2025-12-01T00:00:00Z",)" + R"("is_active":)" +
           (active ? "true" : "false") + R"(,"schedule_event_data":{"type":)" + std::to_string(static_cast<int>(type)) +
           (schedule.empty() ? "" : "," + schedule) + "}}";
}

std::string List(const std::vector<std::string>& templates) {
    std::string json = "[";
    // While json is still just "[" its size is 1 and no comma is added, so an empty list gives
    // "[]".
    for (const std::string& t : templates) json += (json.size() > 1 ? "," : "") + t;
    return json + "]";
}

class MonitoringEventCenterTest : public inbox_testing::InboxFixture {
protected:
    std::optional<MessageEventData> Stored() {
        Step(); // saves are written at the end of the frame
        return ServiceFunction::Read<MessageEventData>(MonitoringEventCenter::kLocalCopy);
    }
    std::vector<std::string> Texts(const std::vector<MsgInfo>& messages) {
        std::vector<std::string> texts;
        for (const MsgInfo& m : messages) texts.push_back(m.text);
        return texts;
    }
    // Steps until `count` templates were sent, noting the engine time each was first seen at.
    bool AwaitSends(std::size_t count, std::vector<float>& seenAt) {
        // The condition runs again as frames pass, so a time is when a send was first noticed;
        // sends noticed in the same check share one. Entries already in seenAt stay, which lets a
        // later call with a higher count carry on the same list.
        return Await(
            [&] {
                while (seenAt.size() < SentTemplates().size()) seenAt.push_back(engine::Time::unscaledTime());
                return seenAt.size() >= count;
            },
            20000);
    }
};

TEST_F(MonitoringEventCenterTest, TheFirstListIsStoredAsSeenAndALaterOneRaisesTheNewMessage) {
    AddMessage("hello", "staff");
    int raised = 0;
    Centre().OnHaveNewMessage.Add([&] { ++raised; });
    Refresh();
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Centre().IsNewMessage());
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->last_updated, "2026-01-01T10:00:00Z");
    ASSERT_EQ(stored->message.size(), 1u);

    // The same list again is nothing new; a later one is.
    Refresh();
    EXPECT_EQ(raised, 0);
    AddMessage("more", "staff");
    Refresh();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Centre().IsNewMessage());
    // Raising the event leaves the stored copy alone. It keeps one message until
    // UpdateNotification below takes over the loaded list and clears the flag.
    EXPECT_EQ(Stored()->message.size(), 1u);

    Centre().UpdateNotification();
    EXPECT_FALSE(Centre().IsNewMessage());
    EXPECT_EQ(Stored()->message.size(), 2u);

    // Sign-out ends the centre; the next one starts from the stored copy.
    Centre().ForceDestroy();
    Step();
    // The loaded list stays null until a refresh, while the local one is filled from storage
    // without any request.
    EXPECT_FALSE(Centre().loadedPrivateMessageData);
    ASSERT_TRUE(Centre().localPrivateMessageData);
    EXPECT_EQ(Centre().localPrivateMessageData->message.size(), 2u);
}

TEST_F(MonitoringEventCenterTest, BeforeTheFirstAnswerTheStoredCopyIsShownAndKept) {
    MsgInfo message;
    message.text = "kept";
    message.sender_id = "staff";
    const MessageEventData kept{"2026-01-01T09:00:00Z", {message}};
    ASSERT_TRUE(ServiceFunction::Write(kept, MonitoringEventCenter::kLocalCopy));
    Step();
    EXPECT_EQ(Texts(Centre().GetLocalPrivateMessages()), std::vector<std::string>{"kept"});
    // Nothing has been loaded yet, so this call must not replace the stored copy with an empty
    // list; otherwise opening the inbox before an answer would erase it.
    Centre().UpdateNotification();
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(Texts(stored->message), std::vector<std::string>{"kept"});
}

TEST_F(MonitoringEventCenterTest, TheShownListTakesTemplatesInTheLanguageWithPlaceholdersAndDropsTheRest) {
    auto user = std::make_shared<UserData>();
    user->country = "US";
    LocalDataPlayer::UserData(user);
    UnitInfo unit;
    unit.name = "Animals";
    LessonInfo first;
    first.name = "Cats";
    LessonInfo second;
    second.name = "Dogs";
    unit.lessons = {first, second};
    // The learning path is keyed from zero while schedules count from one. Key 1 is therefore
    // level 2, and "unit":1,"lesson":2 picks the second lesson of the first unit, Dogs.
    ActivityDataCenter::Instance()->learningPathDatas.insert_or_assign(1, std::vector<UnitInfo>{unit});

    Templates(List({
        Template("lesson", MsgScheduleType::EndLesson,
                 "<English><text>[lesson_name] of [unit_name], level [level_number]: [total_unit_words] "
                 "words, [lesson_name]</text></English>",
                 R"("level":2,"unit":1,"lesson":2)"),
        Template("thai-only", MsgScheduleType::EndUnit, "<English country=TH>only in Thailand</English>",
                 R"("level":2,"unit":1)"),
        Template("far", MsgScheduleType::EndLevel, "<English>[unit_name] [lesson_name] [level_number]</English>",
                 R"("level":5,"unit":9,"lesson":9)"),
    }));
    AddMessage("<text>mine</text>", "pid");
    // Messages with an empty text take it from the template named by the third argument.
    // "withdrawn" is not in the list and "thai-only" is meant for TH while the user is in US, so
    // both vanish. "far" points to a unit that does not exist: it is still shown with its level
    // filled in, but its name placeholders stay as typed and a warning is logged.
    AddMessage("", "system", "lesson");
    AddMessage("", "system", "withdrawn");
    AddMessage("", "system", "thai-only");
    AddMessage("", "system", "far");
    Refresh();

    const std::vector<MsgInfo> shown = Centre().GetLocalPrivateMessages();
    EXPECT_EQ(Texts(shown), (std::vector<std::string>{
                                "<text>mine</text>",
                                "<text>Dogs of Animals, level 2: [total_unit_words] words, Dogs</text>",
                                "[unit_name] [lesson_name] 5",
                            }));
    ASSERT_EQ(shown.size(), 3u);
    // The sender comes from the message, not from the template, whose sender is "admin". The id is
    // the template's.
    EXPECT_EQ(shown[1].sender_id, "system");
    EXPECT_EQ(shown[1]._id, "lesson");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "unitInfos == null : [unit_name]"));
}

TEST_F(MonitoringEventCenterTest, TheEndOfALevelSendsItsThreeTemplatesInOrderTwoSecondsApart) {
    Templates(List({
        Template("lesson", MsgScheduleType::EndLesson, "L", R"("level":1,"unit":2,"lesson":3)"),
        Template("other-lesson", MsgScheduleType::EndLesson, "L", R"("level":1,"unit":2,"lesson":2)"),
        Template("unit", MsgScheduleType::EndUnit, "U", R"("level":1,"unit":2)"),
        Template("level", MsgScheduleType::EndLevel, "V", R"("level":1)"),
        Template("inactive", MsgScheduleType::EndLevel, "V", R"("level":1)", false),
    }));
    Refresh();
    ASSERT_TRUE(Centre().publishMsgInfo);
    int raised = 0;
    Centre().OnHaveNewMessage.Add([&] { ++raised; });

    ::MonitoringEventCenter::OnActivityEvent.Invoke(0, 1, 2, 4, true, true, true, true);
    // One event queued three jobs; the first is already being worked on, so two are left waiting.
    EXPECT_EQ(Centre().pendingJobs.size(), 2u);
    std::vector<float> seenAt;
    ASSERT_TRUE(AwaitSends(3, seenAt));
    EXPECT_EQ(SentTemplates(), (std::vector<std::string>{"level", "unit", "lesson"}));
    for (std::size_t i = 1; i < seenAt.size(); ++i) {
        // The lower bound proves the pause between sends, and the upper one proves that nothing
        // else holds up the queue.
        EXPECT_GE(seenAt[i] - seenAt[i - 1], MonitoringEventCenter::kJobGap);
        EXPECT_LT(seenAt[i] - seenAt[i - 1], MonitoringEventCenter::kJobGap + 1.0f);
    }
    // Each send brings its own notice, and the messages it causes end up in the loaded list.
    ASSERT_TRUE(Await([&] { return raised == 3; }));
    EXPECT_EQ(Centre().loadedPrivateMessageData->message.size(), 3u);
}

TEST_F(MonitoringEventCenterTest, ATimedTemplateIsSentOnceWhenDue) {
    // With the clock fixed at midnight, "due" is long past and "later" is one second away, which
    // pins the comparison closely.
    engine::Clock::Set(engine::DateTime(2026, 2, 1, 0, 0, 0, engine::DateTimeKind::Utc), {});
    Templates(List({
        Template("due", MsgScheduleType::Time, "T", R"("active_date":"2026-01-15T00:00:00Z")"),
        Template("later", MsgScheduleType::Time, "T", R"("active_date":"2026-02-01T00:00:01Z")"),
    }));
    Refresh();
    ASSERT_TRUE(Await([&] { return SentTemplates().size() == 1 && !Centre().IsProcessing(); }));
    Settle();
    // "due" is still past its date at this second refresh, so only the centre's own record of the
    // send keeps it from going out again.
    Refresh();
    Settle();
    EXPECT_EQ(SentTemplates(), std::vector<std::string>{"due"});
}

TEST_F(MonitoringEventCenterTest, ASendThatNeverAnswersFreesTheQueueAfterItsTimeOut) {
    Templates(List({
        Template("lost", MsgScheduleType::EndLesson, "L", R"("level":1,"unit":1,"lesson":1)"),
        Template("unit", MsgScheduleType::EndUnit, "U", R"("level":1,"unit":1)"),
    }));
    Refresh();
    // The reply is held back so long that only the time-out can end this send.
    SystemReply(testing_support::Reply().WithDelay(std::chrono::minutes(10)));
    // Queued by hand with indexes from zero: 0, 0, 0 is level 1, unit 1, lesson 1.
    // ProcessPendingJobs then has to be called to start the queue.
    Centre().pendingJobs.push_back({MsgScheduleType::EndLesson, 0, 0, 0});
    // The first send's time-out runs from its send, which is no earlier than now; the server may
    // see the request frames later, so its arrival is no start to measure from.
    const float firstSentFrom = engine::Time::unscaledTime();
    Centre().ProcessPendingJobs();
    std::vector<float> seenAt;
    ASSERT_TRUE(AwaitSends(1, seenAt));
    SystemReply(std::nullopt);
    // This job arrives while the first send is still open and must wait behind it.
    Centre().OnActivityEvent(0, 0, 1, 0, false, true, false, true);
    // Runs to one second before the time-out, converted to frames, where the queue must still be
    // blocked. The cast drops any part of a frame, so the steps do not overshoot.
    Step(static_cast<int>((MonitoringEventCenter::kSendTimeout - 1.0f) / kDefaultDt));
    EXPECT_EQ(SentTemplates().size(), 1u);
    EXPECT_TRUE(Centre().IsProcessing());
    ASSERT_TRUE(AwaitSends(2, seenAt));
    EXPECT_EQ(SentTemplates(), (std::vector<std::string>{"lost", "unit"}));
    // The time-out does not replace the usual pause, so the second send comes no earlier than both
    // together.
    EXPECT_GE(seenAt[1] - firstSentFrom, MonitoringEventCenter::kSendTimeout + MonitoringEventCenter::kJobGap);
}

TEST_F(MonitoringEventCenterTest, TheWeeklyGoalSendsTheTemplateOfAReachedOrAMissedGoal) {
    Templates(List({
        Template("reached", MsgScheduleType::WeeklyGoal, "R", R"("volume":30,"is_success":true)"),
        Template("missed", MsgScheduleType::WeeklyGoal, "M", R"("volume":30,"is_success":false)"),
    }));
    Refresh();
    struct Case {
        double seconds;
        const char* sent;
    };
    // 30 minutes reach the goal; 29 minutes 59 seconds count as 29 whole minutes.
    for (const Case& c : {Case{1800, "reached"}, Case{1799, "missed"}}) {
        SCOPED_TRACE(c.seconds);
        // The centre gets the week's play time from this static hook, so it has to be set before
        // the checkpoint runs.
        MonitoringEventCenter::weeklyPlaySeconds = [&c] { return c.seconds; };
        // The record of sends grows over both rounds, so each round counts from its own start.
        const std::size_t before = SentTemplates().size();
        Centre().OnWeeklyGoalCheckpoint();
        ASSERT_TRUE(Await([&] { return SentTemplates().size() > before && !Centre().IsProcessing(); }));
        Settle();
        EXPECT_EQ(SentTemplates().back(), c.sent);
        EXPECT_EQ(SentTemplates().size(), before + 1);
    }
}

TEST_F(MonitoringEventCenterTest, TheRemindersComeFromTheActiveDontLaunchTemplates) {
    EXPECT_TRUE(Centre().ProcessDontLaunchEvent().empty());
    // Reminders are keyed by volume, so the two templates with 2880 share one entry and the first
    // listed keeps it. "off" is inactive, and "elsewhere" offers neither a fitting language nor
    // English. A template without a title still counts and gets an empty one.
    Templates(List({
        Template("two", MsgScheduleType::DonotLaunch,
                 "<English><title>Two days</title><text>Come back</text></English>", R"("volume":2880)"),
        Template("two-again", MsgScheduleType::DonotLaunch, "<English><title>Again</title></English>",
                 R"("volume":2880)"),
        Template("off", MsgScheduleType::DonotLaunch, "<English><title>Off</title></English>", R"("volume":60)", false),
        Template("untitled", MsgScheduleType::DonotLaunch, "<English><text>Only text</text></English>",
                 R"("volume":10080)"),
        Template("elsewhere", MsgScheduleType::DonotLaunch, "<Thai><title>T</title></Thai>", R"("volume":4320)"),
    }));
    Refresh();
    MonitoringEventCenter::Connect();
    const auto events = ::MonitoringEventCenter::ProcessDontLaunchEvent();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.at(2880), (std::pair<std::string, std::string>{"Two days", "Come back"}));
    EXPECT_EQ(events.at(10080), (std::pair<std::string, std::string>{"", "Only text"}));
}

} // namespace
