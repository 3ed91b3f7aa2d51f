/*
 * Serves the competition, score and speech routes from fields the test can change, and drives the
 * quiz from menu to result table by tapping its buttons. The order is Competition, OpenMenu,
 * StartRace, SayIt, AwaitResult, as each step relies on the scene state the one before waited for.
 * Saved and Logged then read back what the server and the log recorded.
 */
#include "tests/games/quiz/CompetitiveFixture.h"
#include "tests/games/quiz/ScoredReply.h"

#include "games/quiz/competitive/QuizGameCompetitiveManager.h"
#include "games/quiz/competitive/RaceParts.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace quiz_testing {

using namespace QuizGameCompetitive2;

CompetitiveFixture::CompetitiveFixture() {
    LocalDataPlayer::ParentID("parent-me");
    LocalDataPlayer::ParentToken("parent-token");
    LocalDataPlayer::ChildrenProfile()->firstname = "Kim";
    LocalDataPlayer::ChildrenProfile()->avatarIndex = 2;
    // The handler reads `competitions` when the request arrives, so a test may still change it
    // after construction, up to loading the scene.
    routes["GET /api/competition/get"] = [this](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, competitions);
    };
    routes["GET /api/competition/get_score"] = [this](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, boardReply);
    };
    Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
    routes["POST /testregion/stt"] = [this](const testing_support::RecordedRequest&) {
        // Each recording uses up one score and an empty queue gives 0: with {100, 80} the third
        // recording scores 0. The word comes from the running race, so a UIManager must exist by
        // then.
        const double score = scores.empty() ? 0.0 : scores.front();
        if (!scores.empty()) scores.pop_front();
        return ScoredReply(Race().compareWord, score);
    };
}

std::string CompetitiveFixture::Spoken(const std::string& word, const std::string& picture) const {
    // An empty picture clears both the address and its flag. The word is question and answer at
    // once: "red" asks "Say red" and expects "red".
    return R"({"question_text":"Say )" + word + R"(","question_url":")" + (picture.empty() ? "" : Media(picture)) +
           R"(","is_question_url":)" + (picture.empty() ? "false" : "true") +
           R"(,"choice_type":2,"choice":[],"answer_index":0,"answer_stt":")" + word + R"("})";
}

void CompetitiveFixture::Competition(const std::string& questions) {
    games["q1"] = R"({"_id":"q1","question_list":[)" + questions + "]}";
}

void CompetitiveFixture::OpenMenu() {
    engine::SceneManager::LoadScene("QuizMenuCompetitive2");
    ASSERT_TRUE(Await([] {
        const auto* menu = engine::Object::FindObjectOfType<QuizMenuManager>();
        return menu && !menu->QuizID().empty();
    }));
}

void CompetitiveFixture::StartRace() {
    Tap(*Menu().playQuiz->gameObject());
    ASSERT_TRUE(Await(
        [] {
            // The clone is tested first because Race() dereferences its search result unchecked.
            return Menu().quizPanelClone && Race().clonePanelStt->gameObject()->activeSelf() &&
                   Race().playButton->interactable();
        },
        20000));
}

void CompetitiveFixture::SayIt() {
    // Taken before the tap, since booking the score moves the index on. After the last question
    // the result may show instead, so either one ends the wait.
    const std::int32_t question = Race().quizIndex;
    Tap(*Race().playButton->gameObject());
    ASSERT_TRUE(Await([] { return Race().isShowBtn; }, 2000)) << "the speak button slides in";
    ASSERT_TRUE(Await([question] { return Race().quizIndex > question || Race().ResultShown(); }, 20000))
        << "the score is booked";
}

void CompetitiveFixture::AwaitResult(int frameLimit) {
    ASSERT_TRUE(Await([] { return Race().resultPanel->activeSelf(); }, frameLimit));
}

QuizMenuManager& CompetitiveFixture::Menu() { return *engine::Object::FindObjectOfType<QuizMenuManager>(); }

UIManager& CompetitiveFixture::Race() { return *engine::Object::FindObjectOfType<UIManager>(); }

std::vector<testing_support::RecordedRequest> CompetitiveFixture::Saved() const {
    std::vector<testing_support::RecordedRequest> saved;
    // Matched by path alone, so every request to add_score counts, whatever its reply.
    for (const auto& request : server.Requests())
        if (request.path == "/api/competition/add_score") saved.push_back(request);
    return saved;
}

std::size_t CompetitiveFixture::Logged(const std::string& text) const {
    std::size_t count = 0;
    // The comparison adds 1 or 0, so an entry holding the text twice still counts once.
    for (const auto& entry : log.Entries()) count += entry.message.find(text) != std::string::npos;
    return count;
}

} // namespace quiz_testing
