#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingCharacterController.h"
#include "games/runner/shooting_arrow/ShootingTargetController.h"

#include <functional>
#include <string>
#include <vector>

namespace shooting_testing {

// The shooting gallery played from a lesson of the learning path against the
// loopback server: the lesson's one game is the set "gallery" of `games`,
// whose pictures and sounds are made on request.
class ShootingArrowFixture : public cards_testing::FrameFixture {
protected:
    ShootingArrowFixture();

    // A word of the set, its picture named after it (a 2 x 2 sheet with `sheet`).
    std::string ShootWord(const std::string& word, int collect, int hits = 1, bool sheet = false,
                          const std::string& sound = "") const;
    // The set "gallery" of the words (a JSON list without brackets) and further fields.
    void PlaySet(const std::string& words, const std::string& extra = "");
    // apple (a sheet, to collect twice), bread and milk (two hits), and a cloud obstacle.
    void Breakfast();

    static ShootingArrow::ShootingArrowManager& Manager();
    // Opens the lesson and waits until the start screen takes taps.
    void AwaitStartScreen();
    // The same, then taps Play: the targets come.
    void StartPlay();
    // The same, with no waves of the game's own: each test places the targets it shoots.
    void PlayWithoutWaves();
    // Taps the play area at a point of the screen through the engine's input.
    void TapAt(engine::Vector2 point);

    // Once the tap blocker is down, a tap on the object with that kind loaded, and the frames until `landed`.
    void ShootAt(engine::GameObject& object, int kind, const std::function<bool()>& landed);
    static std::vector<ShootingArrow::ShootingArrowController*> ArrowsFlying();

    static ShootingArrow::ShootingCharacterController& Bow();
    // A target of the set's word (or its obstacle) standing at a point of the target area.
    static ShootingArrow::ShootingTargetController& Place(std::size_t word, bool obstacle = false);
};

} // namespace shooting_testing
