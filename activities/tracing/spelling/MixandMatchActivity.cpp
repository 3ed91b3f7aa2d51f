/*
 * Picks one deck and one of two spelling games, then starts that game once the loading screen is
 * out of the way. Opens first decides whether lesson content is wanted at all. Play draws the
 * deck, stores it in the static EasySpellingGameManager::Deck and passes its links to
 * ValidateData, whose callback leads to PlayDeck. The static SPL2GameManager::IsVideMode is set in
 * Opens and cleared in PlayDeck.
 */
#include "activities/tracing/spelling/MixandMatchActivity.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"
#include "activities/tracing/spelling/SPL2GameManager.h"

#include "learning/download/VideoDownloader.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace MixAndMatch {

namespace {

[[maybe_unused]] const engine::PerEngineStatics mixandMatchActivityStatics(MixandMatchActivity::gameDraw);

constexpr std::int32_t kDraws = 100;

// The test seam wins when it is set. With kRunnerFrom at 30, a draw of 29 gives the easy game and
// 30 gives the runner.
std::int32_t DrawGame() {
    return MixandMatchActivity::gameDraw ? MixandMatchActivity::gameDraw() : engine::Random::Range(0, kDraws);
}

} // namespace

// While lesson videos download the runner plays in its video mode, on words
// of its own, and the lesson's content is not asked for.
bool MixandMatchActivity::Opens() const {
    if (!VideoDownloader::IsLive() || !VideoDownloader::Instance()->IsReady()) return true;
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
    SPL2GameManager::IsVideMode = true;
    if (spelling2) spelling2->SetActive(true);
    return false;
}

void MixandMatchActivity::Play(std::vector<::Deck> decks) {
    const std::vector<std::string>& ids = Game().sub_id_list;
    const std::string& drawn = ids[static_cast<std::size_t>(ActivityFrame::DrawPosition(ids.size()))];
    const auto found = std::find_if(decks.begin(), decks.end(), [&](const ::Deck& deck) { return deck._id == drawn; });
    if (found == decks.end()) return ActivityFrame::ShowFaultyContent("No deck " + drawn + " in the game data");
    engine::Debug::Log("ID" + drawn + " Match");
    EasySpellingGameManager::Deck = *found;
    // A copy for the callback to hold: found points into decks, which is gone once Play returns.
    const ::Deck chosen = *found;
    ValidateData::Instance()->Link(chosen.GetURI(), engine::BindTo(this, [this, chosen] { PlayDeck(chosen); }));
}

void MixandMatchActivity::PlayDeck(const ::Deck& chosen) {
    // The words of the deck played are the ones the lesson keeps.
    ActivityFrame::RecordLearnedWords(std::vector<::Deck>{chosen});
    // The flag is static and may still be set from an earlier Opens, so it is cleared before
    // either game starts.
    SPL2GameManager::IsVideMode = false;
    // An id of 0 means not subscribed yet; a second deck must not add a second Finish.
    if (gameManager && overListener == 0) overListener = gameManager->OnGameover.Add(this, [this] { Finish(); });
    const bool runner = DrawGame() >= kRunnerFrom;
    const auto play = engine::BindTo(this, [this, runner] {
        // A draw for the runner falls back to the easy game when the scene has no runner.
        if (runner && spelling2) {
            spelling2->SetActive(true);
        } else if (gameManager) {
            gameManager->GetData();
        }
    });
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide(play);
    else play();
}

void MixandMatchActivity::OnEnd() {
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
}

void MixandMatchActivity::StartActivity(bool) {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
}

void MixandMatchActivity::BackToMainMenu() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace MixAndMatch
