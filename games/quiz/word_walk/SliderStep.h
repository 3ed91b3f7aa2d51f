#pragma once
#include "games/quiz/word_walk/Node.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace WordWalk {

// The row of stage nodes over the progress slider: one node per stage and the
// start, spread over the row, the reached ones in the first picture.
class SliderStep : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Slider> slider;                           // set in the scene
    engine::Vector2 offset{0.0f, 0.0f};                           // left and right margin
    engine::Ref<engine::RectTransform> parentNode;                // set in the scene
    engine::ObjectTemplate pf;                                    // set in the scene: the node
    std::array<std::shared_ptr<engine::Sprite>, 2> spriteStage{}; // reached, not yet
    std::vector<engine::Ref<Node>> nodes;

    // `n` stages, none reached (nothing for n below 1).
    void SetStep(std::int32_t n);
    void Value(std::int32_t n);
    // The players at each stage, by node.
    void SendUserIndex(const std::vector<std::int32_t>& counts);
    // Makes upper end + 1 nodes when their count differs, places them and shows which are reached.
    void Process();

protected:
    void Start() override;
};

} // namespace WordWalk
