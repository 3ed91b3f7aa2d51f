/*
 * Holds the state that the character's motion, its landings and the speaking turn share. Update
 * moves the character by moveVelocity, a hit on the floor looks up the bounce for the current
 * stage, and triggers place the picture, take coins or start a turn. During a turn GravityDisable
 * stops the motion until GravityEnable resumes it, so each path that ends a turn has to call the
 * latter. Jump reads the falling flags and micActive from here and writes the stage back.
 */
#pragma once
#include "speech/recognition/VerificationResponse.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ResultParticleManage;
class SttButtonV2;
namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class ParticleSystem;
class Rigidbody;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace Trampoline {

class Jump;
class SlowMotion;
class Timer;

// The bouncing character: six levels of bounce from the level table on every landing, the word
// picture placed at its level's height as the character passes the respawn point, the coins
// beside it, and the speaking turn when the character reaches the picture.
class PlayerContoller : public engine::MonoBehaviour,
                        public engine::IControllerColliderHitHandler,
                        public engine::ITriggerHandler,
                        public engine::AnimationEventReceiver {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    // Also the number of rows in the level table, so the two have to change together.
    static constexpr std::int32_t kTopStage = 6;
    // Compared with a score already multiplied by 100; a score of exactly 60 is right.
    static constexpr float kRightFrom = 60.0f; // percent of the word's assessment
    static constexpr float kTapBelow = 5.0f;   // height under which a falling character may be tapped

    PlayerContoller();

    // Set in the scene.
    float gravity = -20.0f;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<SttButtonV2> sttBtnV2;
    std::string usVoiceName, cnVoiceName;
    engine::Ref<Jump> jump;
    engine::Ref<SlowMotion> slowMotion;
    engine::Ref<Timer> timer;
    engine::Ref<ResultParticleManage> resultParticleManage;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Transform> frame;
    engine::Ref<engine::Animator> animTrampoline, animCharacter, animLevelDisplay, animTextRes;
    engine::Ref<engine::Text> currentLevel, textWord, respondText;
    engine::Ref<engine::GameObject> item, coin, coin2, coin3, itemGroup, respawnObj, levelUp, levelDown, wordPanel,
        coinPanel;
    engine::Ref<engine::Image> imgShow;
    engine::Ref<engine::ParticleSystem> itemParticleFX, sparkleFX, sparkleFX2, sparkleFX3, smokeFX;
    Clip trampolineSFX, coinSFX, correctSFX, happySFX, sadSFX, levelUpSFX, levelDownSFX;

    // Set in code.
    float jumpSpeed = 0.0f;
    engine::Vector3 moveVelocity;
    // Motion rewrites isDown, isUp and isCanTouchToJump on each frame it runs; while the character
    // hangs in the air they keep their last values.
    bool isGravity = false, isDown = false, isUp = false, isCanTouchToJump = false, stageJump = false,
         beingHappy = false;
    // Valid from 1 to kTopStage. The setter does not clamp, and a landing with a value outside
    // that range sets no new bounce.
    std::int32_t stage = 1;
    // Extra speed for the next right answer, set when a bonus picture is placed and reset to 0 as
    // each turn ends.
    float boost = 0.0f;
    // The first pair stays true until the bonus picture of that level is placed; the second turns
    // true once its coin has been paid.
    bool stage4_1st = true, stage6_1st = true, stage4_1st_touch = false, stage6_1st_touch = false;
    // micActive lasts from touching the picture until the button slides away, isSpeaking until the
    // answer's result has been handled.
    bool micActive = false, isSpeaking = false;
    // The word being asked, kept here because the manager moves on to another word as soon as the
    // turn starts.
    std::string currentItem;

    std::int32_t Stage() const { return stage; }
    void Stage(std::int32_t value) { stage = value; }

    void CheckStage();
    void CheckHeight();
    void SetupItem();
    void MoveItem(float height);
    void GravityDisable();
    void GravityEnable();
    void StartMic(const std::string& word);
    engine::IEnumerator MicPopup(float moveDuration);
    engine::IEnumerator DoSlowmotion();
    void EndMicPopup(std::function<void()> callback);
    void Correct();
    void Incorrect();
    void AnimationBoost();
    void AnimationTimeUp();
    void StageEnd() { beingHappy = false; }
    void JumpUp(float jumpForce);
    void Height(float maxValue);

    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Motion();
    void Coin(const engine::GameObject& touched);
    void Pay(std::int32_t amount);
    // The speaking turn from touching the picture to the question.
    void TouchItem();
    engine::IEnumerator AskQuestion();
    void Verified(const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& response);
    void NetworkError();
    void ShowLevel();
    void Respond(const char* key, engine::Color colour);
    void Animate(const char* state);
    void Play(const Clip& clip);
    engine::Rigidbody* Body() const;
};

} // namespace Trampoline
