#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"

#include <cstdint>
#include <functional>

// The percent gauge of the score panels belongs to the dictionary's
// word-speaking screens. The gauge fills itself through this hook: it resets
// the fill, tints it for the percent and animates it up to percent / 100.
// While no gauge is plugged in the panels skip the fill and go on.
namespace ScoreGauge {

inline std::function<void(engine::GameObject* gauge, std::int32_t percent)> AddPercent;

inline void Fill(engine::GameObject* gauge, std::int32_t percent) {
    if (gauge && AddPercent) AddPercent(gauge, percent);
}

} // namespace ScoreGauge

// A new engine starts with this seam as the program started.
inline const engine::PerEngineStatics scoreGaugeStatics(ScoreGauge::AddPercent);
