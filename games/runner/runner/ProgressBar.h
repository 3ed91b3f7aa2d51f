#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class Image;
class Slider;
class Sprite;
} // namespace engine

namespace RunningGame {

class GameManager;

// The stamina bar: it drains while the run is on, its colour and the mascot's
// mood follow what is left, and the run ends when it is empty.
class ProgressBar : public engine::MonoBehaviour {
public:
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr float kLowShare = 0.3f;
    static constexpr float kMiddleShare = 0.5f;

    // Set in the scene.
    engine::Ref<GameManager> manager;
    engine::Ref<engine::Slider> progressBar;
    float maxTime = 100.0f;   // full stamina
    float speedReduce = 1.0f; // stamina lost a second
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> feelImage;
    std::vector<std::shared_ptr<engine::Sprite>> sprites; // full, middle, low, empty
    engine::Ref<engine::Animator> animator;

    float currentValue = 0.0f;

    void StartCountDown();
    void IncreaseStamina(float value);
    void DecreaseStamina(float value);
    // The fill's colour and the mood picture for the value now.
    void Refresh();
    float Value() const;
    void Shake();

protected:
    void Start() override;
    void Update() override;

private:
    void Empty();

    bool draining_ = false;
};

} // namespace RunningGame
