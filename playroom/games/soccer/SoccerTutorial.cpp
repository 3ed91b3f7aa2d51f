#include "playroom/games/soccer/SoccerTutorial.h"
#include "playroom/games/soccer/SoccerTimer.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/ui/Text.h"

namespace {

constexpr float kDimAfter = 2.0f;

} // namespace

void SoccerTutorial::Step1() {
    if (timer) timer->StartGame(true);
    StartPractice();
}

void SoccerTutorial::Step3() { PointAtSkill(kDimAfter); }

void SoccerTutorial::ChangeText(const std::string& text) {
    if (textCommand) textCommand->text(text);
}

void SoccerTutorial::StopShooting() {
    if (timer) timer->StartGame(false);
}

// The flag reaches the server with the whole record at the end of the match.
void SoccerTutorial::StartRealGame() {
    if (auto record = LocalDataPlayer::ChildrenGameData()) record->soccerGameData.isTutorial = true;
    if (timer) timer->TimeStart();
}
