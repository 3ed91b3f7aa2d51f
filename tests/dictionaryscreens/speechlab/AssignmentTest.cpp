#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/VorlexDialog.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"
#include "learning/characters/SpeechLabCharacter.h"
#include "school/AssignmentPanel.h"
#include "school/StudyItem.h"
#include "school/SummaryPanel.h"
#include "school/WexaCanvas.h"
#include "school/WexaDataCenter.h"
#include "school/WexaHome.h"
#include "school/WexaHomePanel.h"
#include "school/WexaStorage.h"
#include "seams/school/UserData.h"
#include "seams/school/WexaAnalytics.h"
#include "speechscreens/lab/SpLManager.h"
#include "speechscreens/lab/SpeechLebResultPanel.h"

#include "engine/json/JsonUtility.h"
#include "engine/json/JsonValue.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace speaking_testing {
namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;

bool OverlayUp() {
    const LoadingPanel* overlay = LoadingPanel::Instance();
    return overlay && overlay->target && overlay->target->activeSelf();
}

// The school edition with an assignment of two words selected for one student, against a school
// server of its own: the group "grp-1" lists "p-cat" and "p-dog"; the record's answers come from
// `recordAnswers` in turn. Uploads, the summary and the spoken-word events are kept.
class AssignmentTest : public SpeakingFixture {
protected:
    AssignmentTest() {
        Setting("wexa_api", school.BaseUrl() + "/");
        school.On("GET", "/phonic/group/grp-1", [this](const RecordedRequest&) { return Reply(200, group); });
        school.On("GET", "/phonic/get", [this](const RecordedRequest& request) {
            const std::string id = request.Query("phonic_id").value_or("");
            if (id == "p-dog" && dogStatus != 200) return Reply(dogStatus, "down");
            return Reply(200, Word(id.substr(2), {{"x", id.substr(2, 1)}}, R"(,"_id":")" + id + R"(")"));
        });
        school.On("POST", "/assignmentrecord", [this](const RecordedRequest&) {
            Reply reply = recordAnswers.empty() ? Reply(200, R"({"_id":"rec-1"})") : recordAnswers.front();
            if (!recordAnswers.empty()) recordAnswers.pop_front();
            return reply;
        });
        school.On("POST", "/assignmentrecord/upload", Reply(200, "{}"));
        school.On("GET", "/studygroup/byStudent", Reply(200, "[]"));
        LocalDataPlayer::ActiveWexa(true);
        WEXA::AssignmentData assignment;
        assignment._id = "as-1";
        assignment.phonic_group_id = "grp-1";
        Center().SelectionAssignment(assignment);
        WEXA::StudentData student;
        student._id = "st-1";
        student.name = "Ann";
        student.school = "Hill School";
        Center().SelectionStudent = student;
        school.On("GET", "/assignmentrecord/report/as-1",
                  [this](const RecordedRequest&) { return Reply(200, report); });
        WEXA::WexaCanvas::Create();
        WEXA::WexaAnalytics::TrackWord = [this](const std::string& activity, bool tryAgain, const auto&,
                                                const std::string& soundId) {
            spoken.push_back(activity + (tryAgain ? " again " : " ") + soundId);
        };
    }

    // Opens the scene as the school home does once the assignment is selected.
    void OpenAssignment() {
        manager->LoadScene(SceneName::SpeechLab);
        ASSERT_TRUE(Await([] { return DicVovodeGame::Live(); }));
    }

    // The child's recording is kept with the assessment.
    bool SpeakRecorded(double accuracy) {
        SttManager::Instance()->currentSound = engine::AudioClip::Create("recording", 1600, 1, 16000, false);
        return Speak(Assessed({accuracy}, {{"c", accuracy}, {"d", accuracy}}));
    }

    // Plays the whole assignment: "cat" once at 60 and again at 80, "dog" at 90.
    void PlayAssignment() {
        ASSERT_NO_FATAL_FAILURE(OpenAssignment());
        PlayWords();
    }
    void PlayWords() {
        // The game waits in PlayGame until the words are in.
        ASSERT_TRUE(Await([] { return Game().currentWord == "cat"; }));
        ASSERT_TRUE(AwaitPlay());
        ASSERT_TRUE(SpeakRecorded(60));
        ASSERT_TRUE(AwaitCountdown());
        Game().ReplyCurrentRound();
        ASSERT_TRUE(AwaitPlay());
        ASSERT_TRUE(SpeakRecorded(80));
        ASSERT_TRUE(AwaitCountdown());
        Game().NextRound(false, false);
        ASSERT_TRUE(AwaitPlay());
        ASSERT_TRUE(SpeakRecorded(90));
        ASSERT_TRUE(AwaitCountdown());
        Game().NextRound(false, false);
        ASSERT_TRUE(Await([] { return Game().stageGame == Stage::EndGame; }, 200));
    }

    void ExpectPicker() {
        ASSERT_NO_FATAL_FAILURE(OpenAssignment());
        ASSERT_TRUE(Await([] { return Game().stageGame == Stage::Main; }));
        EXPECT_FALSE(OverlayUp());
        EXPECT_TRUE(Game().mainPanel->activeSelf());
        EXPECT_TRUE(Game().dicSpkPhonicList.empty());
    }

    std::vector<RecordedRequest> SchoolRequests(const std::string& path) const {
        return backend_testing::RequestsOn(school, path);
    }
    static WEXA::WexaDataCenter& Center() { return *WEXA::WexaDataCenter::Instance(); }
    // The recordings uploaded, as "sound id@record id", in order.
    std::vector<std::string> Uploads() const {
        std::vector<std::string> uploads;
        for (const auto& request : SchoolRequests("/assignmentrecord/upload")) {
            std::string sound, record;
            for (const auto& part : request.parts) {
                if (part.name == "sound_id") sound = part.content;
                if (part.name == "assignmentrecord_id") record = part.content;
            }
            uploads.push_back(sound + "@" + record);
        }
        return uploads;
    }
    // The school home's card of that title; null when it is not shown.
    static WEXA::StudyItem* Card(const std::string& title) {
        auto* home = engine::Object::FindObjectOfType<WEXA::WexaHome>();
        if (!home || !home->homePanel) return nullptr;
        for (const auto& card : home->homePanel->activeList)
            if (card && card->data.assignment_name == title) return card.get();
        return nullptr;
    }
    static WEXA::AssignmentPanel& Panel() {
        return *engine::Object::FindObjectOfType<WEXA::WexaHome>()->assignmentPanel;
    }
    // Opens the school home as the signed-in student Bo of Hill School.
    void OpenSchoolHome(const std::string& assignments) {
        school.On("GET", "/assignment/student", Reply(200, assignments));
        Center().Reset();
        auto user = std::make_shared<WEXA::UserData>();
        user->id = "st-7";
        user->name = "Bo";
        user->school = "Hill School";
        user->role = "student";
        LocalDataPlayer::WexaUserData(user);
        LocalDataPlayer::ActiveWexa(false);
        manager->LoadScene(SceneName::WexaHome);
    }
    // Taps a card and the play button of the panel it opens.
    void Practise(const std::string& title) {
        // The cards come one by one under the loading overlay, which goes after the last.
        ASSERT_TRUE(Await([&] { return Card(title) != nullptr && !OverlayUp(); }));
        Tap(*Card(title)->gameObject());
        ASSERT_TRUE(Await([] { return Panel().gameObject()->activeSelf(); }));
        EXPECT_EQ(Panel().studyItem->data.assignment_name, title);
        Wait(0.5f); // the panel fades in
        Tap(*Panel().playBtn->gameObject());
    }
    static WEXA::SummaryPanel& Summary() { return *WEXA::WexaCanvas::Instance()->summaryPanel; }
    static bool SummaryShown() { return Summary().gameObject()->activeSelf(); }
    // The words of the summary shown, in order.
    static std::vector<std::string> SummaryWords() {
        std::vector<std::string> words;
        for (const auto& item : Summary().active)
            if (item) words.push_back(item->GetComponent<WEXA::WordItem>()->txtPhone->text());
        return words;
    }
    std::size_t Reports() const { return SchoolRequests("/assignmentrecord/report/as-1").size(); }
    // The dialog's template lays its two buttons over each other, so its OK is pressed directly.
    static void PressOk() { VorlexDialog::Dialog()->positiveBtn->onClick().Invoke(); }

    testing_support::LoopbackServer school;
    std::string group = R"({"_id":"grp-1","phonic_ids":["p-cat","p-dog"],"title":"Pets"})";
    int dogStatus = 200;
    std::deque<Reply> recordAnswers;
    // The class report: the student "st-7" ranks second (its first line counts), the average is 72.5.
    std::string report = R"({"totalScore":"170","averageScore":"72.5","rank":[{"student_id":"st-9","score":"99"},)"
                         R"({"student_id":"st-7","score":"90"},{"student_id":"st-7","score":"10"}]})";
    std::vector<std::string> spoken;
};

// The group, then its words one after another, played whole without the skip button; each spoken word is kept and reported with its recording's id, a replay as a try again.
// At the end the record goes to the server, and once it is stored (an "_id" in the answer) the
// recordings upload under that id and the class summary shows the same record.
TEST_F(AssignmentTest, AnAssignmentIsPlayedWholeAndItsStoredRecordUploadsTheRecordings) {
    ASSERT_NO_FATAL_FAILURE(PlayAssignment());
    const auto words = SchoolRequests("/phonic/get");
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].Query("phonic_id"), "p-cat");
    EXPECT_EQ(words[1].Query("phonic_id"), "p-dog");
    EXPECT_EQ(SchoolRequests("/phonic/group/grp-1").size(), 1u);
    EXPECT_TRUE(RequestsOf("/api/dicphonic/tags").empty());
    EXPECT_FALSE(Game().skipBtn->gameObject()->activeSelf());
    EXPECT_FALSE(Game().resultPanel->gameObject()->activeSelf()) << "the assignment has the class summary instead";

    ASSERT_TRUE(Await([] { return SummaryShown(); }));
    const auto posted = SchoolRequests("/assignmentrecord");
    ASSERT_EQ(posted.size(), 1u);
    const auto record = engine::JsonUtility::FromJson<WEXA::StudentAssignment>(posted[0].body);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->phonicsRecords.size(), 2u);
    const std::string catSound = record->phonicsRecords[0].sound_id;
    const std::string dogSound = record->phonicsRecords[1].sound_id;
    ASSERT_FALSE(catSound.empty());
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_TRUE(spoken[0].starts_with("speechlab ")) << spoken[0];
    EXPECT_NE(spoken[0], "speechlab " + catSound) << "the replay's recording replaces the first";
    EXPECT_EQ(spoken[1], "speechlab again " + catSound);
    EXPECT_EQ(spoken[2], "speechlab " + dogSound);
    ASSERT_TRUE(Await([this] { return Uploads().size() == 2; }));
    EXPECT_EQ(Uploads(), (std::vector<std::string>{catSound + "@rec-1", dogSound + "@rec-1"}));
    EXPECT_EQ(WEXA::WexaStorage::GetSoundId("cat"), "") << "sent recordings are forgotten";

    EXPECT_EQ(record->student_id, "st-1");
    EXPECT_EQ(record->assignment_id, "as-1");
    EXPECT_EQ(record->score, 85);
    ASSERT_EQ(record->phonicsRecords.size(), 2u);
    const WEXA::PhonicsRecord& cat = record->phonicsRecords[0];
    EXPECT_EQ(cat.phonics_id, "p-cat");
    EXPECT_EQ(cat.text, "cat");
    EXPECT_EQ(cat.score, 80);
    EXPECT_EQ(cat.sound_id, catSound);
    ASSERT_EQ(cat.break_down.size(), 1u);
    EXPECT_EQ(cat.break_down[0].phonic_sound, "x");
    EXPECT_EQ(cat.break_down[0].score, 80);
    EXPECT_EQ(record->phonicsRecords[1].phonics_id, "p-dog");
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(SummaryWords(), (std::vector<std::string>{"cat", "dog"})) << "the summary shows the record posted";
    EXPECT_FALSE(OverlayUp());
}

// A record that was not stored — an answer that cannot be read, a failed post, an answer without
// an "_id" — uploads nothing and shows no summary: the dialog offers to send it again, and its OK
// sends the same record until it is stored.
TEST_F(AssignmentTest, ARecordNotStoredIsOfferedAgainUntilItIs) {
    recordAnswers = {Reply(200, "stored!"), Reply(500, "down"), Reply(200, R"({"status":"ok"})")};
    ASSERT_NO_FATAL_FAILURE(PlayAssignment());
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(Await([this, attempt] { return SchoolRequests("/assignmentrecord").size() == attempt; }));
        ASSERT_TRUE(Await([] { return DialogUp(); })) << attempt;
        EXPECT_EQ(DialogText(), DicVovodeGame::kAssignmentNotSaved);
        EXPECT_FALSE(OverlayUp()) << attempt;
        EXPECT_TRUE(Uploads().empty()) << attempt;
        EXPECT_EQ(Reports(), 0u) << attempt;
        PressOk();
    }
    ASSERT_TRUE(Await([] { return SummaryShown(); }));
    ASSERT_TRUE(Await([this] { return Uploads().size() == 2; }));
    const auto posted = SchoolRequests("/assignmentrecord");
    ASSERT_EQ(posted.size(), 4u);
    EXPECT_EQ(posted[3].body, posted[0].body);
    EXPECT_EQ(Reports(), 1u);
}

// The school home shows the student's assignments that are not archived; one without a word
// group does nothing, another starts its practice for the student in the speaking game, and
// coming back reopens that assignment's panel with the student who practised.
TEST_F(AssignmentTest, TheSchoolHomeStartsAnAssignmentForTheStudent) {
    OpenSchoolHome(R"([{"_id":"as-1","assignment_name":"Pets","phonic_group_id":"grp-1"},)"
                   R"({"_id":"as-0","assignment_name":"Old","phonic_group_id":"grp-0","archived":true},)"
                   R"({"_id":"as-2","assignment_name":"Empty"}])");
    ASSERT_NO_FATAL_FAILURE(Practise("Empty"));
    EXPECT_TRUE(LocalDataPlayer::ActiveWexa());
    EXPECT_FALSE(Card("Old"));
    Wait(WEXA::AssignmentPanel::kStartDelayMs / 1000.0f + 0.5f); // the start, then the panel fades out
    EXPECT_EQ(ActiveScene(), "WexaHome");
    EXPECT_FALSE(WEXA::WexaDataCenter::AssignmentMode());
    EXPECT_FALSE(OverlayUp()) << "nothing started, so the home takes taps again";

    ASSERT_NO_FATAL_FAILURE(Practise("Pets"));
    ASSERT_TRUE(Await([] { return DicVovodeGame::Live() && Game().currentWord == "cat"; }));
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(Center().selectedAssignment->_id, "as-1");
    EXPECT_EQ(Center().SelectionStudent->_id, "st-7");
    EXPECT_EQ(Game().roundSize, 2);
    Game().OnClickBackButton();
    ASSERT_TRUE(Await([] { return ActiveScene() == "WexaHome"; }));
    ASSERT_TRUE(Await([] {
        auto* home = engine::Object::FindObjectOfType<WEXA::WexaHome>();
        return home && home->assignmentPanel->gameObject()->activeSelf();
    }));
    EXPECT_EQ(Panel().studyItem->data._id, "as-1");
    EXPECT_EQ(Panel().options, std::vector<std::string>{"Bo"});
}

// A practice started from the school home names the student in the overlay's status line and
// ends in the class summary of the attempt: its words, and the score, the student's best and the
// class average counting up together. Its confirm button leads back to the school home.
TEST_F(AssignmentTest, APracticeFromTheSchoolHomeEndsInItsClassSummary) {
    OpenSchoolHome(R"([{"_id":"as-1","assignment_name":"Pets","phonic_group_id":"grp-1"}])");
    ASSERT_NO_FATAL_FAILURE(Practise("Pets"));
    ASSERT_TRUE(Await([] { return DicVovodeGame::Live(); }));
    WEXA::WexaCanvas& overlay = *WEXA::WexaCanvas::Instance();
    ASSERT_TRUE(Await([&] { return overlay.statusText->enabled(); })) << "once the loading screen is down";
    EXPECT_EQ(overlay.statusText->text(), "Bo - Hill School");
    ASSERT_NO_FATAL_FAILURE(PlayWords());

    ASSERT_TRUE(Await([] { return SummaryShown(); }));
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(SummaryWords(), (std::vector<std::string>{"cat", "dog"}));
    Step();
    EXPECT_EQ(Summary().piScoreText->text(), "0%") << "the numbers count up from 0";
    Wait(WEXA::SummaryPanel::kDuration + 0.1f);
    EXPECT_EQ(Summary().piScoreText->text(), "85%");
    EXPECT_FLOAT_EQ(Summary().fillScoreImg->fillAmount(), 0.85f);
    EXPECT_EQ(Summary().scoreText->text(), "90%");
    EXPECT_EQ(Summary().averageText->text(), "72%");
    EXPECT_FLOAT_EQ(Summary().averageSlider->value(), 0.725f);

    Tap(*overlay.rankConfirmButton->gameObject());
    EXPECT_FALSE(SummaryShown());
    ASSERT_TRUE(Await([] { return ActiveScene() == "WexaHome"; }));
    EXPECT_EQ(WEXA::WexaCanvas::Instance(), &overlay) << "one overlay for the whole run";
}

// Free practice in the school edition: no class code, and a tag's list comes from the school
// server, which picks the words without the tag.
TEST_F(AssignmentTest, WithoutAnAssignmentTheSchoolServerPicksTheWords) {
    school.On("GET", "/phonic/tag", Reply(200, "[" + Word("cat") + "]"));
    Center().ClearAssignment();
    OpenFromTabBar();
    EXPECT_FALSE(Game().codeBtn->gameObject()->activeSelf());
    StartTag("animals");
    const auto asked = SchoolRequests("/phonic/tag");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Query("amount"), "10");
    EXPECT_FALSE(asked[0].Query("tags"));
    EXPECT_TRUE(RequestsOf("/api/dicphonic/tags").empty());
    EXPECT_TRUE(SchoolRequests("/phonic/group/grp-1").empty());
}

// A group that cannot be read, or a word whose request fails, ends with the overlay gone and the
// child on the picker.
TEST_F(AssignmentTest, AnUnreadableGroupLeavesTheChildOnThePicker) {
    group = "<html>";
    ExpectPicker();
}

TEST_F(AssignmentTest, AFailedWordLeavesTheChildOnThePicker) {
    dogStatus = 500;
    ExpectPicker();
}

// The app's home page with one active cell, started as its tile starts it.
class SpeakingHomeCellTest : public SpeakingFixture {
protected:
    void OpenCell(const std::string& data) {
        manager->LoadScene(SceneName::newLearningPath);
        ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
        HomeCellData cell;
        cell._id = "cell-7";
        cell.type = HCellType::TagGame;
        cell.data = engine::JsonValue::parse(data);
        HomeDataCenter::Instance()->IsActive(true);
        HomeDataCenter::Instance()->Cells() = {cell};
        HomeDataCenter::Instance()->ActiveCellIndex(0);
        ActivityManager::Instance()->StartActivity(false);
        ASSERT_TRUE(Await([] { return DicVovodeGame::Live(); }));
    }
};

// A home cell of the speaking game opens the game itself, not the lesson panel, with the list of
// its first tag; the back button then always leaves to the home page, also in the middle of a list.
TEST_F(SpeakingHomeCellTest, ATagGameCellPlaysItsTagAndBackAlwaysLeaves) {
    tagWords["animals"] = "[" + Word("cat") + "," + Word("dog") + "]";
    ASSERT_NO_FATAL_FAILURE(OpenCell(R"({"type":1,"tags":["animals","pets"]})"));
    EXPECT_FALSE(SpeechLabAddOn::SpLManager::IsLive());
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(RequestsOf("/api/dicphonic/tags").back().Query("tags"), "animals");
    EXPECT_EQ(DicVovodeGame::saveScene, DicVovodeGame::FromScene::LearningPath);
    Game().OnClickBackButton();
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
    EXPECT_TRUE(DicVovodeGame::TagName.empty());
    EXPECT_FALSE(DicVovodeGame::saveScene);
}

} // namespace
} // namespace speaking_testing
