#include "activities/tracing/spelling/MixandMatchController.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityDataManager.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <string>
#include <vector>

namespace MixAndMatch {

namespace {

template <typename T>
const T* At(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

} // namespace

std::optional<GameData> MixandMatchController::FirstGame() {
    ActivityDataManager* data = ActivityDataManager::Instance();
    const std::vector<UnitInfo>* units = data->UnitsInfo();
    if (!units) return std::nullopt;
    const ActivityDataManager::RootData at = data->GetActiveIndex();
    const UnitInfo* unit = At(*units, at.unitIndex);
    const LessonInfo* lesson = unit ? At(unit->lessons, at.lessonIndex) : nullptr;
    const ActivityInfo* activity = lesson ? At(lesson->activities, at.activityIndex) : nullptr;
    const GameData* game = activity ? At(activity->game_data, 0) : nullptr;
    return game ? std::optional(*game) : std::nullopt;
}

void MixandMatchController::Init() {
    if (auto* back = UniversalBack::Instance())
        back->ShowButton([] {
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
        });
    if (!gameManager) gameManager = EasySpellingGameManager::Instance();
    // An activity without a game counts as one with an empty type and id.
    const GameData game = FirstGame().value_or(GameData{});
    if (!ValidateData::ValidateGame_Type_And_ID(game.game_type, game.game_id)) return;
    VorlexNetworkManager::Instance()->GetGameDataById(
        game.game_type, game.game_id, engine::BindTo(this, [this](std::string reply) {
            engine::Debug::Log(reply);
            auto decks = engine::JsonUtility::FromJson<std::vector<::Deck>>(reply);
            if (!decks) return ActivityFrame::ShowFaultyContent("Game data is not a list of decks");
            if (decks->empty()) return ActivityFrame::ShowFaultyContent("No deck in the game data");
            const std::vector<std::string> links = decks->front().GetURI();
            ValidateData::Instance()->Link(links, engine::BindTo(this, [this, played = std::move(*decks)] {
                                               if (gameManager) gameManager->SetDeck(played);
                                           }));
        }));
}

} // namespace MixAndMatch
