/*
 * Feeds the easy spelling game of a video lesson from the active activity. PlayedGame names the
 * game whose content is wanted, and the reply goes through Decks in both CheckContent and
 * PlayAnswer, so the two accept and refuse the same replies. PlayAnswer passes the first deck's
 * links to ValidateData and hands over the whole list in the callback.
 */
#include "activities/tracing/spelling/MixandMatchController.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"
#include "activities/tracing/BackHome.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityDataManager.h"

#include "backend/net/ValidateData.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <string>
#include <vector>

namespace MixAndMatch {

namespace {

// Null for an index outside the list: with three entries, both -1 and 3 give null. The pointer
// leads into the list itself, so it holds only while the list is unchanged.
template <typename T>
const T* At(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

} // namespace

void MixandMatchController::Prepare() { BackHome::Show(); }

// The first game of the active activity; an activity without one counts as
// one with an empty type and id.
std::optional<GameData> MixandMatchController::PlayedGame() const {
    ActivityDataManager* data = ActivityDataManager::Instance();
    const std::vector<UnitInfo>* units = data->UnitsInfo();
    if (!units) return GameData{};
    const ActivityDataManager::RootData at = data->GetActiveIndex();
    // Each step needs the one before it, so the first index that misses turns the rest to null and
    // the result is an empty GameData.
    const UnitInfo* unit = At(*units, at.unitIndex);
    const LessonInfo* lesson = unit ? At(unit->lessons, at.lessonIndex) : nullptr;
    const ActivityInfo* activity = lesson ? At(lesson->activities, at.activityIndex) : nullptr;
    const GameData* game = activity ? At(activity->game_data, 0) : nullptr;
    return game ? *game : GameData{};
}

// A list returned from here has at least one deck, which PlayAnswer relies on when it calls front.
std::variant<std::vector<::Deck>, std::string> MixandMatchController::Decks(const std::string& reply) {
    auto decks = engine::JsonUtility::FromJson<std::vector<::Deck>>(reply);
    if (!decks) return std::string("Game data is not a list of decks");
    if (decks->empty()) return std::string("No deck in the game data");
    return std::move(*decks);
}

std::optional<std::string> MixandMatchController::CheckContent(const std::string& reply, const GameData&) const {
    const auto decks = Decks(reply);
    if (const std::string* fault = std::get_if<std::string>(&decks)) return *fault;
    return std::nullopt;
}

void MixandMatchController::PlayAnswer(const std::string& reply) {
    engine::Debug::Log(reply);
    auto decks = Decks(reply);
    if (const std::string* fault = std::get_if<std::string>(&decks)) return ActivityFrame::ShowFaultyContent(*fault);
    auto played = std::get<std::vector<::Deck>>(std::move(decks));
    // Taken before the call, because the lambda moves played away and the order in which arguments
    // are evaluated is not fixed.
    const std::vector<std::string> links = played.front().GetURI();
    ValidateData::Instance()->Link(links, engine::BindTo(this, [this, played = std::move(played)] {
                                       // Checked when the callback runs, as the game may have gone
                                       // by then.
                                       if (!gameManager) return;
                                       if (overListener == 0)
                                           overListener = gameManager->OnGameover.Add(this, [this] { Finish(); });
                                       gameManager->SetDeck(played);
                                   }));
}

void MixandMatchController::OnEnd() {
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
}

} // namespace MixAndMatch
