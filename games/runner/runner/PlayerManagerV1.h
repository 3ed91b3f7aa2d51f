#pragma once
#include "games/runner/runner/RunnerBody.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

class SlowMotion;
class SoundControl;

namespace engine {
class GameObject;
} // namespace engine

namespace RunningGameV1 {

class GameManagerV1;
class SpawnObject;

// The older runner's body: on the shared jump and landing it is knocked back and stunned by a
// trap, slowed by an obstacle, and collects words: each counts towards the set's count, is shown
// and spoken, and gives a speed boost of 3 s; a new word a moment of slow motion.
class PlayerManagerV1 : public RunningGame::RunnerBody {
public:
    static constexpr float kMaxBoost = 3.0f;
    static constexpr float kBoostSpeed = 2.0f;
    static constexpr float kRunSpeed = 1.0f;
    static constexpr float kKnockBackSpeed = -1.0f;
    static constexpr float kKnockBackJump = 15.0f;
    static constexpr float kKnockBack = 0.5f;
    static constexpr float kTrapDelay = 1.25f;
    static constexpr float kTouchReset = 1.5f;
    static constexpr float kWordDelay = 1.0f;
    static constexpr float kNewWordBoostSound = 1.0f;
    static constexpr float kOldWordBoostSound = 0.5f;
    static constexpr float kWordPopUpY = -120.0f;
    static constexpr float kVoiceBoost = 3.0f;
    static constexpr const char* kIsRun = "IsRun";

    // Set in the scene.
    engine::Ref<GameManagerV1> manager;
    engine::Ref<SpawnObject> spawner;
    engine::Ref<SlowMotion> slowMotion;
    engine::Ref<SoundControl> soundControl;

    // The run's state.
    bool isStun = false;
    bool IsTouchingTheTrap = false;
    int coinCount = 0;
    std::vector<std::string> item_box;
    float timeToBoost = 0.0f;
    bool IsTouching = false;
    bool isEndGame = false;

    // The mascot copy the manager made: its animator, its hurt sound and the theme's footsteps.
    void SetupCharacter(engine::GameObject* character);
    void CountIncrease();
    // The knock-back of a trap.
    void SetupSituation();
    void TouchReset();
    void BoostSpeed();
    void OnSpeakFinish();
    // Every pooled thing and platform destroyed.
    void DestroyOBJ();
    int GetCoinCount() const { return coinCount; }

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // A jump also hides the how-to-play hint.
    void Leap() override;

private:
    void Hit(engine::GameObject* trap);
    void Slowed();
    void TakeWord(engine::GameObject* word);
    void Speak(const std::string& word, const std::string& message, const std::string& voice);
    bool RunOn() const;
    engine::IEnumerator KnockBack();
    engine::IEnumerator Untouch();
    engine::IEnumerator AfterWord(std::string word, std::string message, std::string voice);
    engine::IEnumerator BoostSound(float delay);
};

} // namespace RunningGameV1
