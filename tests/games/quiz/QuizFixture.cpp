/*
 * Writes quiz sets as JSON text for the loopback server, then plays them by taps and waits on the
 * scene's own state. The content has to be in place before the quiz is opened: PlaySet for a
 * lesson, HomeCell for a home cell. Manager and Screen look their object up again on each call and
 * dereference it at once, so they are for use only after a wait has seen the quiz's scene up.
 */
#include "tests/games/quiz/QuizFixture.h"

#include "learning/ActivityManager.h"
#include "learning/HomeCellData.h"
#include "learning/HomeDataCenter.h"

#include "backend/startup/GameConfig.h"

#include "engine/json/JsonValue.h"

#include "engine/core/Object.h"

namespace quiz_testing {

QuizFixture::QuizFixture() {
    gameType = "QUIZ";
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("QUIZ", SceneConfig{"QUIZ", {"QuizGame"}, ""});
}

std::string QuizFixture::Question(const std::string& text, const std::string& picture, int type,
                                  const std::string& choices, int answer, const std::string& stt) const {
    // The strings are pasted in unescaped, so a quote or backslash in the text would break the
    // JSON, and choices must arrive already quoted.
    return R"({"question_text":")" + text + R"(","question_url":")" + (picture.empty() ? "" : Media(picture)) +
           R"(","is_question_url":)" + (picture.empty() ? "false" : "true") + R"(,"choice_type":)" +
           std::to_string(type) + R"(,"choice":[)" + choices + R"(],"answer_index":)" + std::to_string(answer) +
           R"(,"answer_stt":")" + stt + R"("})";
}

std::string QuizFixture::TextQuestion(const std::string& word) const {
    // "cat" gives the choices "cat","other","more" with answer 0 and the picture cat.png.
    return Question("What is this?", word + ".png", 0, "\"" + word + R"(","other","more")", 0);
}

std::string QuizFixture::PictureQuestion(const std::string& words, bool withPicture, int answer) const {
    std::string choices;
    // For "pets" the choices are the addresses of pets-a.png, pets-b.png and pets-c.png, with a
    // comma before all but the first.
    for (const char* word : {"a", "b", "c"})
        choices += (choices.empty() ? "\"" : ",\"") + Media(words + "-" + word + ".png") + "\"";
    return Question("Which one?", withPicture ? words + ".png" : "", 1, choices, answer);
}

void QuizFixture::PlaySet(const std::string& questions, const std::string& extra) {
    // extra lands right after the list's closing bracket, so a non-empty one must begin with a
    // comma.
    games["q1"] = R"({"_id":"q1","question_list":[)" + questions + "]" + extra + "}";
    gameData = R"([{"game_type":"QUIZ","game_id":"q1","sub_id_list":["q1"]}])";
}

Quiz::QuizGameManager& QuizFixture::Manager() { return *engine::Object::FindObjectOfType<Quiz::QuizGameManager>(); }

Quiz::QuizGameUI& QuizFixture::Screen() { return *engine::Object::FindObjectOfType<Quiz::QuizGameUI>(); }

void QuizFixture::StartQuiz() {
    StartGame<Quiz::QuizGameManager>();
    // A fatal assertion leaves only the function it fails in, so the failure is checked here
    // before waiting further.
    if (HasFatalFailure()) return;
    AwaitQuestion(0);
}

void QuizFixture::AwaitQuestion(int round, int frameLimit) {
    ASSERT_TRUE(Await(
        [round] {
            // The screen may not exist yet while the scene loads, hence the null check here
            // instead of Screen().
            const auto* screen = engine::Object::FindObjectOfType<Quiz::QuizGameUI>();
            return screen && screen->tempObj && screen->GetRound() == round && !screen->answered &&
                   !screen->choiceBlocker->activeSelf();
        },
        frameLimit))
        << "question " << round;
}

engine::GameObject& QuizFixture::Choice(std::size_t k) {
    return *Screen().tempObj->transform()->Find(std::to_string(k))->gameObject();
}

void QuizFixture::Answer(std::size_t k) { Tap(Choice(k)); }

void QuizFixture::HomeCell(int type, const std::string& data) {
    HomeCellData cell;
    cell._id = "cell-quiz";
    cell.type = static_cast<HCellType>(type);
    cell.data = engine::JsonValue::parse(data);
    HomeDataCenter::Instance()->IsActive(true);
    HomeDataCenter::Instance()->Cells() = {cell};
    HomeDataCenter::Instance()->ActiveCellIndex(0);
}

void QuizFixture::OpenHomeCell() {
    ActivityManager::Instance()->StartActivity(false);
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Quiz::QuizGameManager>() != nullptr; }));
}

void QuizFixture::AnswerRight() { Answer(static_cast<std::size_t>(Screen().current_question.answer_index)); }

void QuizFixture::LeaveResult() { TapResultButton("NextButton"); }

void QuizFixture::TapResultButton(const std::string& name) {
    // The reveal ends with the encouragement typed to its end.
    ASSERT_TRUE(Await([] {
        const Quiz::QuizGameManager& manager = Manager();
        // Both strings are equal while still empty, so without the emptiness check the wait could
        // end before any encouragement is typed.
        return manager.btnBottom->activeSelf() && !manager.tempEncouragementText.empty() &&
               manager.displayText == manager.tempEncouragementText;
    }));
    Tap(*Manager().btnBottom->transform()->Find(name)->gameObject());
}

std::vector<std::string> QuizFixture::PictureRequests() const {
    std::vector<std::string> pictures;
    // Names keep the order of the requests, and a picture asked for twice appears twice.
    for (const auto& request : server.Requests())
        if (request.path.ends_with(".png")) pictures.push_back(request.path.substr(request.path.rfind('/') + 1));
    return pictures;
}

} // namespace quiz_testing
