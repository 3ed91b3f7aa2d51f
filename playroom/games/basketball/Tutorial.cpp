#include "playroom/games/basketball/Tutorial.h"
#include "playroom/games/basketball/TimerBasketball.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Basketball {
namespace {

constexpr float kDimAfter = 1.0f;

} // namespace

void Tutorial::Step1() { StartPractice(); }

void Tutorial::Step3() {
    PointAtSkill(kDimAfter);
    SceneSwitches::Show(blocker, true);
}

void Tutorial::StopShooting() {
    if (timer) timer->StartGame(false);
}

// The flag is set in the cache at the very end; the clock's start then sends it.
void Tutorial::StartRealGame() {
    if (auto record = LocalDataPlayer::ChildrenGameData()) record->basketballGameData.isTutorial = true;
    if (timer) timer->TimeStart();
}

void Tutorial::ChangeText(const std::string& text) {
    if (textCommand && textCommand->gameObject()->activeSelf()) textCommand->text(text);
}

} // namespace Basketball
