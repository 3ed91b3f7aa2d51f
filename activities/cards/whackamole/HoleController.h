#pragma once
#include "activities/cards/whackamole/WhackAMoleData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Transform;
} // namespace engine

namespace WhackAMole {

class MoleController;
class WhackAMoleState;

// One hole of the board: its look, its opening and closing, one mole at a
// time rising, staying and sinking, and the flight of a won gem to the counter.
class HoleController : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Set on the hole.
    engine::Ref<WhackAMoleState> game;          // the game's state, sounds and pictures
    engine::Ref<engine::Animator> m_Animator;   // trigger "show", bool "isShow"
    engine::Ref<engine::Transform> mole_parent; // child k shows mole kind k
    engine::Ref<engine::Image> hole_Image;
    engine::Ref<engine::Image> mouth_Image;
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<engine::GameObject> fingerObj;
    engine::Ref<engine::RectTransform> gem_Transform;
    engine::Ref<engine::Transform> gem_middle_Transform;
    float gem_spin_speed = 5.0f; // degrees a frame
    float hole_cooldown = 1.0f;

    engine::Ref<engine::GameObject> current_mole;
    engine::Ref<MoleController> mole_MoleController;
    engine::Vector2 mole_show_position;
    engine::Vector2 mole_middle_position;
    engine::Vector2 mole_hide_position;
    float showtimer = 0.0f;
    std::int32_t spawn_count = 0;
    engine::Vector3 gem_default_position;
    engine::Quaternion gem_default_rotation = engine::Quaternion::identity();
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Event<> OnGemMole; // a gem mole of this hole was tapped

    // Busy: only a free hole receives a mole.
    bool isOut() const { return isOut_; }
    void isOut(bool value) { isOut_ = value; }

    void ShowHole();
    void HideHole();
    void InitHole(const HoleData& data);
    void InitMole();
    void doShow(std::int32_t mole, float show_time);
    void doHide();
    void doCooldown();
    void GetGem();
    void MoveGem();
    void CancelCurrentMove();
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop);
    void StopSound();
    void ShowFinger(bool shown);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* MoleRect() const;
    std::shared_ptr<engine::AudioClip> Sfx(const std::string& name) const;
    bool Paused() const;
    void StartMove(engine::Vector2 destination, float duration, Action then);
    engine::IEnumerator Move(engine::Vector2 destination, float duration, Action then);
    engine::IEnumerator Stay();
    engine::IEnumerator Cooldown();
    engine::IEnumerator GemFlight();

    bool isOut_ = false;
    engine::Coroutine currentMove_;
};

} // namespace WhackAMole
