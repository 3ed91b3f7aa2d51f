/*
 * Finds the id of the question set, requests that set and hands the first one in the reply to the
 * manager. A run outside the playground takes its id from ChosenId. A playground run passes twice:
 * Prepare asks for the categories, Drawn stores a random id and calls Init again, and by then
 * AsksContent answers true and PlayedGame uses the drawn id. The flags opened_, asked_ and drawn_
 * carry the state from one pass to the next.
 */
#include "games/quiz/quiz_to_goal/QTGActivity.h"
#include "games/quiz/quiz_to_goal/QTGGameManager.h"

#include "learning/ActivityDataManager.h"
#include "learning/HomeCellData.h"
#include "learning/HomeDataCenter.h"
#include "learning/video/GameContentId.h"
#include "learning/video/LessonActivity.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/CategoryInfo.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <vector>

namespace {

using UnitInfoType = ActivityDataManager::UnitInfoType;

std::optional<UnitInfoType> RunKind() {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    if (!player) return std::nullopt;
    return player->unitInfoType;
}

std::optional<std::string> ActiveGameId() {
    const std::optional<GameData> game = LessonActivity::GetActiveGameData();
    if (!game) return std::nullopt;
    return game->game_id;
}

// The set of a run that is not the playground's: the one-click activity's first game, a
// lesson cell's active game, or the learning path's active game.
std::optional<std::string> ChosenId() {
    // Without a player, kind is empty and equals none of the run kinds, so only a home redirect
    // can still give an id. The order matters: one-click wins over a redirect, and a redirect over
    // the learning path.
    const std::optional<UnitInfoType> kind = RunKind();
    if (kind == UnitInfoType::ONE_CLICK) {
        const std::optional<ActivityInfo> activity = ActivityDataManager::Instance()->GetActivityInfo();
        if (!activity || activity->game_data.empty()) return std::nullopt;
        return activity->game_data.front().game_id;
    }
    if (HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect()) {
        const HomeCellData* cell = HomeDataCenter::Instance()->GetActiveCellData();
        if (!cell) return std::nullopt;
        const auto type = static_cast<int>(cell->type);
        engine::Debug::Log("Cell type : " + std::to_string(type));
        if (cell->type == HCellType::LpGame || cell->type == HCellType::LpActivity) return ActiveGameId();
        engine::Debug::LogWarning("Missing TypeAccessException [" + std::to_string(type) + "]");
        return std::nullopt;
    }
    if (kind == UnitInfoType::LEARNING_PATH) return ActiveGameId();
    return std::nullopt;
}

} // namespace

bool QTGActivity::Playground() { return RunKind() == UnitInfoType::PLAYGROUND; }

std::string QTGActivity::Address(const std::string& id) {
    return VorlexNetworkManager::Instance()->Address() + kRoute + VorlexNetworkManager::Query({{"category_id", id}});
}

std::optional<std::string> QTGActivity::CheckContent(const std::string& reply, const GameData&) const {
    // An empty list, or a first set without questions, is played as a set without questions.
    if (!engine::JsonUtility::FromJson<std::vector<QuizToGoal::Data>>(reply))
        return "Game data is not a list of question sets";
    return std::nullopt;
}

void QTGActivity::Prepare() {
    opened_ = true;
    // asked_ keeps the second pass, which Drawn starts through Init, from asking for the
    // categories again and drawing another id.
    if (!Playground() || asked_) return;
    asked_ = true;
    VorlexNetworkManager::Instance()->GetGameCategory(
        QTGGameManager::kGameKey, engine::BindTo(this, [this](std::string reply) { Drawn(reply); }));
}

void QTGActivity::Drawn(const std::string& reply) {
    auto categories = engine::JsonUtility::FromJson<std::vector<CategoryInfo>>(reply);
    if (!categories || categories->empty()) {
        // No category to draw from: the race shows that it has no questions.
        if (manager) manager->Play({}, true, nullptr);
        return;
    }
    drawnId_ = QuorShuffleListExtensions::RandomItem(*categories).category_id;
    drawn_ = true;
    // Opens() must answer true again, and drawnId_ and drawn_ must be set, before Init starts the
    // second pass.
    opened_ = false;
    if (_activityInfo) Init(*_activityInfo);
}

std::optional<GameData> QTGActivity::PlayedGame() const {
    return GameContentId::OneSetGame(QTGGameManager::kGameKey, Playground() ? drawnId_ : ChosenId());
}

void QTGActivity::Ask(const GameData& game, std::function<void(std::string)> answered) {
    auto request = VorlexNetworkManager::QueryRequest("GET", Address(game.game_id), VorlexNetworkManager::Auth::Child);
    // The callback holds its own copy of the id, so it does not depend on game still existing when
    // the reply comes.
    VorlexNetworkManager::Instance()->SendWebRequest(
        std::move(request),
        [id = game.game_id, answered](std::string reply) {
            engine::Debug::Log("Test " + id + " " + reply);
            answered(std::move(reply));
        },
        VorlexNetworkManager::TextCallback(&VorlexNetworkManager::CheckError));
}

void QTGActivity::PlayAnswer(const std::string& reply) {
    // CheckContent has parsed this same reply before sets is dereferenced, so the second parse
    // needs no check of its own. An empty list becomes an empty Data, which StartGame answers with
    // its empty-data dialog.
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    auto sets = engine::JsonUtility::FromJson<std::vector<QuizToGoal::Data>>(reply);
    if (!manager) return;
    manager->Play(sets->empty() ? QuizToGoal::Data{} : std::move(sets->front()), Playground(),
                  engine::BindTo(this, [this] { Finish(); }));
}
