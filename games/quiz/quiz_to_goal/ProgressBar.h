#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Slider;
} // namespace engine

class QTGGameManager;

namespace QuizToGoal {

// The question progress bar: it follows the question number half a second late.
class ProgressBar : public engine::MonoBehaviour {
public:
    static constexpr float kFollowDelay = 0.5f;

    engine::Ref<QTGGameManager> manager; // set in the scene
    engine::Ref<engine::Slider> progressBar;
    std::int32_t minProgress = 0; // set in the scene
    std::int32_t currentPregress = 0;
    bool firstTime = true;

    void Increase();

protected:
    void Start() override;
    void Update() override;

private:
    std::int32_t Shown() const;
    bool pending_ = false; // an Increase is on its way
};

} // namespace QuizToGoal
