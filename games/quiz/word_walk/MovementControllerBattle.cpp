// The monster battle of the race's controller: a monster per question, its sounds
// and turns, the bullet loaded by a right answer and shot by the mascot, the stun
// and the fade.
#include "games/quiz/word_walk/AnimationEvent.h"
#include "games/quiz/word_walk/AudioPlayer.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/Player.h"

#include "learning/video/SoundSubtitleManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/Collider.h"

#include <algorithm>

namespace WordWalk {
namespace {

// Delay and durations are in seconds; the heights are in world units.
constexpr float kReloadDelay = 1.5f;
constexpr float kFlight = 1.0f;
constexpr float kHitHeight = 0.3f;
constexpr float kFade = 1.0f;
constexpr float kBulletLift = 0.2f;
constexpr const char* kWeaponTag = "Weapon";

void MonsterTurn(engine::GameObject* object, const char* name) {
    // A null object or one without an animator is skipped, so callers can pass CurrentMonster()
    // unchecked.
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(name);
}

// Shows the bullet's look `index` (loaded, flying, hit) only.
void Look(engine::GameObject& bullet, int index) {
    for (int i = 0; i < bullet.transform()->childCount(); ++i)
        bullet.transform()->GetChild(i)->gameObject()->SetActive(i == index);
}

} // namespace

void MovementController::CloneMonster() {
    if (Monster.empty() || !MonsterField) return;
    // The index is kept because MonsterPlaySoundEffect uses it to choose the sounds, so it
    // describes the newest monster.
    monsterIndex = engine::Random::Range(0, static_cast<int>(Monster.size()));
    engine::GameObject* made =
        engine::Object::Instantiate(Monster[static_cast<std::size_t>(monsterIndex)], MonsterField.get(), false);
    const engine::Vector3 at = made->transform()->localPosition();
    made->transform()->localPosition({monsterClonePosX, at.y, at.z});
    // Prepares the place of the next monster. With a field distance of 10, SetDefaultPosMonster
    // gives 5 for the first, and steps of 5 - 1 = 4 put the following ones at 9 and 13.
    monsterClonePosX += FieldDistance() * 0.5f - 1.0f;
    if (auto* relay = made->GetComponent<AnimationEvent>()) relay->mc = this;
}

engine::GameObject* MovementController::CurrentMonster() const {
    if (!MonsterField) return nullptr;
    // Searched from the end, because new monsters are added behind the old one and both exist
    // until the old one is removed. Children no longer alive are passed over.
    for (int i = MonsterField->childCount() - 1; i >= 0; --i)
        if (engine::GameObject* monster = MonsterField->GetChild(i)->gameObject(); monster->IsAlive()) return monster;
    return nullptr;
}

void MovementController::DestroyOldMonster() {
    if (!MonsterField) return;
    // Searched from the front, the opposite of CurrentMonster, so the oldest living monster goes
    // and the one for the coming question stays. One call removes at most one.
    for (int i = 0; i < MonsterField->childCount(); ++i)
        if (engine::GameObject* monster = MonsterField->GetChild(i)->gameObject(); monster->IsAlive())
            return engine::Object::Destroy(monster);
}

void MovementController::SetMonsterInteractable(bool interactable) {
    // Only the collider is switched; the monster stays visible and its animations go on.
    if (engine::GameObject* monster = CurrentMonster())
        if (auto* collider = monster->GetComponent<engine::Collider>()) collider->enabled(interactable);
}

void MovementController::SetMonsterAttack() {
    MonsterTurn(CurrentMonster(), "Attack");
    MonsterPlaySoundEffect("Attack");
}

void MovementController::MonsterPlaySoundEffect(const std::string& eventName) {
    engine::Debug::Log("Monster " + std::to_string(monsterIndex) + " : sound [" + eventName + "]");
    if (audioPlayer) audioPlayer->PlaySoundMonster(monsterIndex, eventName);
}

engine::IEnumerator MovementController::FadeAway(engine::Ref<engine::GameObject> monster) {
    if (!TransparencyMaterial) co_return;
    // All the monster's renderers are given one shared material, so a single colour change fades
    // the whole body.
    for (engine::Renderer* renderer : monster->GetComponentsInChildren<engine::Renderer>())
        renderer->sharedMaterial(TransparencyMaterial);
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        const float t = std::min(passed / kFade, 1.0f);
        // The first pass, at t = 0, sets the alpha back to 1, which undoes the previous fade of
        // this shared material. After a quarter of a second the alpha is 0.75. The monster is only
        // made invisible here; DestroyOldMonster removes it.
        TransparencyMaterial->color({1.0f, 1.0f, 1.0f, 1.0f - t});
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

void MovementController::CloneBullet() {
    // The monster stops taking input before the check for a bullet template, so this holds even
    // when no bullet is made.
    SetMonsterInteractable(false);
    if (!Bullet) return;
    // Kept in currentBullet because the shot comes later, when AnimationShoot is called.
    currentBullet = engine::Object::Instantiate(Bullet);
    currentBullet->transform()->position(BulletPosition + engine::Vector3{0.0f, kBulletLift, 0.0f});
    Look(*currentBullet, 0);
    StartCoroutine(ReloadSound());
}

engine::IEnumerator MovementController::ReloadSound() {
    // The sound waits 1.5 seconds after the bullet appears, without holding up the caller.
    co_await engine::WaitForSeconds(kReloadDelay);
    if (audioPlayer) audioPlayer->PlaySFX(WW_SFX::ReloadBullet);
}

void MovementController::AnimationShoot() {
    // With no bullet loaded, the animation plays without a shot.
    if (!currentBullet) return;
    engine::GameObject* bullet = currentBullet.get();
    if (player && player->selectionCharacter)
        for (engine::Transform* part : player->selectionCharacter->GetComponentsInChildren<engine::Transform>())
            if (part->gameObject()->tag() == kWeaponTag) bullet->transform()->position(part->position());
    Look(*bullet, 1);
    if (audioPlayer) audioPlayer->PlaySFX(WW_SFX::Shoot);
    // The target is chosen now and passed along, so a monster created during the flight does not
    // become the target.
    StartCoroutine(Shoot(bullet, CurrentMonster()));
}

engine::IEnumerator MovementController::Shoot(engine::Ref<engine::GameObject> bullet,
                                              engine::Ref<engine::GameObject> monster) {
    const engine::Vector3 from = bullet->transform()->position();
    // The end point is fixed at launch and its height replaced by 0.3. Without a monster, the
    // bullet only moves vertically to that height.
    engine::Vector3 to = monster ? monster->transform()->position() : from;
    to.y = kHitHeight;
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        const float t = std::min(passed / kFlight, 1.0f);
        // Checked on each pass, as the bullet may have been destroyed while the coroutine waited
        // for the next frame.
        if (!bullet) co_return;
        bullet->transform()->position(engine::Vector3::Lerp(from, to, t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    Look(*bullet, 2);
    if (audioPlayer) audioPlayer->PlaySFX(WW_SFX::BulletHit);
    // The monster is tested again after the flight, since it may have been removed in the
    // meantime.
    if (monster) {
        MonsterTurn(monster.get(), "Stun");
        MonsterPlaySoundEffect("Hit");
        StartCoroutine(FadeAway(monster));
    }
    // Removal is delayed by hitTime so the hit look can be seen.
    engine::Object::Destroy(bullet.get(), hitTime);
}

void MovementController::PlayMusic(const QuestionsData& question) {
    if (isPlayedBgm) return;
    // Set before the lookup, so the fallback counts as played too, and later questions do not
    // restart the music while the flag stays set.
    isPlayedBgm = true;
    std::optional<SoundSubtitleData> music;
    if (auto* subtitles = SoundSubtitleManager::Instance()) music = subtitles->GetSubtitleData(question.bgm_uri);
    // The question's own music is preferred. Without usable audio the default track plays,
    // provided there is an audio player.
    if (music && music->audio) {
        if (auto* sound = SoundManager::Instance())
            sound->PlayMusic(music->audio, audioPlayer ? audioPlayer->volume : 1.0f);
    } else if (audioPlayer) {
        audioPlayer->PlayBGM();
    }
}

} // namespace WordWalk
