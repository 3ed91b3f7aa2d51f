/*
 * Carries one picture through its flight, from pool to lane and back. ResetItem turns visuals and
 * collider back on, Initiate takes the exit limit and the size from the manager, and Update then
 * moves the picture each frame until it passes that limit. The image's enabled flag is shared
 * state: it tells whether the picture can still burst, and Bomb clears it. Scoring is not done
 * here; the character's own trigger handler does that from the same contact.
 */
#include "activities/tracing/flying/Item.h"
#include "activities/tracing/flying/FlyingGameManager.h"
#include "activities/tracing/flying/Player.h"

#include "foundation/sound/SoundManager.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace FlyingGame {

namespace {

constexpr float kWidthOfCharacter = 0.5f;

void Play(engine::ParticleSystem* effect) {
    if (effect) effect->Play();
}

} // namespace

// Undoes what Bomb and the return to the pool switched off.
void Item::ResetItem() {
    gameObject()->SetActive(true);
    if (image) image->enabled(true);
    if (m_collider) m_collider->enabled(true);
    if (particle) particle->Stop();
}

void Item::Initiate() {
    // The exit limit is a world x, as Update compares it with the transform's world position.
    if (flyingGameManager && flyingGameManager->spawnPosition())
        moveLimit = flyingGameManager->spawnPosition()->position().x;
    moveAble = true;
    if (image && flyingGameManager) {
        engine::RectTransform* rect = image->rectTransform();
        rect->sizeDelta({flyingGameManager->game_object_size * kWidthOfCharacter, rect->sizeDelta().y});
        // The collider copies the size just set, so this has to follow the resize.
        if (m_collider) m_collider->size(rect->sizeDelta());
    }
    if (idleFX) idleFX->SetActive(itemData.type == CollectType::Item);
}

void Item::setSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (image) image->sprite(std::move(sprite));
}

void Item::setTag(const std::string& label) { gameObject()->tag(label); }

void Item::Update() {
    const bool paused = FlyingGameManager::PausedOf(flyingGameManager.get());
    if (moveAble && !paused) {
        engine::Transform* moved = transform();
        engine::Vector3 at = moved->position();
        // The lossy scale turns canvas units into world units: 300 units per second at game speed
        // 1, a 0.02 s frame and scale 0.01 move it 0.06.
        at.x -= moveSpeed() * FlyingGameManager::SpeedOf(flyingGameManager.get()) * engine::Time::deltaTime() *
                moved->lossyScale().x;
        moved->position(at);
        if (at.x < moveLimit) {
            if (flyingGameManager) flyingGameManager->FreeFromPool(this);
            gameObject()->SetActive(false);
        }
    } else if (paused) {
        if (particle) particle->Pause();
    } else {
        Play(particle.get());
    }
}

void Item::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->GetComponentInParent<Player>()) return;
    if (image && image->enabled()) Bomb(true);
}

void Item::Bomb(bool isPlaySound) {
    // A picture bursts once; a hidden image means it has already done so.
    if (!image || !image->enabled()) return;
    FlyingGameManager* manager = flyingGameManager.get();
    if (isPlaySound && manager) {
        // A recorded clip wins over speech, which needs a non-empty message.
        const auto sound = manager->soundDict.find(itemData.hit_audio_uri);
        if (sound != manager->soundDict.end() && sound->second) {
            SoundManager::Instance()->PlaySound(sound->second);
        } else if (!itemData.tts_message.empty()) {
            TtsManager::Instance()->Speak(itemData.tts_message, itemData.voice_name, nullptr);
        }
        if (FlyingGameManager::FindByTag(gameObject()->tag()) == CollectType::Obstacle) {
            Play(FlyingGameManager::Chinese() ? noneWowFX.get() : wowFx.get());
            manager->PlaySfx(FlyingGameManager::SFXKey::HitWrong);
        } else {
            Play(particle.get());
            manager->PlaySfx(FlyingGameManager::SFXKey::HitCorrect);
        }
    }
    if (!manager || !manager->isStart()) Play(particle.get());
    if (idleFX) idleFX->SetActive(false);
    // The object itself stays active, so Update still carries the hidden picture to its limit and
    // the pool.
    image->enabled(false);
    if (m_collider) m_collider->enabled(false);
}

} // namespace FlyingGame
