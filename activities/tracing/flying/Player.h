#pragma once
#include "activities/tracing/flying/FlyingGameData.h"
#include "activities/tracing/flying/IFlyingGameUnitFactory.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/media/AudioClip.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CharacterSoundManager;

namespace engine {
class Animator;
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class RectTransform;
class Transform;
} // namespace engine

namespace FlyingGame {

class FlyingGameManager;

// The character the child steers between the lanes, by swipes or by the lane
// buttons. It catches the targets it touches, is stunned for a moment by the
// obstacles and chatters now and then while it rests on a lane.
class Player : public engine::MonoBehaviour, public engine::ICollisionHandler2D, public IFlyingGameUnitFactory {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    enum class SFXKey : std::int32_t {
        HitCorrect = 0,
        HitWrong = 1,
        Rand = 2,
        Move = 3,
        FlyAway = 4,
        Chinese_CorrectHit = 5,
        Chinese_End = 6,
        Chinese_freeActivity = 7
    };
    ENGINE_NESTED_ENUM_NAMES(SFXKey, {SFXKey::HitCorrect, "HitCorrect"}, {SFXKey::HitWrong, "HitWrong"},
                             {SFXKey::Rand, "Rand"}, {SFXKey::Move, "Move"}, {SFXKey::FlyAway, "FlyAway"},
                             {SFXKey::Chinese_CorrectHit, "Chinese_CorrectHit"}, {SFXKey::Chinese_End, "Chinese_End"},
                             {SFXKey::Chinese_freeActivity, "Chinese_freeActivity"})

    bool dragAble = false;
    float startSpeed = 3.0f;
    PlayerData playerData;
    // Set on the template.
    float editedMoveSpeed = 600.0f;  // canvas units per second
    float editedRotateSpeed = 90.0f; // degrees per second
    float maxRotateAngle = 15.0f;    // degrees either way from the resting angle
    engine::Ref<engine::ParticleSystem> m_DefaultParticle;
    engine::Ref<engine::ParticleSystem> m_CustomParticle;
    engine::Ref<engine::BoxCollider2D> m_collider;
    engine::Ref<engine::RectTransform> m_rect;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<CharacterSoundManager> m_characterSoundManager;
    engine::Ref<FlyingGameManager> flyingGameManager; // the manager that created it
    Clip airplaneSFX;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> currentPosObj;
    engine::Ref<engine::Transform> currentDestObj;
    float mainRotatePosition = 0.0f; // resting angle about the screen axis
    float invulnerableTimer = 0.0f;
    float invulnerableDuration = 1.5f;
    float timer = 2.5f;
    float timerLimit = 1.25f;

    float moveSpeed() const override { return editedMoveSpeed; }
    float rotateSpeed() const override { return editedRotateSpeed; }
    // The trail in use: the default one while it is shown, else the custom one.
    engine::ParticleSystem* m_Particle() const;

    void Initiate();
    void DragAnalyse(std::optional<engine::Vector2> start, engine::Vector2 end);
    void MoveUp();
    void MoveDown();
    void MoveCalculateNew(engine::Transform* anchor);
    std::int32_t CalculateLenLength(engine::Transform* anchor) const;
    void MoveStart(engine::Transform* anchor, float speed, std::function<void()> callback);
    void MovePosition(engine::Transform* anchor, float speed, std::function<void()> callback);
    void PlaySound(Clip clip, float volume = 1.0f, bool _loop = false);
    void SetInvulnerable(bool value);
    void doRotate();
    void AnimationIdle();
    void AnimationCorrect();
    void AnimationWrong();
    void AnimationHappy();
    void AnimationSad();
    void AnimationVictory();
    void doEndSound();
    void doBeforeEndGame();
    void doEndGame();

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    FlyingGameManager* Manager() const;
    float Speed() const;
    bool IsPlane() const;
    Clip Sound(SFXKey key) const;
    Clip ChatterClip() const;
    void SetUpTrail();
    void TurnToRest();
    void Climb(engine::Transform& goal, float direction);
    void Chatter();
    void Catch(const ItemData& entry);
    engine::IEnumerator Glide(engine::Ref<engine::Transform> anchor, float speed, std::function<void()> callback);
    engine::IEnumerator Stun(float step);

    std::optional<engine::Coroutine> currentCollectSound;
    std::optional<engine::Coroutine> currentSong;
    std::optional<engine::Coroutine> glide;
};

} // namespace FlyingGame
