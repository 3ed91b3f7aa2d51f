#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace WordWalk {

class SliderStep;
class WordWalkManager;

// The race's bar: the stage nodes, the clock and the score.
class ProgressBar : public engine::MonoBehaviour {
public:
    // A limit above this many seconds means an untimed race, whose clock counts up.
    static constexpr float kUntimedSeconds = 2999.0f;

    engine::Ref<WordWalkManager> manager; // set in the scene
    engine::Ref<SliderStep> sliderStep;   // set in the scene
    engine::Ref<engine::Text> timeText;   // set in the scene
    engine::Ref<engine::Text> scoreText;  // set in the scene
    float maxTime = 0.0f;                 // the race's limit in seconds

    void Show(std::int32_t questionCount, std::int32_t minutes);
    void Hide();
    void DisplayScore(std::int32_t stage, std::int32_t score);
    void UserProgress(const std::vector<std::int32_t>& counts);

protected:
    void FixedUpdate() override;
};

} // namespace WordWalk
