#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace QuizGameCompetitive2 {

class PlayerData;
class TimerCompetitive;
class UIManager;

// A computer opponent: it answers after a random wait, a random share of the question's points
// each time, never more often than there are questions, and not after the time is up.
class AutoQuestion : public engine::MonoBehaviour {
public:
    engine::Ref<UIManager> quizUI;
    engine::Ref<TimerCompetitive> time;
    engine::Ref<PlayerData> card;

    float currentTime = 0.0f;
    float MaxTime = 0.0f;
    std::int32_t MaxCount = 0;
    std::int32_t currentCount = 0;

    // The first answer comes after 10 to 19 s, `questions` answers in all.
    void Begin(std::int32_t questions);

protected:
    void Update() override;
};

} // namespace QuizGameCompetitive2
