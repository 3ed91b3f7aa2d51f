#pragma once
#include "playroom/games/frame/SkillTutorial.h"

#include "engine/core/Ref.h"

#include <string>

namespace SoccerGame {
class Timer;
} // namespace SoccerGame

// The first soccer game's guided practice: two shots, then the speed skill pointed at, then 18 s
// of shooting with the fire ball, then the count-down of the real match. Goals of the practice
// are not counted: the clock is still in its time-up state.
class SoccerTutorial : public SkillTutorial {
public:
    // Set in the scene.
    engine::Ref<SoccerGame::Timer> timer;

    // Shooting is allowed before the clock starts.
    void Step1();
    void Step3();
    void ChangeText(const std::string& text);

protected:
    std::string ClosingText() const override { return "Time to try at yourself"; }
    void StopShooting() override;
    void StartRealGame() override;
};
