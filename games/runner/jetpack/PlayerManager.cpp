/*
 * Turns taps and trigger contacts into flight, stuns, collected words and laser shots.
 * OnTriggerEnter2D picks the reaction by the touched object's tag; Stun and FireLaser change state
 * at once and undo it in a delayed callback. Move and Flashing follow IsTouching, while Stun
 * switches the spawner, CZParallax::GlobalSpeed and the manager's blockControl alongside it.
 */
#include "games/runner/jetpack/PlayerManager.h"
#include "games/runner/jetpack/JetPackGameManager.h"
#include "games/runner/jetpack/JetpackObjects.h"

#include "learning/IntroPopUp.h"
#include "learning/WaitExtention.h"

#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/CZParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace JetPack {
namespace {

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::Instance()) SoundManager::Instance()->PlaySound(clip);
}

} // namespace

void PlayerManager::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    IsTouching = false;
}

void PlayerManager::Update() {
    // The flame has no parent in the scene, so it is carried to the booster each frame while it
    // plays.
    if (boost && boosterPos && boost->isPlaying()) boost->transform()->position(boosterPos->position());
}

void PlayerManager::Jump() {
    // Sets the speed instead of adding to it, so quick taps do not add up and a tap during a fall
    // rises as fast as any other.
    if (rb) rb->velocity({0.0f, jumpForce});
    if (boost) boost->Play();
    Play(jumpSFX);
}

void PlayerManager::SetCharacter(float gravityScale, bool blockControl, float force) {
    if (rb) rb->gravityScale(gravityScale);
    if (gameManager && gameManager->blockControl) gameManager->blockControl->SetActive(blockControl);
    jumpForce = force;
}

void PlayerManager::FreezY() {
    if (rb) rb->constraints(engine::RigidbodyConstraints2D::FreezePositionY);
}

void PlayerManager::UnFreez() {
    // Assigning replaces the whole set of constraints: this lifts the height lock and brings back
    // the rotation lock BuildCharacter chose.
    if (rb) rb->constraints(engine::RigidbodyConstraints2D::FreezeRotation);
}

void PlayerManager::SetObstacle(engine::GameObject& obstacle) {
    if (auto* picture = obstacle.GetComponent<engine::SpriteRenderer>()) picture->enabled(false);
    if (auto* box = obstacle.GetComponent<engine::BoxCollider2D>()) box->enabled(false);
    // Child 1 is the wall's HitBurst; child 0 is the laser's. The wall object has to stay for the
    // burst to show.
    if (obstacle.transform()->childCount() > 1)
        if (auto* burst = obstacle.transform()->GetChild(1)->GetComponent<engine::ParticleSystem>()) burst->Play();
}

void PlayerManager::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject& touched = *other->gameObject();
    if (touched.tag() == "Obstacle") Stun(touched);
    else if (touched.tag() == "Item") Collect(touched);
    else if (touched.tag() == "Weapon") FireLaser(touched);
}

void PlayerManager::Stun(engine::GameObject& wall) {
    Play(obstacleSFX);
    Play(sadSFX);
    IsTouching = true;
    SetObstacle(wall);
    // No gravity, taps covered and a strength of 0. The callback then sets the strength to 6.5,
    // not back to the starting 5.
    SetCharacter(0.0f, true, 0.0f);
    FreezY();
    if (spawner) spawner->SetActive(false);
    CZParallax::GlobalSpeed = 0.0f;
    engine::Ref<engine::GameObject> stunned(&wall);
    WaitExtention::Wait(this, kStunSeconds, [this, stunned] {
        UnFreez();
        CZParallax::GlobalSpeed = 1.0f;
        SetCharacter(JetPackGameManager::kFlyGravity, false, kForceAfterStun);
        if (spawner) spawner->SetActive(true);
        IsTouching = false;
        // The wall may have gone by itself meanwhile (its ten seconds are up).
        if (stunned) engine::Object::Destroy(stunned.get());
    });
}

void PlayerManager::Collect(engine::GameObject& word) {
    Play(itemSFX);
    // The object's name must be the word itself: it is the key of the count and the name of the
    // panel's entry.
    const std::string name = word.name();
    if (gameManager) {
        gameManager->ItemIncrease(name, 1);
        // Looked up after ItemIncrease, so the panel shows the new count.
        const auto count = gameManager->itemCollectDict.find(name);
        if (auto* handle = word.GetComponentInChildren<ItemHandle>()) CheckItemSoundAndTTs(*handle);
        if (count != gameManager->itemCollectDict.end() && gameManager->collectPanel)
            if (engine::Transform* entry = gameManager->collectPanel->Find(name); entry && entry->childCount() > 0)
                if (engine::Transform* shown = entry->GetChild(0)->Find("CurrentCount"))
                    if (auto* text = shown->GetComponent<engine::Text>()) text->text(std::to_string(count->second));
    }
    engine::Object::Destroy(&word);
}

void PlayerManager::FireLaser(engine::GameObject& pickup) {
    // Switched on before Play, since an animator on an inactive object does not run.
    if (laser) laser->SetActive(true);
    Play(laserSFX);
    if (laserAnim) laserAnim->Play("laserAnimation");
    WaitExtention::Wait(this, kLaserSeconds, [this] {
        if (laser) laser->SetActive(false);
    });
    engine::Object::Destroy(&pickup);
}

void PlayerManager::CheckItemSoundAndTTs(const ItemHandle& item) {
    if (IntroPopUp* popup = IntroPopUp::Instance()) popup->PlayAnimationCommand(item.objName, kWordHeight, nullptr);
    // A sound link takes precedence: speech is used just when sound_uri is empty and tts_message
    // is not.
    if (!item.Info.sound_uri.empty()) {
        if (gameManager) Play(gameManager->SoundOf(item.Info.word));
        return;
    }
    if (!item.Info.tts_message.empty())
        TtsManager::Instance()->Speak(item.Info.tts_message, item.Info.voice_name, nullptr);
}

} // namespace JetPack
