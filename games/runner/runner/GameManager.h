#pragma once
#include "games/runner/runner/RunnerBase.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace RunningGame {

class PlayerManager;
class ProgressBar;
class WordsManager;

// The runner's spine: on the shared loading flow it builds the course,
// starts the run on the Play button and ends it once, when the stamina is
// gone or the finish is reached.
class GameManager : public RunnerBase {
public:
    static constexpr float kWordStamina = 8.0f;
    static constexpr float kHitStamina = 4.0f;
    static constexpr engine::Vector2 kFlyingOffset{0.0f, 1.75f};
    static constexpr engine::Vector2 kFlyingSize{40.0f, 1.0f};

    // Set in the scene.
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<WordsManager> wordsManager;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<engine::Text> coinCountText;
    engine::Ref<engine::GameObject> coinScorePanel;
    engine::Ref<engine::GameObject> notice;
    engine::Ref<engine::BoxCollider2D> flyingCollider;
    engine::Ref<engine::Transform> paradePath;
    std::vector<engine::ObjectTemplate> itemSetEasy;
    std::vector<engine::ObjectTemplate> itemSetNomal;
    engine::ObjectTemplate jungle_obs;
    engine::ObjectTemplate space_obs;

    // The run's state.
    int coinCount = 0;
    engine::Vector2 oldOffset{};
    engine::Vector2 oldSize{};

    using RunnerBase::Play;
    // The Play button.
    void Play() override;
    void StartGame();
    void GameSpeed(float speed);
    // Ends the run on the next frame; later requests are ignored.
    void EndGame();
    void IncreaseCoin();
    void ShakeStaminaBar();
    void ActiveFlyingCollider(bool active);
    void IncreaseStamina(float value);
    void DecreaseStamina(float value);
    // The stamina bar is empty: a flight is cut short, the mascot is sad and the run ends.
    void StaminaRanOut();

protected:
    void Start() override;
    void SetUp() override;

private:
    void SetupCharacter();
    void SetupItemParade();
    void BuildParades(std::vector<engine::ObjectTemplate> templates,
                      std::vector<engine::Ref<engine::GameObject>>& into);
    void ReplaceObstacle(engine::Transform* obstacle);
    void Ready();
    void Finished();

    bool ending_ = false;
};

} // namespace RunningGame
