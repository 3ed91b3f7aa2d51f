/*
 * Picks the id of the content set to play and wraps it as a one-set game. Choose tests the home
 * redirect first, then the one-click mode, then falls back to the lesson, and returns the source
 * even when no id was found. ChosenSetGame passes that id to OneSetGame, which turns a missing id
 * into no game.
 */
#include "learning/video/GameContentId.h"
#include "learning/HomeCellData.h"
#include "learning/HomeDataCenter.h"
#include "learning/video/LessonActivity.h"

#include "backend/storage/PlayerDataManager.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

#include <array>
#include <cstddef>

namespace GameContentId {
namespace {

// Indexed by the numeric value of HCellType, so the order must follow the enum. A value outside
// the table is printed as a number.
constexpr std::array<const char*, 5> kCellTypeNames = {"LpGame", "LpActivity", "PgGame", "TagGame", "Director"};

std::string CellTypeName(HCellType type) {
    const auto at = static_cast<std::size_t>(type);
    return at < kCellTypeNames.size() ? kCellTypeNames[at] : std::to_string(static_cast<int>(type));
}

std::optional<std::string> HomeCellId() {
    const HomeCellData* cell = HomeDataCenter::Instance()->GetActiveCellData();
    if (!cell) return std::nullopt;
    switch (cell->type) {
    case HCellType::LpGame:
    case HCellType::LpActivity: {
        const std::optional<GameData> game = LessonActivity::GetActiveGameData();
        if (!game || game->sub_id_list.empty()) {
            engine::Debug::LogWarning("IndexOutOfRangeException");
            return std::nullopt;
        }
        // The empty test above leaves at least one entry to draw from. Each call draws again, so a
        // caller that needs one stable set must keep the first result.
        const auto drawn = engine::Random::Range(0, static_cast<int>(game->sub_id_list.size()));
        return game->sub_id_list[static_cast<std::size_t>(drawn)];
    }
    case HCellType::PgGame: {
        const std::optional<HPgGame> payload = cell->MapData<HPgGame>();
        if (!payload) return std::nullopt;
        return payload->game_id;
    }
    default:
        engine::Debug::LogWarning("Missing TypeAccessException [" + CellTypeName(cell->type) + "]");
        return std::nullopt;
    }
}

} // namespace

Choice Choose() {
    // Returns even without an id, so a home cell never falls through to the lesson rules.
    if (HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect()) return {Source::HomeCell, HomeCellId()};
    const std::optional<GameData> game = LessonActivity::GetActiveGameData();
    const PlayerDataManager* player = PlayerDataManager::Instance();
    if (player && player->unitInfoType == ActivityUnitInfoType::ONE_CLICK) {
        if (!game || game->sub_id_list.empty()) return {Source::OneClick, std::nullopt};
        return {Source::OneClick, game->sub_id_list.front()};
    }
    if (!game) return {Source::Lesson, std::nullopt};
    return {Source::Lesson, game->game_id};
}

std::optional<GameData> OneSetGame(const std::string& gameType, const std::optional<std::string>& id) {
    if (!id) return std::nullopt;
    GameData game;
    game.game_type = gameType;
    game.game_id = *id;
    game.sub_id_list = {*id};
    return game;
}

std::optional<GameData> ChosenSetGame(const std::string& gameType) { return OneSetGame(gameType, Choose().id); }

} // namespace GameContentId
