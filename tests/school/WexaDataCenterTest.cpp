/*
 * Checks the school's selection state, its cached study groups and the store that keeps recordings
 * until the server has taken them. Tests script the fixture's server with replies, some of them
 * failures, and then compare the recorded requests with what the client still holds.
 * `WexaDataCenter` and `WexaStorage` are reached through shared access points, so tests reset or
 * select state explicitly. The wall clock is fixed, because recording ids are built from it.
 */
#include "school/WexaDataCenter.h"
#include "school/WexaStorage.h"
#include "tests/school/SchoolFixture.h"

#include "engine/media/AudioClip.h"
#include "engine/text/Base64.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;
using WEXA::WexaDataCenter;
using WEXA::WexaStorage;

class WexaDataCenterTest : public school_testing::SchoolFixture {
protected:
    // The quarter second past the whole one makes the fraction visible in recording ids.
    WexaDataCenterTest() { engine::Clock::Set(engine::DateTime::FromUnixTimeMilliseconds(1767000000250), {}); }
    // The clock is global, so a fixed time would otherwise leak into later tests.
    ~WexaDataCenterTest() override { engine::Clock::Reset(); }

    // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    template <typename T>
    T Finish(engine::Task<T> task) {
        EXPECT_TRUE(Await([&task] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Resets first, so a part that is not asked for is really absent and not left over from the
    // case before.
    static void Select(bool assignment, bool student) {
        WexaDataCenter* center = WexaDataCenter::Instance();
        center->Reset();
        WEXA::AssignmentData selected;
        selected._id = "a1";
        selected.phonic_group_id = "pg1";
        if (assignment) center->SelectionAssignment(selected);
        WEXA::StudentData practising;
        practising._id = "s1";
        practising.name = "Ann";
        if (student) center->SelectionStudent = practising;
    }

    // Records one second later than the one before, so that each recording has an id of its own.
    static std::string Record(const std::string& word) {
        // The id holds the student and the time, so two recordings made while the clock stands
        // still would share one.
        engine::Clock::Set(engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(1), {});
        auto clip = engine::AudioClip::Create(word, 160, 1, 16000, false);
        return WexaStorage::AddAudioClip(*clip, word, "s1");
    }

    // Matches the full path, so posts of the record itself at `/wexa/assignmentrecord` are not
    // counted.
    std::vector<RecordedRequest> Uploads() const {
        std::vector<RecordedRequest> uploads;
        for (const auto& request : server.Requests())
            if (request.path == "/wexa/assignmentrecord/upload") uploads.push_back(request);
        return uploads;
    }
    // Gives the first part of that name, or empty text when there is none.
    static std::string Field(const RecordedRequest& request, const std::string& name) {
        for (const auto& part : request.parts)
            if (part.name == name) return part.content;
        return {};
    }
};

// Assignment mode needs school mode, an assignment and a student; play mode never is one.
TEST_F(WexaDataCenterTest, AssignmentModeAndTheStudentsRecord) {
    struct Case {
        bool school, play, assignment, student, mode;
    };
    // The second case has an assignment and a student but is in play mode: the mode is false, yet
    // a record is still built. The record depends on the two selections alone, the mode on the
    // school setting as well.
    for (const Case& c : {Case{true, false, true, true, true}, Case{false, true, true, true, false},
                          Case{true, false, true, false, false}, Case{true, false, false, true, false}}) {
        // The trace reads school, assignment, student, so the third case shows as 110.
        SCOPED_TRACE(std::to_string(c.school) + std::to_string(c.assignment) + std::to_string(c.student));
        LocalDataPlayer::ActiveWexa(c.school);
        LocalDataPlayer::ChangeMode(c.play);
        Select(c.assignment, c.student);
        EXPECT_EQ(WexaDataCenter::AssignmentMode(), c.mode);
        const auto record = WexaDataCenter::Instance()->RequestStudentAssignment();
        ASSERT_EQ(record.has_value(), c.assignment && c.student);
        if (!record) continue;
        EXPECT_EQ(record->assignment_id, "a1");
        EXPECT_EQ(record->student_id, "s1");
        EXPECT_EQ(record->score, 0);
        EXPECT_TRUE(record->phonicsRecords.empty());
    }
    WexaDataCenter::Instance()->ClearAssignment();
    EXPECT_FALSE(WexaDataCenter::AssignmentMode());
}

// A student's list starts with the entry of all assignments, a teacher's is the server's; the
// list is cached until forced, and a failed forced refresh keeps the earlier one.
TEST_F(WexaDataCenterTest, StudyGroupsByRoleCachedUntilForced) {
    const std::string groups = R"([{"_id":"g1","title":"Class A"}])";
    server.On("GET", "/wexa/studygroup/byStudent", Reply(200, groups));
    int teacherAsks = 0;
    // The first request by a teacher gets the list and each later one a 500, so one handler serves
    // both the refresh and its failure.
    server.On("GET", "/wexa/studygroup/byTeacher",
              [&](const RecordedRequest&) { return ++teacherAsks == 1 ? Reply(200, groups) : Reply(500, "down"); });
    auto* center = WexaDataCenter::Instance();

    auto student = Finish(center->GetStudyGroupsAsync(false));
    ASSERT_EQ(student.size(), 2u);
    // The added entry has an empty id, which sets it apart from the server's groups.
    EXPECT_EQ(student[0].title, "所有作业");
    EXPECT_EQ(student[0]._id, "");
    EXPECT_EQ(student[1]._id, "g1");
    Finish(center->GetStudyGroupsAsync(false));
    // Still one request after two calls: the second was answered from the cache.
    EXPECT_EQ(server.Requests().size(), 1u);

    SchoolUser("Teacher");
    // Forced, because the list cached for the student would otherwise be returned.
    auto teacher = Finish(center->GetStudyGroupsAsync(true));
    ASSERT_EQ(teacher.size(), 1u);
    EXPECT_EQ(teacher[0]._id, "g1");
    auto kept = Finish(center->GetStudyGroupsAsync(true));
    // The second request did go out and got the 500, so the list below is the kept one and not an
    // unasked cache hit.
    EXPECT_EQ(teacherAsks, 2);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].title, "Class A");

    center->Reset();
    // After the reset there is no earlier list to fall back on. The unforced call asks again,
    // meets the 500 and yields an empty list, which is not cached, so a later call can try afresh.
    EXPECT_TRUE(Finish(center->GetStudyGroupsAsync(false)).empty());
    EXPECT_FALSE(center->studyGroups);
}

// One recording per word: the later one is kept under a new id, the Base64 of the student's id
// and the Unix seconds with their fraction.
TEST_F(WexaDataCenterTest, OneRecordingPerWord) {
    const std::string first = Record("cat");
    // The clock starts at 1767000000.25 and `Record` moves it on by one second first, hence
    // 1767000001.25.
    EXPECT_EQ(engine::Base64DecodeText(first).value_or(""), "s1_1767000001.25");
    const std::string again = Record("cat");
    EXPECT_NE(first, again);
    EXPECT_EQ(WexaStorage::GetSoundId("cat"), again);
    EXPECT_EQ(WexaStorage::GetSoundId("dog"), "");
    WexaStorage::Reset();
    EXPECT_EQ(WexaStorage::GetSoundId("cat"), "");
}

// Three uploads, the second refused: the third still goes, in its turn; the refused one is kept
// and goes again at the next chance, after which nothing is left.
TEST_F(WexaDataCenterTest, AFailedUploadIsKeptAndSentAgain) {
    // A braced list is evaluated from left to right, so the ids follow the order of the words.
    const std::vector<std::string> ids = {Record("cat"), Record("dog"), Record("sun")};
    bool refuse = true;
    server.On("POST", "/wexa/assignmentrecord/upload", [&](const RecordedRequest& request) {
        // Refuses by sound id and not by position, so the same recording is hit whatever order the
        // uploads take.
        return refuse && Field(request, "sound_id") == ids[1] ? Reply(500, "full") : Reply(200, "{}");
    });
    WexaStorage::UploadAudioFilesToServer("rec1");
    // The words are free as soon as the upload starts, before any answer, so a new attempt does
    // not mix with these recordings.
    EXPECT_EQ(WexaStorage::GetSoundId("cat"), "");
    ASSERT_TRUE(Await([this] { return Uploads().size() == 3; }));
    const auto uploads = Uploads();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::vector<std::string> names;
        for (const auto& part : uploads[i].parts) names.push_back(part.name);
        EXPECT_EQ(names, (std::vector<std::string>{"sound_id", "user_id", "assignmentrecord_id", "file"}));
        EXPECT_EQ(Field(uploads[i], "sound_id"), ids[i]);
        EXPECT_EQ(Field(uploads[i], "user_id"), "s1");
        EXPECT_EQ(Field(uploads[i], "assignmentrecord_id"), "rec1");
        // RIFF opens a WAV file, so the clip was encoded and not sent as raw samples.
        EXPECT_EQ(Field(uploads[i], "file").substr(0, 4), "RIFF");
        EXPECT_EQ(uploads[i].parts[3].contentType, "application/octet-stream");
        EXPECT_EQ(uploads[i].Header("Authorization"), "school-token");
    }
    // The server records a request before the client has handled its answer, so the unsent state
    // has to be awaited.
    ASSERT_TRUE(Await([] { return WexaStorage::HasUnsent(); }));

    refuse = false;
    WexaStorage::SendUnsent();
    // One more upload makes four: the two accepted recordings are not sent again.
    ASSERT_TRUE(Await([this] { return Uploads().size() == 4; }));
    EXPECT_EQ(Field(Uploads()[3], "sound_id"), ids[1]);
    // The record id was kept with the recording, since `SendUnsent` is given none.
    EXPECT_EQ(Field(Uploads()[3], "assignmentrecord_id"), "rec1");
    ASSERT_TRUE(Await([] { return !WexaStorage::HasUnsent(); }));
}

// A record that is not stored keeps the attempt and its recordings; sent again and stored, the
// recordings go up with the stored record's id.
TEST_F(WexaDataCenterTest, AnUnstoredAttemptIsSentAgainWithItsRecordings) {
    const std::string cat = Record("cat");
    int posts = 0;
    server.On("POST", "/wexa/assignmentrecord", [&](const RecordedRequest&) {
        // The first post fails and the next one returns the id that the uploads must carry.
        return ++posts == 1 ? Reply(500, "busy") : Reply(200, R"({"_id":"rec9"})");
    });
    server.On("POST", "/wexa/assignmentrecord/upload", Reply(200, "{}"));
    WEXA::StudentAssignment attempt;
    attempt.student_id = "s1";
    attempt.assignment_id = "a1";
    attempt.score = 80;
    std::vector<std::string> outcomes;
    // Both callbacks write to one list, so it shows their order as well as how often each ran.
    auto stored = [&] { outcomes.push_back("stored"); };
    auto failed = [&](std::string) { outcomes.push_back("failed"); };
    WexaStorage::SendAttempt(attempt, stored, failed);
    ASSERT_TRUE(Await([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    EXPECT_TRUE(WexaStorage::HasUnsent());
    // Uploads need the stored record's id, so none may start while the record is refused.
    EXPECT_TRUE(Uploads().empty());

    WexaStorage::SendUnsent(stored, failed);
    ASSERT_TRUE(Await([this] { return Uploads().size() == 1; }));
    // The callbacks given to the resend report its outcome; the first attempt's failure is not
    // repeated.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed", "stored"}));
    EXPECT_EQ(posts, 2);
    // The first two requests are the two posts of the record; equal bodies show that the attempt
    // was kept unchanged.
    EXPECT_EQ(server.Requests()[1].body, server.Requests()[0].body);
    EXPECT_EQ(Field(Uploads()[0], "sound_id"), cat);
    EXPECT_EQ(Field(Uploads()[0], "assignmentrecord_id"), "rec9");
    ASSERT_TRUE(Await([] { return !WexaStorage::HasUnsent(); }));
}

} // namespace
