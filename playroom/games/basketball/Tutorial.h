#pragma once
#include "playroom/games/frame/SkillTutorial.h"

#include "engine/core/Ref.h"

#include <string>

namespace Basketball {

class TimerBasketball;

// The first game's guided practice: two throws, then the freeze skill pointed at, then 18 s of
// throwing at the frozen board, then the real game.
class Tutorial : public SkillTutorial {
public:
    // Set in the scene.
    engine::Ref<TimerBasketball> timer;

    void Step1();
    void Step3();
    void ChangeText(const std::string& text);

protected:
    std::string ClosingText() const override { return "It's time to try it yourself now"; }
    void StopShooting() override;
    void StartRealGame() override;
};

} // namespace Basketball
