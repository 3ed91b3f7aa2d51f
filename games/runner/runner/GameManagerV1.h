#pragma once
#include "games/runner/runner/RunnerBase.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class SlowMotion;

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace RunningGameV1 {

class Platform;
class PlayerManagerV1;
class SpawnObject;

// The older runner's spine: on the shared loading flow it dresses the platforms, starts the
// run on the Play button with the how-to-play hint, brings the runner back after a trap and
// ends the game 1.75 s of real time after the last counted word has been spoken.
class GameManagerV1 : public RunningGame::RunnerBase {
public:
    static constexpr float kRunSpeed = 1.0f;
    static constexpr float kTrapRecovery = 1.9f;
    static constexpr float kEndDelay = 1.75f;
    static constexpr const char* kPlatformSprite = "block";

    // Set in the scene.
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> progressBar;
    std::vector<engine::Ref<Platform>> platform;
    engine::Ref<PlayerManagerV1> playerManager;
    engine::Ref<SpawnObject> spawner;
    engine::Ref<SlowMotion> slowMotion;

    // The run's state.
    engine::Ref<engine::GameObject> currentCharacter;
    engine::Ref<engine::GameObject> piraTemp; // Pira's still copy, shown at the end

    engine::GameObject* Tutorial() const { return tutorialPanel.get(); }
    using RunnerBase::Play;
    // The Play button.
    void Play() override;
    void StartGame();
    // Speech and sound effects stopped.
    void StopTtsAndSound();
    // The theme's obstacle picture "obstacle1" or "obstacle2", at random.
    std::shared_ptr<engine::Sprite> GetObstacleSprite() const;
    int GetCorrectCount() const { return gameData.GetCorrectCount(); }
    // A trap hit the runner: the run goes on 1.9 s later while words are still wanted.
    void TouchTheTrap();
    // The last counted word has been spoken; later requests are ignored.
    void EndGame();

protected:
    void SetUp() override;

private:
    void SetupCharacter();
    engine::IEnumerator AwaitSetUp();
    engine::IEnumerator Recover();
    void Finish();

    bool ending_ = false;
};

} // namespace RunningGameV1
