#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

// The score and hint counters of a mini-game's screen.
class UIGameControl : public Singleton<UIGameControl> {
public:
    void Init() { UpdateScore(0); }
    void UpdateScore(std::int32_t value);
    // Reads "Hint : <value>".
    void UpdateHint(std::int32_t value);

    engine::Ref<engine::Text> scoreText;  // set in the scene
    engine::Ref<engine::Text> hintText;   // set in the scene
};
