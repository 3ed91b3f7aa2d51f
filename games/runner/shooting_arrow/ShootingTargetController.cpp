/*
 * Drives one pooled picture target from setup to its return. Setup resets what the last use left
 * behind, Move starts the flight as a coroutine, and the flight ends either at the destination or
 * by the last hit in Attacked. The flight_ handle is the shared state: it is set only while the
 * target flies, and hits count only then. Both endings go through BackToPool.
 */
#include "games/runner/shooting_arrow/ShootingTargetController.h"
#include "games/runner/shooting_arrow/ShootingArrowManager.h"

#include "speech/recognition/SttManager.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ShootingArrow {
namespace {

constexpr engine::Vector3 kWhole{1.0f, 1.0f, 0.0f};
constexpr engine::Vector3 kHalf{0.5f, 0.5f, 0.0f};
constexpr float kLouder = 3.0f;

} // namespace

void ShootingTargetController::Show(const std::string& image_uri, bool isSheet, const TapSpriteSheet& sheet,
                                    const std::string& sound_uri) {
    // The object is reused, so the last target's sound is dropped first. Left in place, it would
    // play for a new target that has none, where Attacked should speak the word.
    attackedAudio = nullptr;
    if (spriteAnimate_) spriteAnimate_->PauseAnimate(false);
    if (!image_uri.empty() && manager) {
        const std::vector<std::shared_ptr<engine::Sprite>>& frames = manager->Frames(image_uri);
        if (isSheet) {
            if (!spriteAnimate_) spriteAnimate_ = gameObject()->AddComponent<SpriteAnimate>();
            spriteAnimate_->Setup(m_Image.get(), frames, sheet.frame_ms, sheet.loop_count, false, true);
            spriteAnimate_->PlayAnimate();
        } else if (m_Image && !frames.empty()) {
            m_Image->sprite(frames.front());
        }
    }
    if (!sound_uri.empty() && manager) attackedAudio = manager->Clip(sound_uri);
    // Draws one of the listed speeds for this use, 1.0 or 1.25 by default.
    currentSpeed = QuorShuffleListExtensions::RandomItem(speedList);
    transform()->localScale(kWhole);
    if (m_BoxCollider) m_BoxCollider->enabled(true);
}

void ShootingTargetController::SetupWord(const ShootingWord& data) {
    m_ShootingWord = data;
    Show(data.image_uri, data.is_sprite_sheet, data.sprite_sheet_data, data.sound_uri);
    // A hit count of 0 or less in the data becomes 1, so the first hit destroys the target.
    currentHp = std::max(data.hit_point, 1);
}

void ShootingTargetController::SetupObstacle(const Obstacle& ob) {
    m_Obstacle = ob;
    Show(ob.image_uri, ob.is_sprite_sheet, ob.sprite_sheet_data, ob.sound_uri);
    currentHp = kObstacleHits;
}

void ShootingTargetController::Move() {
    if (flight_) StopCoroutine(*flight_);
    flight_ = StartCoroutine(Flight());
}

engine::IEnumerator ShootingTargetController::Flight() {
    float timer = 0.0f;
    const float timeLimit = engine::Random::Range(kShortestFlight, kLongestFlight);
    const engine::Vector3 start = transform()->localPosition();
    const engine::Vector3 end{destination.x, destination.y, 0.0f};
    while (timer < timeLimit) {
        co_await engine::NextFrame{};
        // The speed scales the timer, not the path, so a change in mid-flight takes effect from
        // the next frame without a jump. A limit of 5 s takes 4 s at speed 1.25 and would take 10
        // s at 0.5.
        timer += engine::Time::deltaTime() * currentSpeed;
        // The last frame may overshoot the limit; the clamp makes the target stop exactly at its
        // destination.
        const float progress = engine::Mathf::Clamp01(timer / timeLimit);
        engine::Vector3 at = start + (end - start) * progress;
        at.z = 0.0f;
        transform()->localPosition(at);
    }
    // Cleared first, so a hit from here on is ignored and the target is not pooled twice.
    flight_.reset();
    gameObject()->tag(kUntaggedTag);
    if (m_BoxCollider) m_BoxCollider->enabled(false);
    BackToPool();
}

void ShootingTargetController::Attacked() {
    if (!flight_) return;
    --currentHp;
    if (manager) manager->PlayShotEffect(*transform());
    const bool obstacle = gameObject()->CompareTag(kObstacleTag);
    // An obstacle starts with 2 hits: the first leaves 1 and shrinks it to half size, the second
    // destroys it.
    if (obstacle && currentHp == 1) transform()->localScale(kHalf);
    if (currentHp > 0) return;
    // The coroutine must stop here, or it would go on moving the pooled object and return it a
    // second time at the end of its path.
    StopCoroutine(*flight_);
    flight_.reset();
    if (attackedAudio) SoundManager::Current().PlaySound(attackedAudio);
    else Speak();
    if (m_BoxCollider) m_BoxCollider->enabled(false);
    transform()->localScale(kWhole);
    if (!obstacle && manager) manager->Collect(m_ShootingWord.word);
    BackToPool();
}

// The word in the English voice, with a three times louder copy of its speech beside it; the
// default voice says it again when no speech comes. An obstacle without a sound of its own says
// the word of its last use as a word target, and nothing before it ever showed one.
void ShootingTargetController::Speak() {
    // The callback holds its own copy, since by the time the speech arrives this target may have
    // been set up with another word.
    const std::string word = m_ShootingWord.word;
    if (word.empty()) return;
    TtsManager::Instance()->Speak(word, TTSConfig::VoiceName::enUSGuyNeural, 0, nullptr,
                                  engine::BindTo(this, [word](std::shared_ptr<engine::AudioClip> clip) {
                                      if (!clip) return TtsManager::Instance()->Speak(word);
                                      SoundManager::Current().PlaySound(
                                          SttManager::AudioClipVolumeBooster(*clip, kLouder));
                                  }));
}

void ShootingTargetController::BackToPool() {
    if (manager) manager->SetToPool(this);
    gameObject()->SetActive(false);
}

void ShootingTargetController::SlowDelay() {
    // A new slowdown replaces the running one, so the full 1.5 s count from the latest call.
    if (slow_) StopCoroutine(*slow_);
    slow_ = StartCoroutine(Slow());
}

engine::IEnumerator ShootingTargetController::Slow() {
    // The factor is set, not multiplied, so a target drawn at 1.25 also drops to 0.5.
    currentSpeed = kSlowFactor;
    co_await engine::WaitForSeconds(kSlowSeconds);
    currentSpeed = 1.0f;
    slow_.reset();
}

} // namespace ShootingArrow
