#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace ArrowPath {

// The hand that shows the first round of the grid path game how a piece is dragged: from a
// palette piece to the board's first tile, once a game.
class SPHandTutorial : public engine::MonoBehaviour {
public:
    static constexpr float kOffsetX = 0.3f;
    static constexpr float kOffsetY = -0.3f;
    static constexpr float kBeforePlay = 1.0f;
    static constexpr float kBeforeGlide = 1.0f;
    static constexpr float kGlide = 0.75f;
    static constexpr float kShownAfter = 1.5f;

    engine::Ref<engine::GameObject> hand;       // set in the scene
    engine::Ref<engine::Transform> endPosition; // the board's tile (0, 0), set by the board

    // Puts the hand at the piece and plays the drag a second later.
    void SetPositionHand(engine::Transform& trans);
    void PlayHand();
};

} // namespace ArrowPath
