/*
 * Settles which quiz set is played and carries it from the server's reply to the manager. A
 * playground run takes a detour: Prepare asks for the categories, Drawn picks a set id from them
 * and starts the flow again, and AsksContent holds the content request back until then. The flags
 * opened_, asked_ and drawn_ keep these two passes apart.
 */
#include "games/quiz/multiple_choice/QuizGameActivity.h"
#include "games/quiz/multiple_choice/QuizGameManager.h"
#include "games/quiz/multiple_choice/QuizLayouts.h"

#include "learning/HomeDataCenter.h"
#include "learning/video/GameContentId.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/PlayerDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace Quiz {

bool QuizGameActivity::IsTopicQuiz() {
    return HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect() &&
           !HomeDataCenter::Instance()->ActiveTopicQuiz().empty();
}

bool QuizGameActivity::Draws() {
    // Opening from the home page rules out a draw even when no topic quiz is named; PlayedGame
    // then falls back to GameContentId.
    if (HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect()) return false;
    const PlayerDataManager* player = PlayerDataManager::Instance();
    return player && player->unitInfoType == ActivityUnitInfoType::PLAYGROUND;
}

std::optional<std::string> QuizGameActivity::DrawSet(const std::vector<QuizGameCategory>& categories) {
    if (categories.empty()) return std::nullopt;
    const auto category = engine::Random::Range(0, static_cast<int>(categories.size()));
    const std::vector<QuestionFrom>& sets = categories[static_cast<std::size_t>(category)].quiz_games;
    // The random number is used directly as an index, so an empty list has to be turned away
    // before drawing from it.
    if (sets.empty()) return std::nullopt;
    return sets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sets.size())))]._id;
}

void QuizGameActivity::Prepare() {
    opened_ = true;
    // asked_ outlasts the restart made by Drawn, so the second pass does not request the
    // categories again.
    if (!Draws() || asked_) return;
    asked_ = true;
    VorlexNetworkManager::Instance()->GetGameCategory(
        QuizGameManager::kGameKey, engine::BindTo(this, [this](std::string reply) { Drawn(reply); }));
}

void QuizGameActivity::Drawn(const std::string& reply) {
    const auto categories = engine::JsonUtility::FromJson<std::vector<QuizGameCategory>>(reply);
    if (categories) drawnId_ = DrawSet(*categories);
    if (!drawnId_) engine::Debug::LogWarning("IndexOutOfRangeException");
    drawn_ = true;
    // The flow runs again, now with the drawn set (none: the faulty-content dialog).
    opened_ = false;
    // opened_ has to be cleared before this call, because Opens would otherwise refuse the second
    // pass.
    if (_activityInfo) Init(*_activityInfo);
}

std::optional<GameData> QuizGameActivity::PlayedGame() const {
    std::optional<std::string> id;
    if (IsTopicQuiz()) id = HomeDataCenter::Instance()->ActiveTopicQuiz();
    else if (Draws()) id = drawnId_;
    else id = GameContentId::Choose().id;
    return GameContentId::OneSetGame(QuizGameManager::kGameKey, id);
}

std::optional<std::vector<QuestionFrom>> QuizGameActivity::ReadSets(const std::string& reply) const {
    auto set = engine::JsonUtility::FromJson<QuestionFrom>(reply);
    if (!set) return std::nullopt;
    // The answer is the set of the id asked for: a set that names no id takes that one.
    if (set->_id.empty()) set->_id = Game().game_id;
    return std::vector<QuestionFrom>{std::move(*set)};
}

// QuizGameManager relies on these checks: it takes the first question and indexes choice with
// answer_index without testing either.
std::optional<std::string> QuizGameActivity::Unplayable(const QuestionFrom& set) {
    if (set.question_list.empty()) return "Empty question_list";
    for (const Question& question : set.question_list) {
        if (question.choice_type == AnswerTypes::Stt) continue;
        // With four choices the valid indexes are 0 to 3, so an answer_index of 4 is refused.
        if (question.answer_index < 0 || question.answer_index >= static_cast<std::int32_t>(question.choice.size()))
            return "answer_index " + std::to_string(question.answer_index) + " outside choice";
        if (question.choice.size() < kChoiceOptions)
            return "Fewer choices than the layout's " + std::to_string(kChoiceOptions) + " buttons";
    }
    // The manager skips a text question that has no picture. A set made up of nothing else would
    // reach the result screen without a single round, while a mixed set still plays.
    const bool playable = std::any_of(set.question_list.begin(), set.question_list.end(), [](const Question& question) {
        return question.HasPicture() || question.choice_type != AnswerTypes::Text;
    });
    if (!playable) return "No question with a layout";
    return std::nullopt;
}

std::optional<std::string> QuizGameActivity::Faulty(const std::vector<QuestionFrom>& sets) const {
    return Unplayable(sets.front());
}

void QuizGameActivity::Play(std::vector<QuestionFrom> sets) {
    if (!manager) return;
    // front() needs a non-empty list; ReadSets returns exactly one set when the reply can be read.
    manager->Play(std::move(sets.front()), Game().game_id, engine::BindTo(this, [this] { Finish(); }));
}

void QuizGameActivity::Leave() {
    if (!IsTopicQuiz()) return GameFlow::Leave();
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace Quiz
