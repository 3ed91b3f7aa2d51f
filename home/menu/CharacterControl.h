#pragma once
#include "playroom/characters/CharacterAnimationEventReceiver.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/curved/Scroller.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace MenuFancy {

// The guide character's model: its animator parameters "move" (running) and
// "funny" (the tap reaction), and the receivers of its clips' animation events
// (a clip's event names the sound by its resource path).
class CharacterAnimation : public engine::MonoBehaviour, public CharacterAnimationEventReceiver {
public:
    // The idle animation picks one of this many evenly spaced blends.
    static constexpr int kIdleBlends = 7;

    engine::Ref<engine::Animator> anim;

    void Run();
    void StopRun();
    void ActionClick();

    void AnimationEvent(std::shared_ptr<engine::AudioClip> clip) override;
    void OnAnimationSFX(std::shared_ptr<engine::AudioClip> clip) override;
    void OnIdleEnd() override;
    void OnRandomSFX(const std::string& json) override;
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
