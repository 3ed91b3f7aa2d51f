#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

// A score display: a bar and a number showing one score. The game that shows it sets both.
class ScoreObject : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> textScore;
};
