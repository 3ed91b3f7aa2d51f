/*
 * Runs a game from opening to exit, leaving its particulars to virtual hooks. Init prepares, picks
 * and checks the game, then sends its content to PlayAnswer; Finish leads through EndGame to
 * Conclude, where OnEnd clears up before Leave moves on.
 */
#include "activities/frame/GameActivity.h"

#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace ActivityFrame {

void GameFlow::Init(ActivityInfo activityInfo) {
    _activityInfo = std::move(activityInfo);
    if (!Opens()) return;
    Prepare();
    if (!AsksContent()) return;
    const std::optional<GameData> game = PlayedGame();
    if (!game) return ShowFaultyContent("No game to play");
    // Kept as a member because the reply and the end hooks read it after Init has returned.
    game_ = *game;
    if (ChecksTypeAndId() && !ValidateData::ValidateGame_Type_And_ID(game_.game_type, game_.game_id)) return;
    Asking();
    Ask(game_, engine::BindTo(this, [this](std::string reply) { PlayAnswer(reply); }));
}

void GameFlow::Ask(const GameData& game, std::function<void(std::string)> answered) {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    // The emptiness test guards front(); an empty list falls back to the request without a sub id.
    if (AsksFirstSubId() && !game.sub_id_list.empty())
        network->GetGameDataById(game.game_type, game.game_id, game.sub_id_list.front(), std::move(answered));
    else network->GetGameDataById(game.game_type, game.game_id, std::move(answered));
}

void GameFlow::Finish() {
    if (finished_) return;
    // Set before EndGame, so a second report during the celebration or the wait cannot start
    // another end.
    finished_ = true;
    EndGame(this, CelebratesEnd(), EndDelay(), engine::BindTo(this, [this] { Conclude(); }), Celebration());
}

void GameFlow::Conclude() {
    OnEnd();
    Leave();
}

void GameFlow::Leave() {
    if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
}

void GameFlow::ShowBoard(std::function<void()> hidden) {
    // Without a loading screen hidden runs at once, so the caller's next step does not depend on
    // one.
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide(std::move(hidden));
    else if (hidden) hidden();
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
}

} // namespace ActivityFrame
