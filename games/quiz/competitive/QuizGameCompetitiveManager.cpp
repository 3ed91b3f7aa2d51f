/*
 * Runs the race: it picks the quiz id, turns the reply into one set of spoken questions and steps
 * through them by index. After the countdown Begin starts the clock and the first DownLoad; from
 * there control passes through DownLoadSuccess to PrePareData, which hands the question to the
 * UIManager. NextQuestion moves round on and enters DownLoad again. The shared state is round, an
 * index into gameData.question_list after the cut: loading, display and the release of the
 * previous question all depend on it.
 */
#include "games/quiz/competitive/QuizGameCompetitiveManager.h"
#include "games/quiz/competitive/QuizMenuManager.h"
#include "games/quiz/competitive/TimerCompetitive.h"
#include "games/quiz/competitive/UIManager.h"

#include "learning/HomeDataCenter.h"
#include "learning/video/LessonActivity.h"
#include "learning/WaitExtention.h"
#include "learning/video/GameContentId.h"
#include "playroom/world/CountDown.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>

namespace QuizGameCompetitive2 {
namespace {

using AnswerTypes = QuizGameCompetitiveData::AnswerTypes;
constexpr float kNextQuestionDelay = 0.5f;

} // namespace

void QuizGameCompetitiveManager::Start() { Init(ActivityInfo{}); }

// A live redirect comes first, with its topic quiz or, if the topic is empty, the chosen content.
// A one-click run comes next, with the first id of its lesson. Otherwise the menu's selection
// stands, also for a one-click run whose lesson is missing or has no sub ids; without a menu that
// id is empty.
std::optional<GameData> QuizGameCompetitiveManager::PlayedGame() const {
    const QuizMenuManager* menu = QuizMenuManager::Instance();
    std::optional<std::string> id = menu ? menu->QuizID() : std::string();
    if (HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect()) {
        const std::string& topic = HomeDataCenter::Instance()->ActiveTopicQuiz();
        id = topic.empty() ? GameContentId::Choose().id : topic;
    } else if (const PlayerDataManager* run = PlayerDataManager::Instance();
               run && run->unitInfoType == ActivityUnitInfoType::ONE_CLICK) {
        const std::optional<GameData> lesson = LessonActivity::GetActiveGameData();
        if (lesson && !lesson->sub_id_list.empty()) id = lesson->sub_id_list.front();
    }
    return GameContentId::OneSetGame(kGameKey, id);
}

std::optional<std::vector<QuizGameCompetitiveData::QuestionFrom>>
QuizGameCompetitiveManager::ReadSets(const std::string& reply) const {
    auto set = engine::JsonUtility::FromJson<QuizGameCompetitiveData::QuestionFrom>(reply);
    if (!set) return std::nullopt;
    // The answer is the set of the id asked for.
    set->_id = Game().game_id;
    // Faulty and Play both take sets.front() without testing for an empty list, so a successful
    // read has to return one element.
    return std::vector<QuizGameCompetitiveData::QuestionFrom>{std::move(*set)};
}

std::optional<std::string>
QuizGameCompetitiveManager::Faulty(const std::vector<QuizGameCompetitiveData::QuestionFrom>& sets) const {
    const auto& questions = sets.front().question_list;
    // One spoken question is enough to pass. Play drops the other kinds, so this check keeps the
    // cut list from ending up empty.
    const bool spoken = std::any_of(questions.begin(), questions.end(),
                                    [](const auto& question) { return question.choice_type == AnswerTypes::Stt; });
    if (!spoken) return "No spoken question";
    return std::nullopt;
}

void QuizGameCompetitiveManager::CutQuestionType(QuizGameCompetitiveData::QuestionFrom& set) {
    std::erase_if(set.question_list, [](const auto& question) { return question.choice_type != AnswerTypes::Stt; });
}

void QuizGameCompetitiveManager::Play(std::vector<QuizGameCompetitiveData::QuestionFrom> sets) {
    gameData = std::move(sets.front());
    gameID = Game().game_id;
    engine::Debug::Log("***GameID = " + gameID);
    // The cut comes before the count is taken, so the players are set up for the spoken questions
    // alone: a set of 10 with 4 spoken ones passes 4.
    CutQuestionType(gameData);
    if (quizUI) quizUI->SetUpPlayerAndRival(static_cast<std::int32_t>(gameData.question_list.size()));
    CountDown::Run(engine::BindTo(this, [this] { Begin(); }));
}

void QuizGameCompetitiveManager::Begin() {
    // The clock starts before the first picture is asked for, so loading time counts as race time.
    if (timer) timer->DecreaseProgressBar();
    DownLoad();
}

void QuizGameCompetitiveManager::DownLoad() {
    IsLoadQuestionFailed = false;
    IsLoadChoiceFailed = false;
    const auto count = static_cast<std::int32_t>(gameData.question_list.size());
    // Past the last question the race ends on the clock, unless its last answer ended it.
    if (round >= count) {
        if (auto* panel = LoadingPanel::Instance()) panel->Hide();
        return;
    }
    // Round 0 has no predecessor; ReleasePrevious would index the list at -1.
    if (round > 0) ReleasePrevious();
    const auto& question = gameData.question_list[static_cast<std::size_t>(round)];
    if (!question.HasPicture()) {
        engine::Debug::LogWarning("[Competitive] question " + std::to_string(round) + " has no picture: skipped");
        // Skipping is a recursive call on the next index, ended by the count check above. If
        // questions 1 and 2 of four lack a picture, round goes from 1 to 3 before a load starts.
        ++round;
        return DownLoad();
    }
    DownloadFuntion::Instance()->LoadSprite(question.question_url,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
                                                if (!picture) {
                                                    IsLoadQuestionFailed = true;
                                                    return;
                                                }
                                                // Stored before the call, because DownLoadSuccess
                                                // tests QuestionImage before it shows the question.
                                                QuestionImage = std::move(picture);
                                                DownLoadSuccess();
                                            }));
}

void QuizGameCompetitiveManager::ReleasePrevious() {
    const auto& previous = gameData.question_list[static_cast<std::size_t>(round - 1)];
    DownloadFuntion* cache = DownloadFuntion::Instance();
    // The previous question may be one that was skipped for want of a picture, so its url is
    // released only if it has one; its choices are released either way.
    if (previous.HasPicture()) cache->RemoveAsset(previous.question_url);
    for (const std::string& choice : previous.choice) cache->RemoveAsset(choice);
}

void QuizGameCompetitiveManager::DownLoadSuccess() {
    const auto& question = gameData.question_list[static_cast<std::size_t>(round)];
    // After CutQuestionType and the null test in DownLoad both conditions hold on the usual path.
    // A question that fails them is passed over like one without a picture.
    if (question.choice_type == AnswerTypes::Stt && QuestionImage) {
        current_type = static_cast<std::int32_t>(QuizGameCompetitiveData::QuestionType::Stt);
        return PrePareData();
    }
    ++round;
    DownLoad();
}

void QuizGameCompetitiveManager::PrePareData() {
    if (quizUI) quizUI->NewSetQuestion(gameData.question_list[static_cast<std::size_t>(round)], round);
}

void QuizGameCompetitiveManager::NextQuestion() {
    if (quizUI) quizUI->ClearWordBreakdown();
    // The index moves on inside the delayed call, so during the half second round still points at
    // the current question.
    WaitExtention::Wait(this, kNextQuestionDelay, [this] {
        ++round;
        DownLoad();
    });
}

void QuizGameCompetitiveManager::PrepareToNextQuestion() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->ResumeAllMusic();
        sounds->NormalMusicVolume();
    }
}

} // namespace QuizGameCompetitive2
