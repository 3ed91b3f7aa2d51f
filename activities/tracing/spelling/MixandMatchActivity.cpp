#include "activities/tracing/spelling/MixandMatchActivity.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"
#include "activities/tracing/spelling/SPL2GameManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/download/VideoDownloader.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace MixAndMatch {

namespace {

[[maybe_unused]] const engine::PerEngineStatics mixandMatchActivityStatics(MixandMatchActivity::gameDraw);

constexpr std::int32_t kDraws = 100;

std::int32_t DrawGame() {
    return MixandMatchActivity::gameDraw ? MixandMatchActivity::gameDraw() : engine::Random::Range(0, kDraws);
}

} // namespace

void MixandMatchActivity::Init(ActivityInfo) {
    if (VideoDownloader::IsLive() && VideoDownloader::Instance()->IsReady()) {
        if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
        SPL2GameManager::IsVideMode = true;
        if (spelling2) spelling2->SetActive(true);
        return;
    }
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    ActivityFrame::LoadSets<::Deck>(
        this, *game, engine::BindTo(this, [this, ids = game->sub_id_list](std::vector<::Deck> decks) {
            const std::string& drawn = ids[static_cast<std::size_t>(ActivityFrame::DrawPosition(ids.size()))];
            const auto found =
                std::find_if(decks.begin(), decks.end(), [&](const ::Deck& deck) { return deck._id == drawn; });
            if (found == decks.end()) return ActivityFrame::ShowFaultyContent("No deck " + drawn + " in the game data");
            engine::Debug::Log("ID" + drawn + " Match");
            EasySpellingGameManager::Deck = *found;
            const ::Deck chosen = *found;
            const auto linked = engine::BindTo(this, [this, chosen] {
                // The words of the deck played are the ones the lesson keeps.
                ActivityFrame::RecordLearnedWords(std::vector<::Deck>{chosen});
                SPL2GameManager::IsVideMode = false;
                const bool runner = DrawGame() >= kRunnerFrom;
                const auto play = engine::BindTo(this, [this, runner] {
                    if (runner && spelling2) {
                        spelling2->SetActive(true);
                    } else if (gameManager) {
                        gameManager->GetData();
                    }
                });
                if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide(play);
                else play();
            });
            ValidateData::Instance()->Link(chosen.GetURI(), linked);
        }));
}

void MixandMatchActivity::StartActivity(bool) {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
}

void MixandMatchActivity::BackToMainMenu() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace MixAndMatch
