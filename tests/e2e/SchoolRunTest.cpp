// The school edition in the app process against the stand-in process: the signed-in student starts
// in the school home, opens an assignment, says its words into the microphone and sees the class
// summary, while the attempt and its recordings reach the school server; the teacher then finds
// that student in the assignment's ranking; and the student switches to play mode behind the
// parent gate.
#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string kPets = "StudyItem(Clone){Pets}";

std::size_t Served(const AppRun& run, const std::string& method, const std::string& path) {
    const auto requests = run.Requests();
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const Request& r) {
        return r.method == method && r.path == path && r.status == 200;
    }));
}

// A sound file of the run's folder: espeak-ng's English voice saying the word once.
std::string Voice(const AppRun& run, const std::string& word) {
    const auto wav = run.WriteFile("voice-" + word + ".wav", "");
    EXPECT_EQ(RunProcess({ESPEAK_NG_BIN, "-v", "en", "-w", wav.string(), "--", word + "."}, wav.string() + ".log"), 0);
    return wav.string();
}

// The assignment "Pets" from its card and the panel's play button, its three words said in turn:
// each into the recording of the speak button, once the word has been played to the child, and
// the next word by the next button, which comes with the word's result.
std::string PractisePets(const AppRun& run) {
    std::string script = "0 wait " + kPets + "\n+1 tap " + kPets + "\n+1 tap AssignmentPanel/Play\n";
    for (const char* word : {"cat", "dog", "bird"})
        script += "+4 tap SpeakButton\n+0 answer " + Voice(run, word) + "\n+0 tap NextButton\n";
    return script;
}

TEST(SchoolRun, AStudentPractisesAnAssignmentAndTheTeacherSeesTheRanking) {
    AppRun run;
    run.SignInSchoolUser("student");
    const std::string practice =
        run.WriteFile("practice.txt", PractisePets(run) + "+0 wait WexaCanvas/SummaryPanel/ConfirmButton\n"
                                                          "+3 tap WexaCanvas/SummaryPanel/ConfirmButton\n"
                                                          "+0 wait AssignmentPanel/Play\n+1 quit\n")
            .string();
    const AppResult student = run.Run({"--seed", "1", "--input", practice, "--seconds", "240"});
    ASSERT_EQ(student.status, 0) << student.log;
    ASSERT_EQ(LinesWith(student.log, "[Input] +1 quit").size(), 1u) << "the script did not reach its end\n"
                                                                    << student.log;
    EXPECT_EQ(LinesWith(student.log, "LoadScene:WexaHome").size(), 2u) << student.log;
    // The attempt is stored with its three words, their recordings uploaded under its id.
    EXPECT_EQ(Served(run, "POST", "/wexa/assignmentrecord"), 1u) << run.RequestLog();
    EXPECT_EQ(Served(run, "POST", "/wexa/assignmentrecord/upload"), 3u) << run.RequestLog();
    const auto uploads = std::filesystem::path(run.AppData()).parent_path() / "standin" / "school" / "uploads";
    ASSERT_TRUE(std::filesystem::exists(uploads / "rec-6")) << run.RequestLog();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(uploads / "rec-6"), {}), 3);
    // The summary: this attempt's score, the best of the class report and its three words.
    const auto summary = LinesWith(student.log, "[Summary] score ");
    ASSERT_EQ(summary.size(), 1u) << student.log;
    EXPECT_NE(summary[0].find(", 3 words"), std::string::npos) << summary[0];
    const std::string score = summary[0].substr(summary[0].find("score ") + 6);
    const std::string annsScore = score.substr(0, score.find(','));
    EXPECT_TRUE(LinesWith(student.log, "exception ").empty()) << student.log;

    // The teacher opens the same assignment's result from its panel: the ranking holds the five
    // students, Ann's best among them.
    run.SignInSchoolUser("teacher");
    const std::string ranking = run.WriteFile("ranking.txt", "0 wait " + kPets + "\n+1 tap " + kPets +
                                                                 "\n+1 tap AssignmentPanel/StudyItem\n"
                                                                 "+0 wait WexaCanvas/SummaryAssignmentPanel/RankTab\n"
                                                                 "+1 quit\n")
                                    .string();
    const AppResult teacher = run.Run({"--seed", "1", "--input", ranking, "--seconds", "120"});
    ASSERT_EQ(teacher.status, 0) << teacher.log;
    const auto lines = LinesWith(teacher.log, "[Ranking] ");
    ASSERT_EQ(lines.size(), 5u) << teacher.log;
    const auto shows = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const std::string& line) { return line.ends_with(text); });
    };
    EXPECT_EQ(shows(" Ann " + annsScore), 1) << teacher.log;
    EXPECT_EQ(shows(" Ben 92"), 1) << teacher.log;
    EXPECT_EQ(shows(" Eve 51"), 1) << teacher.log;
}

// The student's side menu switches to play mode behind the parent gate (the first question of seed
// 1): the school login already has the demo parent and child, so the flow check asks nothing and
// the learning path opens in play mode.
TEST(SchoolRun, TheStudentSwitchesToPlayModeBehindTheParentGate) {
    AppRun run;
    run.SignInSchoolUser("student");
    const std::string script =
        run.WriteFile("switch.txt", "0 wait " + kPets +
                                        "\n+1 tap WexaHomeCanvas/SideMenu\n"
                                        "+1 tap SideMenuWexa(Clone)/ChangeMode\n"
                                        "+0 wait ParentVerifyPanel/Question/Content{6 + 3 = ?}\n"
                                        "+0 tap ParentVerifyPanel/Answer\n+0 type 9\n+0 key Return\n"
                                        "+0 wait GroupItem(Clone)/CellItem(Clone)\n+1 quit\n")
            .string();
    const AppResult result = run.Run({"--seed", "1", "--input", script, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << "the script did not reach its end\n"
                                                                   << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:newLearningPath").size(), 1u) << result.log;
    EXPECT_EQ(Served(run, "POST", "/wexa/account"), 0u) << "both tokens were there\n" << run.RequestLog();
    const auto prefs = nlohmann::json::parse(ReadText(run.AppData() / "prefs.json"));
    EXPECT_EQ(prefs["ChangeMode"]["value"], 1) << prefs.dump();
    EXPECT_EQ(prefs["ActiveWexa"]["value"], 0) << prefs.dump();
}

} // namespace
} // namespace e2e
