#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/curved/Scroller.h"

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace MenuFancy {

// The guide character's model: its animator parameters "move" (running) and
// "funny" (the tap reaction).
class CharacterAnimation : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;

    void Run();
    void StopRun();
    void ActionClick();
};

// Spawns the child's guide character ("GamePrefabs/NewHomeWorld/<name>")
// and turns it sideways while it runs round the carousel.
class CharacterControl : public engine::MonoBehaviour {
public:
    // How far the character turns about its vertical axis while running.
    static constexpr float kRunTurnDegrees = 60.0f;

    engine::Ref<CharacterAnimation> target;
    // Set in the scene.
    engine::Ref<engine::Button> btn;

    // Raises std::out_of_range for a direction other than Left or Right.
    void Run(engine::curved::MovementDirection direction);
    void StopRun();

protected:
    void Start() override;
};

} // namespace MenuFancy
